#pragma once
// What a person sees of a dialog template: each template of the program created hidden with its own
// font, the controls it holds, and three checks over them: a text that does not fit its control,
// a control reaching past the dialog's client area, and a text control running into another
// control; and a check of list columns against their titles. A fault is one line that names the
// dialog, the control and the sizes involved.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

// The symbols of res/resource.h by value, so that faults read as the scripts do.
class ResourceNames {
public:
    // Reads the header; when it cannot be read, names are the bare numbers.
    explicit ResourceNames(const std::string& headerPath);
    // "IDD_SET_PASSWORD", or the number when no IDD_ symbol has it.
    std::string Dialog(int id) const;
    // The IDC_ (or IDOK, IDCANCEL, ...) symbols of `id`; "-1" for the unnamed statics.
    std::string Control(int id) const;

private:
    std::multimap<int, std::string> m_byValue;
};

// Registers the common controls' classes that the templates use (once).
void InitControlClasses();

// Every dialog template id of the program, in resource order.
std::vector<int> DialogTemplateIds();

// A template created hidden (its visible style taken off), with a do-nothing dialog procedure:
// the window, its fonts and its children are what the dialog manager makes of the template.
// Property pages and wizard pages (child templates) are created inside a hidden owner.
class HiddenDialog {
public:
    explicit HiddenDialog(int templateId);
    ~HiddenDialog();
    HiddenDialog(const HiddenDialog&) = delete;
    HiddenDialog& operator=(const HiddenDialog&) = delete;

    HWND Window() const { return m_dialog; }

private:
    HWND m_owner = nullptr;
    HWND m_dialog = nullptr;
};

// One child control of a dialog as its template made it.
struct DialogControl {
    HWND window = nullptr;
    int id = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    RECT rect = {};   // in the dialog's client coordinates
};

std::vector<DialogControl> DialogControls(HWND dialog);

// How a control shows its text, as far as fitting it goes.
enum class TextShape {
    None,           // no text of its own to fit (edits, lists, pictures, owner-drawn controls)
    SingleLine,     // a static on one line
    Wrapping,       // a static that breaks its text into lines at its width
    PushButton,
    CheckBox,       // check boxes and radio buttons: the box, a gap, then the text
    GroupBox,
};
TextShape ShapeOf(const DialogControl& control);

// "static "Confirm password:" (-1)": the kind, the text and the id's symbols.
std::string Describe(const DialogControl& control, const ResourceNames& names);

// Each check adds one line per fault to `faults`, beginning with `dialogName`.
void CheckTextsFit(HWND dialog, const std::string& dialogName, const ResourceNames& names,
                   std::vector<std::string>& faults);
// Like CheckTextsFit for a text the program puts into a control at run time.
void CheckRunTimeTextFits(const DialogControl& control, const std::string& text, const std::string& dialogName,
                          const ResourceNames& names, std::vector<std::string>& faults);
void CheckInsideClientArea(HWND dialog, const std::string& dialogName, const ResourceNames& names,
                           std::vector<std::string>& faults);
// `turns`: groups of control ids that share one place and are never shown together; a control
// of one group may lie over a control of another.
void CheckTextControlsOverlapNothing(HWND dialog, const std::string& dialogName, const ResourceNames& names,
                                     const std::vector<std::vector<int>>& turns, std::vector<std::string>& faults);

// A list column as the program makes it from a table in code, with the texts of its cells that the
// program writes itself.
struct ColumnFit {
    std::string title;
    int width = 0;
    std::vector<std::string> cells;
};
// Adds a line for each title or cell text that does not fit its column in `list`'s font, measured
// with ListColumnWidthFor; with `sortMark` the title shares its column with the header's sort mark.
void CheckColumnsFit(HWND list, const std::string& where, const std::vector<ColumnFit>& columns, bool sortMark,
                     std::vector<std::string>& faults);

// Opens every entry of `tree` and adds a line for each whose text reaches past the tree's client
// area (the vertical scroll bar left out).
void CheckTreeEntriesFit(HWND tree, const std::string& where, std::vector<std::string>& faults);

// The names of res/resource.h.
const ResourceNames& ProgramResourceNames();

std::string JoinLines(const std::vector<std::string>& lines);
