// The menus, the accelerator table, the toolbar and the command prompts, read back from the
// loaded resources and compared with one table of what a person sees.
#include "tests/frame/FrameFixture.h"

#include "fw/CWnd.h"
#include "ui/CommandPrompts.h"

#include <commctrl.h>

#include <set>
#include <string>
#include <vector>

namespace {

// "text{id text;-;submenu{...}}" for each top-level entry.
std::string Render(HMENU menu, std::set<UINT>* ids = nullptr)
{
    // Calls itself for submenus, so nesting of any depth ends up in one string: the Data submenu
    // becomes "Data{573 Ex&port Options;574 ...}". The optional set gathers the IDs along the way.
    std::string out;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        if (i)
            out += ";";
        char text[256] = {};
        MENUITEMINFOA info = {};
        // GetMenuItemInfo needs the structure's size filled in and the buffer length in cch. It
        // writes the text length back into cch, so the structure is built anew for each entry.
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, i, TRUE, &info);
        // Separators are told apart first, because they carry neither a text nor a command worth
        // showing.
        if (info.fType & MFT_SEPARATOR) {
            out += "-";
        } else if (info.hSubMenu) {
            out += std::string(text) + "{" + Render(info.hSubMenu, ids) + "}";
        } else {
            // The text keeps its ampersand and its tab, as in "57600 &New\tCtrl+N", so a changed
            // access key or shortcut hint fails the comparison too.
            out += std::to_string(info.wID) + " " + text;
            if (ids)
                ids->insert(info.wID);
        }
    }
    return out;
}

// The menu is loaded from the resources without a window, so no frame has changed it yet. If
// loading fails, the item count is -1, the loop does not run and the empty result fails the
// comparison.
std::vector<std::string> TopLevel(UINT menuId, std::set<UINT>* ids = nullptr)
{
    HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(menuId));
    std::vector<std::string> entries;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        char text[256] = {};
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        entries.push_back(std::string(text) + "{" + Render(GetSubMenu(menu, i), ids) + "}");
    }
    // A menu that is not attached to a window is not freed by Windows with one, so it is destroyed
    // here, after its texts have been copied.
    DestroyMenu(menu);
    return entries;
}

const std::string kLook = "Interface Look{617 Classic style;618 Office XP;619 Office 2003}";
const std::string kControl = "&Control Properties{430 Keyboard...;431 &Mouse...;432 &Date/Time...}";
// Shared by the document menu and the locked menu. The menu without a document has its own View,
// with the Preview/Edit Pane entry and without Choose Columns, and is written out in the test.
const std::string kView = "&View{59392 &Toolbar;59393 &Status Bar;613 Insert Syntax Bar;-;551 &Choose Columns...;-;"
                          "437 &Macro Log File;572 T&ask Log File;-;" + kLook + "}";
const std::string kWindow = "&Window{57650 &Cascade;57651 Tile &Horizontally;57652 Tile &Vertically}";
const std::string kHelp = "&Help{57671 Contents and Index\tF1;426 &Online Support;427 &Home Page;-;57664 &About}";

// IDs are given as numbers, not names, so renumbering a constant together with its resource still
// shows up as a difference. The vectors also fix the order of the entries and the place of each
// separator.
TEST(MenuResources, EachMenuHoldsItsEntriesInOrder)
{
    EXPECT_EQ(TopLevel(IDR_MAINWND),
              (std::vector<std::string>{
                  "&File{57600 &New\tCtrl+N;57601 &Open...\tCtrl+O;-;57616 Recent File;-;57665 E&xit}",
                  "&View{59392 &Toolbar;59393 &Status Bar;576 &Preview/Edit Pane;613 Insert Syntax Bar;-;"
                  "437 &Macro Log File;572 T&ask Log File;-;" + kLook + "}",
                  "&Tools{429 &Options...\tCtrl+P;-;" + kControl + "}",
                  "&Help{57671 Contents Index\tF1;426 &Online Support;427 &Home Page;575 &Net Update;-;57664 &About}",
              }));
    EXPECT_EQ(TopLevel(IDR_ORBKEYSTYPE),
              (std::vector<std::string>{
                  "&File{57600 &New\tCtrl+N;57601 &Open...\tCtrl+O;57602 &Close;412 Close &All;-;57603 &Save\tCtrl+S;"
                  "57604 Save &As...;413 Save A&ll;-;Data{573 Ex&port Options;574 &Import Options...;585 Export Text};-;"
                  "414 &Merge...;415 &Lock Mode...;-;577 &Deactivate;-;57616 Recent File;-;460 Hide;57665 E&xit}",
                  "&Edit{57634 &Copy\tCtrl+C;57637 &Paste\tCtrl+V;57632 &Delete\tDel;-;416 &Search...\tF3;-;"
                  "417 P&roperties...}",
                  kView,
                  "&Insert{419 Create &Folder...\tCtrl+D;441 Create &Subfolder...\tCtrl+B;420 Add &Macro...\tCtrl+I;"
                  "422 Create Macro from &Template...\tCtrl+T}",
                  "&Tools{429 &Options...;-;" + kControl + ";-;442 Macro &Wizard...;433 &Macro Recording...;-;"
                  "540 Task Properties...;434 &Scheduled Tasks...;-;565 Mo&use Activations...;-;549 Macro Tem&plate...}",
                  kWindow,
                  kHelp,
              }));
    EXPECT_EQ(TopLevel(IDR_LOCKED_MENU), (std::vector<std::string>{
                                             "&File{415 &Lock Mode...;-;57665 E&xit}",
                                             "&Edit{416 &Search...\tF3}",
                                             kView,
                                             "&Tools{" + kControl + "}",
                                             kWindow,
                                             kHelp,
                                         }));
    EXPECT_EQ(TopLevel(IDR_TOOLBAR_MENU), (std::vector<std::string>{"<Toolbars>{59392 &Toolbar}"}));
}

// Entries are compared by position, so their order in the resource counts as well. Some commands
// are served by two keys, such as Copy by Ctrl+C and Ctrl+Insert, and each key has a row of its
// own.
TEST(MenuResources, TheAcceleratorTableServesEveryKeyOfTheList)
{
    struct Key {
        BYTE modifiers;
        WORD key;
        WORD command;
    };
    const Key expected[] = {
        {0, VK_F1, ID_HELP},
        {FSHIFT, VK_F1, ID_CONTEXT_HELP},
        {0, VK_F3, 416},
        {0, VK_F6, ID_NEXT_PANE},
        {FSHIFT, VK_F6, ID_PREV_PANE},
        {0, VK_DELETE, ID_EDIT_CLEAR},
        {FCONTROL, 'C', ID_EDIT_COPY},
        {FCONTROL, VK_INSERT, ID_EDIT_COPY},
        {FCONTROL, 'X', ID_EDIT_CUT},
        {FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {FCONTROL, 'V', ID_EDIT_PASTE},
        {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {FCONTROL, 'Z', ID_EDIT_UNDO},
        {FALT, VK_BACK, ID_EDIT_UNDO},
        {FCONTROL, VK_BACK, 615},
        {FCONTROL, 'N', ID_FILE_NEW},
        {FCONTROL, 'O', ID_FILE_OPEN},
        {FCONTROL, 'S', ID_FILE_SAVE},
        {FCONTROL, 'P', ID_FILE_PRINT},
        {FCONTROL, 'I', 420},
        {FCONTROL, 'D', 419},
        {FCONTROL, 'T', 422},
        {FCONTROL, 'B', 441},
    };
    HACCEL table = LoadAcceleratorsA(ResourceInstance(), MAKEINTRESOURCEA(IDR_MAINWND));
    ASSERT_NE(table, nullptr);
    std::vector<ACCEL> keys(CopyAcceleratorTableA(table, nullptr, 0));
    CopyAcceleratorTableA(table, keys.data(), static_cast<int>(keys.size()));
    // Fatal on purpose: the loop indexes the expected rows with the table's size and would run
    // past their end if the table were longer.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        // The mask keeps just the bits that matter and drops others the system may set. FVIRTKEY
        // is required in each entry, so 'C' means the key and not the typed character; without it,
        // upper and lower case would differ.
        EXPECT_EQ(keys[i].fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT), FVIRTKEY | expected[i].modifiers);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].cmd, expected[i].command);
    }
}

// The main toolbar, slot by slot (0 a separator), with each button's tooltip.
struct ToolbarSlot {
    // Zero marks a separator; its tooltip is null and is not compared.
    UINT id;
    const char* tooltip;
};
// Two tests use this one table, the first against the resource strings and the second against the
// toolbar that was built, so both sides must agree with it.
const ToolbarSlot kToolbar[] = {
    {57600, "New"}, {57601, "Open"}, {57603, "Save"}, {0, nullptr},
    {57634, "Copy"}, {57637, "Paste"}, {57632, "Delete"}, {0, nullptr},
    {417, "Properties"}, {0, nullptr},
    {419, "Create folder"}, {441, "Create subfolder"}, {0, nullptr},
    {442, "Add Wizard"}, {420, "Add macro"}, {0, nullptr},
    {422, "Create Macro from template"}, {0, nullptr},
    {435, "Run Macro"}, {0, nullptr},
    {433, "Macro Recording..."}, {0, nullptr},
    {416, "Search"}, {0, nullptr},
    {57671, "Contents and Index"}, {440, "Test text shortcut"},
};

TEST(MenuResources, EveryCommandOfTheMenusHasAStatusTextAndTheButtonsTheirTooltips)
{
    std::set<UINT> ids;
    // Called for the IDs alone; the rendered texts are dropped. The set joins the three menus, so
    // a shared entry is checked once.
    for (UINT menu : {IDR_MAINWND, IDR_ORBKEYSTYPE, IDR_LOCKED_MENU})
        TopLevel(menu, &ids);
    for (UINT id : ids) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(CommandStatusText(id).IsEmpty());
        // Status text and tooltip share one resource string, parted by a line break. A break left
        // in the status text would mean that the tooltip had not been split off.
        EXPECT_EQ(CommandStatusText(id).Find('\n'), -1);
    }
    for (const ToolbarSlot& slot : kToolbar) {
        if (slot.id) {
            EXPECT_EQ(CommandTooltip(slot.id), slot.tooltip) << slot.id;
        }
    }
    // An ID without a string must give two empty results and not fail.
    EXPECT_EQ(CommandTooltip(1), "");   // no string: neither half
    EXPECT_EQ(CommandStatusText(1), "");
}

TEST(MenuResources, TheFrameMessagesAndAddresses)
{
    EXPECT_EQ(LoadResourceString(IDP_PROGRAM_LOCKED),
              "ORB Keys is currently locked. To unlock ORB Keys goto File - Lock Mode...");
    EXPECT_EQ(LoadResourceString(IDS_SUPPORT_ADDRESS).Left(8), "https://");
    EXPECT_EQ(LoadResourceString(IDS_HOME_PAGE_ADDRESS).Left(8), "https://");
}

using ToolbarTest = FrameFixture;

TEST_F(ToolbarTest, TheMainToolbarShowsTheSlotsWithTheirTooltips)
{
    ASSERT_TRUE(CreateFrame());
    HWND bar = m_frame->m_wndToolBar.m_hWnd;
    // Separators count as buttons here, so the control must have exactly as many as the table has
    // slots. This has to hold before the loop uses one index for both.
    ASSERT_EQ(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0), static_cast<LRESULT>(std::size(kToolbar)));
    for (size_t i = 0; i < std::size(kToolbar); ++i) {
        SCOPED_TRACE(i);
        TBBUTTON button = {};
        SendMessageA(bar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if (!kToolbar[i].id) {
            // A separator has nothing more to compare: its tooltip in the table is null, which
            // EXPECT_STREQ would not match with the empty text.
            EXPECT_TRUE(button.fsStyle & BTNS_SEP);
            continue;
        }
        EXPECT_EQ(static_cast<UINT>(button.idCommand), kToolbar[i].id);
        char text[128] = {};
        // TB_GETBUTTON above takes a position, but this message takes a command ID, so it relies
        // on the button having been fetched first. The buffer is zeroed for each slot, so no
        // earlier text can pass for this one's.
        SendMessageA(bar, TB_GETBUTTONTEXTA, button.idCommand, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, kToolbar[i].tooltip);
    }
}

} // namespace
