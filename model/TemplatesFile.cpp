#include "model/TemplatesFile.h"

#include "engine/Seams.h"
#include "fw/CArchive.h"
#include "fw/CArchiveException.h"
#include "fw/CFile.h"
#include "fw/CFileException.h"
#include "model/AtomicFileSave.h"
#include "model/Item.h"
#include "model/ItemList.h"
#include "model/ItemRegistries.h"
#include "model/PathHelpers.h"

#include <memory>

namespace {

// Record by record, so that damage in the middle keeps the templates before it.
void ReadTemplates(CFile& file, ItemList& templates)
{
    int count = 0;
    if (file.Read(&count, sizeof count) != sizeof count || count < 0)
        return;
    CArchive ar(&file, CArchive::load);
    try {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<CItem>();
            item->SerializeTemplate(ar);
            templates.AddTail(item.release());
        }
    } catch (const CException&) {
        // Keep what was whole.
    }
}

} // namespace

CString GetTemplatesFilePath()
{
    return GetProgramDirectory() + "templates.ujt";
}

BOOL ReadTemplatesFile(const CString& path, ItemList& templates)
{
    CFile file;
    if (!file.Open(path, CFile::modeReadWrite | CFile::shareDenyWrite)
        && !file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite))
        return FALSE;
    try {
        ReadTemplates(file, templates);
    } catch (const CException&) {
        return FALSE;
    }
    return TRUE;
}

void WriteTemplatesFile(const CString& path, const ItemList& templates)
{
    SaveFileAtomically(path, [&templates](CFile& file) {
        int count = templates.GetCount();
        file.Write(&count, sizeof count);
        file.SeekToEnd();
        CArchive ar(&file, CArchive::store);
        for (CItem* item : templates)
            item->Serialize(ar);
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
        g_prompts.messageBox(nullptr, e.GetErrorMessage(), "ORB Keys 3", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}
