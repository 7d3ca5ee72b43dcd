#pragma once
// CSearchDlg: "Search", finds the items of the open documents by a free text, a text shortcut
// and a key shortcut, in the document chosen under "Look in" or in all of them, and lists them.
// From the list an item is shown in its document (Display), copied to the clipboard, exported as
// text or written as a new document file. The criteria are saved to and loaded from criteria
// files; the three criteria boxes keep their last entries in the registry (section Search).
//
// The matching, the histories and the criteria file are decided in SearchRules; the files written
// from the results in SearchResultFiles. The dialog fills its controls, forwards clicks and ends.

#include "dialogs/HelpDialog.h"
#include "dialogs/search/SearchRules.h"

#include <vector>

class CItem;
class COrbKeysDoc;

class CSearchDlg : public CHelpDialog {
public:
    // Shows an item in its document (folder in the tree, row in the list, frame active).
    using ShowItem = void (*)(COrbKeysDoc& document, CItem* item);
    // The file dialogs: a file to save (overwrite prompt) or to open; FALSE on Cancel.
    using ChooseFile = BOOL (*)(HWND owner, BOOL save, const char* filter, const char* defaultExtension,
                                CString& path);

    explicit CSearchDlg(CWnd* parent = nullptr, ShowItem showItem = nullptr);

    COrbKeysDoc* m_openerDocument = nullptr;   // set before DoModal
    ChooseFile m_chooseFile;                   // the system's file dialogs unless a test sets its own

    int m_lookInAll = 0;
    CString m_text;
    CString m_textShortcut;
    CString m_keyShortcut;
    CString m_lookIn;

    SearchCriteria Criteria() const;
    // The items of the result rows, in list order.
    std::vector<CItem*> ResultItems() const;

    // The handlers of the buttons and the list's menu.
    void OnFindNow();
    void OnStop();
    void OnNewSearch();
    void OnLookInAll();
    void OnSaveCriteria();
    void OnLoadCriteria();
    void OnExportResults();
    void OnCreateDocument();
    void OnCopy();
    void OnDisplay();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND Control(int id) const { return GetDlgItemHandle(id); }
    void Enable(int id, bool enable) const;
    void ShowCriteria();
    void SearchDocuments();
    void SearchDocument(COrbKeysDoc& document);
    void AddResultRow(CItem* item);
    std::vector<CItem*> SelectedItems() const;
    void OnListRightClick();
    void OnSize(int width, int height);
    void LoadHistory();
    void SaveHistory();
    void OnHelp() override;
    int Message(const char* text);

    ShowItem m_showItem;
};

// Puts the dialog behind the document's Search command; showItem is how Display shows an item.
void InstallSearchDialog(CSearchDlg::ShowItem showItem);
