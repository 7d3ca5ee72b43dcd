#include "model/TemplatesFile.h"

#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "fw/CArchive.h"
#include "fw/CFile.h"
#include "fw/CFileException.h"
#include "model/AtomicFileSave.h"
#include "model/Item.h"
#include "model/ItemList.h"
#include "model/ItemRegistries.h"
#include "model/PathHelpers.h"

#include <memory>

namespace {

// Record by record, so that damage in the middle keeps the templates before it. FALSE on damage;
// any failure of the record reader counts as damage, whatever it throws.
bool ReadTemplates(CFile& file, ItemList& templates)
{
    try {
        if (file.GetLength() == 0)
            return true;
        int count = 0;
        if (file.Read(&count, sizeof count) != sizeof count || count < 0)
            return false;
        CArchive ar(&file, CArchive::load);
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<CItem>();
            item->SerializeTemplate(ar);
            templates.AddTail(item.release());
        }
    } catch (...) {
        return false;
    }
    return true;
}

// The close rewrites the file from what was read: keep the damaged original for the user.
void KeepDamagedCopy(const CString& path)
{
    CopyFileA(path, path + ".bak", FALSE);
}

} // namespace

CString GetTemplatesFilePath()
{
    return GetProgramDirectory() + "templates.ujt";
}

BOOL ReadTemplatesFile(const CString& path, ItemList& templates)
{
    CFile file;
    if (!file.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate
                             | CFile::shareDenyWrite))
        return FALSE;
    if (ReadTemplates(file, templates))
        return TRUE;
    file.Abort();   // our own handle would keep the copy out
    KeepDamagedCopy(path);
    return FALSE;
}

void WriteTemplatesFile(const CString& path, const ItemList& templates)
{
    SaveFileAtomically(path, [&templates](CFile& file) {
        int count = templates.GetCount();
        file.Write(&count, sizeof count);
        file.SeekToEnd();
        CArchive ar(&file, CArchive::store);
        for (CItem* item : templates)
            item->SerializeTemplate(ar);
        ar.Close();
    });
}

BOOL LoadItemTemplates()
{
    return ReadTemplatesFile(GetTemplatesFilePath(), ItemTemplateList);
}

BOOL SaveItemTemplates()
{
    try {
        WriteTemplatesFile(GetTemplatesFilePath(), ItemTemplateList);
    } catch (const CException& e) {
        g_prompts.messageBox(nullptr, e.GetErrorMessage(), kProgramCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}
