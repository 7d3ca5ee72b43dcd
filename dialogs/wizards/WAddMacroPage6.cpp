/*
 * Lets the user choose the new item's folder from a tree control filled once from the host's
 * active folder tree. Each row carries its CFolder pointer in lParam, and Next reads that pointer
 * back from the selected row into the item. The rows only borrow the folders, which must therefore
 * outlive the page.
 */
#include "dialogs/wizards/WAddMacroPage6.h"

#include "dialogs/wizards/ItemWizardHost.h"
#include "dialogs/wizards/MacroWizardRules.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "fw/CPropertySheet.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWAddMacroPage6, CPropertyPage)

CWAddMacroPage6::CWAddMacroPage6() : CPropertyPage(IDD_WIZ_FOLDER) {}

BOOL CWAddMacroPage6::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    HWND tree = GetDlgItemHandle(IDC_WIZ_FOLDER_TREE);
    HIMAGELIST images = nullptr;
    FolderTree* source = g_itemWizardHost.activeFolderTree(&images);
    // Without a source tree the page still opens, but empty: Next then finds no selected row and
    // stays here.
    if (!source || !tree)
        return TRUE;
    ::SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    CopyFolderTree(*source, [tree](HTREEITEM parent, const CString& text, int image, int selectedImage,
                                   DWORD_PTR folder) {
        TVINSERTSTRUCTA insert = {};
        insert.hParent = parent;
        // Appending keeps siblings in the order in which CopyFolderTree hands them over.
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(text.GetString());
        insert.item.iImage = image;
        insert.item.iSelectedImage = selectedImage;
        insert.item.lParam = static_cast<LPARAM>(folder);
        return reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    });
    return TRUE;
}

BOOL CWAddMacroPage6::OnSetActive()
{
    // Set on each visit, because the Finished page replaces Next with Finish and the user can come
    // back from it.
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    FocusWizardControl(*this, IDC_WIZ_FOLDER_TREE);
    return CPropertyPage::OnSetActive();
}

LRESULT CWAddMacroPage6::OnWizardNext()
{
    HWND tree = GetDlgItemHandle(IDC_WIZ_FOLDER_TREE);
    auto node = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!node)
        return -1;
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = node;
    // A row without a folder pointer is refused just like a failed read.
    if (!::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) || !item.lParam)
        return -1;
    if (m_item)
        m_item->m_folder = reinterpret_cast<CFolder*>(item.lParam);
    return 0;
}
