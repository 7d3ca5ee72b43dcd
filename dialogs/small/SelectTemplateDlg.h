#pragma once
// CSelectTemplateDlg: "Select a template...", picks the template a new item is made from. The
// list shows every template of ItemTemplateList by name, the first one selected. Its context
// menu edits a template (the item properties sheet) or deletes it (after the folder-deletion
// question). OK without a selected row does nothing; after OK m_selectedTemplate is the choice.

#include "dialogs/HelpDialog.h"

class CItem;

class CSelectTemplateDlg : public CHelpDialog {
public:
    explicit CSelectTemplateDlg(CWnd* parent = nullptr);

    CItem* m_selectedTemplate = nullptr;

    // The context menu's "Properties..." (507) and "Delete" (562) arrive as commands.
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnDeleteTemplate();
    void OnTemplateProperties();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    void FillList();
    CItem* TemplateOfRow(int row) const;
    int SelectedRow() const;
    void OnListRightClick();
    void OnHelp() override;
};
