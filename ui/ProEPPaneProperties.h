#pragma once
// The "Properties" tab of the preview/edit pane: the item's name, description, shortcuts and
// playback options in a property grid, each change written into the item at once (command 612).
//
// CProEPPPaneProperties is the view: a zero-size combo box nothing reads, the one-button toolbar
// (Apply, 612) and the grid. CProEPPropList is the grid: it opens the in-place key editor
// (CHotKeyEdit) over the Key Shortcut row and keeps it over its row on layout and scroll.
//
// The grid saves only into the item it last loaded, and only while that item is still the pane's
// own unprotected item and the program is not locked; with no item or a protected item shown the
// grid is emptied and takes no edits.

#include "dialogs/pickers/HotKeyEdit.h"
#include "fw/CView.h"
#include "kit/COwnerToolBar.h"
#include "kit/CPropertyGrid.h"

#include <vector>

class CItem;
class CProEPPane;
class CProEPPPaneProperties;
class GridKeyEdit;

// The data that marks the Key Shortcut property.
constexpr DWORD_PTR kKeyShortcutData = 777;

class CProEPPropList : public CPropertyGrid {
public:
    ~CProEPPropList() override;

    BOOL m_keyEditing = FALSE;        // the in-place key editor is open
    CHotKeyEdit* m_keyEdit = nullptr;  // the in-place key editor, or null
    DWORD m_keyCode = 0;              // the key shortcut the grid holds (HotkeyCode)
    CItem* m_item = nullptr;          // the item last loaded; null until then and when let go

    // Closes the in-place key editor without writing its key.
    void CloseKeyEditor();
    // The key editor's window went (it destroys itself when it loses the focus).
    void OnKeyEditDestroyed(GridKeyEdit* edit);

protected:
    void OnPropertyChanged(CGridProperty* property) override;
    void OnSelectionChange(CGridProperty* newSel, CGridProperty* oldSel) override;
    BOOL EditItem(CGridProperty* property) override;
    void AdjustLayout() override;
    void OnVScroll(UINT code) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CProEPPPaneProperties* GetView() const;
    BOOL BeginKeyEdit(CGridProperty* property);
    CRect KeyEditRect(const CGridProperty* property) const;
    void PlaceKeyEditor();
    void DeleteRetired();

    std::vector<GridKeyEdit*> m_retired;   // key editors whose windows are gone, deleted soon
    bool m_destroying = false;             // the grid's window is going: nothing is saved any more
};

class CProEPPropertiesToolBar : public COwnerToolBar {
};

class CProEPPPaneProperties : public CView {
    DECLARE_DYNCREATE(CProEPPPaneProperties)

public:
    enum class Exchange { Load, Save };
    // Load: the grid shows the pane's item (emptied for none or a protected item). Save: the grid's
    // values go into the item it loaded, while that item is still the pane's unprotected item.
    void ExchangeItem(Exchange direction);
    // Empties the grid and lets go of its item.
    void ForgetItem();

    void OnApply();
    void OnUpdateApply(CCmdUI* ui);
    void OnEditClear();
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void UpdateToolBar();

    CProEPPane* GetPane() const;
    CProEPPropList& GetPropList() { return m_propList; }

    HWND m_combo = nullptr;
    CProEPPropertiesToolBar m_toolBar;
    CProEPPropList m_propList;
    BOOL m_modified = FALSE;
    CItem* m_item = nullptr;

    CGridProperty* m_mainGroup = nullptr;
    CGridProperty* m_miscGroup = nullptr;
    CGridProperty* m_name = nullptr;
    CGridProperty* m_description = nullptr;
    CGridProperty* m_textShortcut = nullptr;
    CGridProperty* m_keyShortcut = nullptr;
    CGridProperty* m_useClipboard = nullptr;
    CGridProperty* m_autoExpand = nullptr;
    CGridProperty* m_partOfWord = nullptr;
    CGridProperty* m_deactivate = nullptr;
    CGridProperty* m_speed = nullptr;
    CGridProperty* m_playbackTimes = nullptr;

protected:
    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnDraw(HDC dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildPropertyGrid();
    void AdjustLayout();
    void LoadValues(CItem& item);
    void SaveValues(CItem& item);
    bool MaySave() const;
};
