#pragma once
// CPropertyGrid: a two-column list of named values (a property grid). Properties stand in groups;
// a group's row shows its name across both columns and folds its properties away on a click. The
// selected property's name and description show in the description area at the bottom.
//
// Values are edited in place over the value column: a text or an integer in an edit box (Enter
// or leaving it commits, Esc cancels), an On/Off boolean or a text with fixed options in a
// drop-down list that takes no typing (choosing commits). A click in the value column, Enter or F2
// starts editing through EditItem, the begin-edit hook a derived grid may take over for a
// property of its own kind (finding it by the property's data).
//
// A derived grid hears of a committed change (OnPropertyChanged, only when the value differs),
// of a new selection (OnSelectionChange with the new and the previous property) and of every
// layout and scroll (AdjustLayout, OnVScroll), after which rows may have moved.
//
// The grid owns its properties; a group owns the properties added to it.

#include "fw/CString.h"
#include "fw/CWnd.h"

#include <memory>
#include <vector>

class CPropertyGrid;

class CGridProperty {
public:
    enum class Kind { Group, Text, Boolean, Options, Integer };

    // A group.
    explicit CGridProperty(const CString& groupName);
    // A text property; with options added it becomes a choice among them (AllowEdit(FALSE)).
    CGridProperty(const CString& name, const CString& value, const CString& description, DWORD_PTR data = 0);
    // A boolean property.
    CGridProperty(const CString& name, bool value, const CString& description, DWORD_PTR data = 0);
    // An integer property.
    CGridProperty(const CString& name, int value, const CString& description, DWORD_PTR data = 0);

    CGridProperty(const CGridProperty&) = delete;
    CGridProperty& operator=(const CGridProperty&) = delete;

    Kind GetKind() const { return m_kind; }
    bool IsGroup() const { return m_kind == Kind::Group; }
    const CString& GetName() const { return m_name; }
    const CString& GetDescription() const { return m_description; }
    DWORD_PTR GetData() const { return m_data; }

    // Groups.
    void AddSubItem(CGridProperty* property);   // takes ownership
    int GetSubItemsCount() const { return static_cast<int>(m_children.size()); }
    CGridProperty* GetSubItem(int index) const;
    bool IsExpanded() const { return m_expanded; }

    // Options: the texts a drop-down offers; without typing they are the only values.
    void AddOption(const CString& option);
    void AllowEdit(bool allow) { m_allowEdit = allow; }
    const std::vector<CString>& GetOptions() const { return m_options; }

    // The value. A property may hold no value at all (an emptied grid): it shows nothing.
    bool HasValue() const { return m_hasValue; }
    void ClearValue();
    CString GetText() const { return m_text; }
    void SetText(const CString& text);
    bool GetBool() const { return m_bool; }
    void SetBool(bool value);
    int GetInt() const { return m_int; }
    void SetInt(int value);
    // What the value column shows ("On" / "Off" for a boolean, as the grid names them).
    CString GetValueText() const;

    CPropertyGrid* GetOwner() const { return m_owner; }
    CGridProperty* GetParentGroup() const { return m_parent; }

private:
    friend class CPropertyGrid;
    void SetOwner(CPropertyGrid* owner);
    void Redraw();
    // The drop-down kinds: a boolean, or a text that takes only its options.
    bool UsesList() const { return m_kind == Kind::Boolean || (m_kind == Kind::Options && !m_allowEdit); }

    Kind m_kind;
    CString m_name;
    CString m_description;
    DWORD_PTR m_data = 0;
    CString m_text;
    bool m_bool = false;
    int m_int = 0;
    bool m_hasValue = true;
    bool m_allowEdit = true;
    bool m_expanded = true;
    std::vector<CString> m_options;
    std::vector<std::unique_ptr<CGridProperty>> m_children;
    CGridProperty* m_parent = nullptr;
    CPropertyGrid* m_owner = nullptr;
};

class CPropertyGrid : public CWnd {
public:
    CPropertyGrid();
    ~CPropertyGrid() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Creation settings.
    void SetBooleanLabels(const CString& on, const CString& off);
    void EnableDescriptionArea(bool enable = TRUE);

    // Adds a group (or a property) at the end; the grid owns it.
    int AddProperty(CGridProperty* property, bool redraw = true);
    void RemoveAll();
    int GetPropertyCount() const { return static_cast<int>(m_properties.size()); }
    CGridProperty* GetProperty(int index) const;
    // The first property (groups searched into) with that data, or null.
    CGridProperty* FindItemByData(DWORD_PTR data) const;

    CGridProperty* GetCurSel() const { return m_selected; }
    void SetCurSel(CGridProperty* property);

    // Starts editing the property in place (through EditItem); FALSE when it did not start.
    BOOL StartEditing(CGridProperty* property);
    // Ends the in-place editing: the typed text becomes the value (commit) or is dropped. With
    // notify, a changed value reaches OnPropertyChanged.
    void EndEditItem(bool commit = true, bool notify = true);
    CGridProperty* GetEditedProperty() const { return m_edited; }
    // The in-place text editor while a text or integer property is edited, else null.
    HWND GetInPlaceEdit() const;
    // The in-place list while a boolean or option property is edited, else null.
    HWND GetInPlaceList() const;

    int GetNameColumnWidth() const { return m_nameWidth; }
    // The row of a shown property in client coordinates; empty when it is folded away or scrolled
    // out of the rows area.
    CRect GetPropertyRect(const CGridProperty* property) const;
    CRect GetValueRect(const CGridProperty* property) const;
    int GetRowHeight() const { return m_rowHeight; }
    // The property under a client point, or null.
    CGridProperty* HitTest(POINT point, bool* inValue = nullptr) const;

    void ExpandGroup(CGridProperty* group, bool expand);

    // Lays the rows out again (size, folding, new properties) and places the scroll bar.
    virtual void AdjustLayout();
    void RedrawProperty(const CGridProperty* property);

    const CString& GetOnLabel() const { return m_onLabel; }
    const CString& GetOffLabel() const { return m_offLabel; }

protected:
    // The begin-edit hook. The base opens the in-place editor of the property's kind; TRUE when
    // editing started.
    virtual BOOL EditItem(CGridProperty* property);
    virtual void OnPropertyChanged(CGridProperty* property);
    virtual void OnSelectionChange(CGridProperty* newSel, CGridProperty* oldSel);
    virtual void OnVScroll(UINT code);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class InPlaceEdit;
    friend class InPlaceEdit;

    void RebuildRows();
    void Paint(HDC dc);
    void DrawRow(HDC dc, const CGridProperty* property, const CRect& row);
    void DrawDescription(HDC dc, const CRect& area);
    CRect RowsArea() const;
    CRect DescriptionArea() const;
    int VisibleRowCount() const;
    void ScrollTo(int topRow);
    void EnsureVisible(const CGridProperty* property);
    void PlaceEditor();
    void OnLButtonDown(POINT point);
    void OnKeyDown(UINT key);
    void OnListChosen();
    void Select(CGridProperty* property, bool notify);
    bool CommitText(CGridProperty* property, const CString& text);

    std::vector<std::unique_ptr<CGridProperty>> m_properties;
    std::vector<CGridProperty*> m_rows;   // the properties shown, in order
    CGridProperty* m_selected = nullptr;
    CGridProperty* m_edited = nullptr;
    std::unique_ptr<InPlaceEdit> m_edit;
    HWND m_list = nullptr;
    CString m_onLabel = "True";
    CString m_offLabel = "False";
    bool m_descriptionArea = false;
    int m_topRow = 0;
    int m_rowHeight = 18;
    int m_nameWidth = 120;
    HFONT m_font = nullptr;
    HFONT m_boldFont = nullptr;
};
