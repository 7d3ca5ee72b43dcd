// Every dialog template of the program, created with its real font, shows the whole text of each
// static, button, check box, radio button and group box, keeps its controls inside its client
// area, and lets no text control run into another control.
#include "DialogFit.h"

#include "dialogs/commands/SystemActionRules.h"
#include "dialogs/syntax/SyntaxFrontEnd.h"
#include "dialogs/wizards/WizardTitleFont.h"
#include "fw/CFont.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const ResourceNames& Names()
{
    return ProgramResourceNames();
}

// Runs `check` over every dialog template and gathers the faults of them all.
template <typename Check>
std::vector<std::string> FaultsOfEveryDialog(Check check)
{
    std::vector<std::string> faults;
    for (int id : DialogTemplateIds()) {
        HiddenDialog dialog(id);
        if (!dialog.Window()) {
            faults.push_back(Names().Dialog(id) + ": the template cannot be created");
            continue;
        }
        check(dialog.Window(), Names().Dialog(id), faults);
    }
    return faults;
}

TEST(DialogFit, EveryTemplateIsFound)
{
    // The checks below walk what the enumeration finds: a few well-known templates must be among it.
    const std::vector<int> ids = DialogTemplateIds();
    for (int known : {IDD_SET_PASSWORD, IDD_ITEM_MACRO, IDD_SCHEDULED_TASKS, IDD_INSERT_SYNTAX})
        EXPECT_NE(std::find(ids.begin(), ids.end(), known), ids.end()) << Names().Dialog(known);
}

TEST(DialogFit, EveryTextFitsItsControl)
{
    const std::vector<std::string> faults = FaultsOfEveryDialog(
        [](HWND dialog, const std::string& name, std::vector<std::string>& out) { CheckTextsFit(dialog, name, Names(), out); });
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

TEST(DialogFit, EveryControlLiesInsideItsDialog)
{
    const std::vector<std::string> faults = FaultsOfEveryDialog(
        [](HWND dialog, const std::string& name, std::vector<std::string>& out) { CheckInsideClientArea(dialog, name, Names(), out); });
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

// Controls that share one place in a template and are never shown together.
std::vector<std::vector<int>> TakingTurns(int dialog)
{
    switch (dialog) {
    case IDD_SYSTEM_ACTION:
        // Each action shows the shut-down controls, the three numbers or the applet list.
        return {{IDC_SYSACT_OPTION_LABEL, IDC_SYSACT_OPTION, IDC_SYSACT_FORCE},
                {IDC_SYSACT_FIRST_LABEL, IDC_SYSACT_FIRST, IDC_SYSACT_SECOND_LABEL, IDC_SYSACT_SECOND,
                 IDC_SYSACT_THIRD_LABEL, IDC_SYSACT_THIRD},
                {IDC_SYSACT_APPLETS_LABEL, IDC_SYSACT_APPLETS}};
    case IDD_RECORDING:
        // The Pause button is made hidden and disabled, and stays so.
        return {{IDC_RECORDING_STOP}, {IDC_RECORDING_PAUSE}};
    default:
        return {};
    }
}

TEST(DialogFit, NoTextControlOverlapsAnother)
{
    std::vector<std::string> faults;
    for (int id : DialogTemplateIds()) {
        HiddenDialog dialog(id);
        if (dialog.Window())
            CheckTextControlsOverlapNothing(dialog.Window(), Names().Dialog(id), Names(), TakingTurns(id), faults);
    }
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

TEST(DialogFit, TheInsertSyntaxDialogShowsEveryEntryWhole)
{
    HiddenDialog dialog(IDD_INSERT_SYNTAX);
    HWND tree = GetDlgItem(dialog.Window(), IDC_SYNTAX_TREE);
    ASSERT_NE(tree, nullptr);
    FillSyntaxTree(tree);
    std::vector<std::string> faults;
    CheckTreeEntriesFit(tree, Names().Dialog(IDD_INSERT_SYNTAX), faults);
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

// Texts the program puts into a template's controls itself, and a font it gives one.
TEST(DialogFit, TextsSetAtRunTimeFitTheirControls)
{
    struct RunTimeText {
        int dialog;
        int control;
        std::string text;   // empty: the template's own text, in the font the page gives it
    };
    std::vector<RunTimeText> texts = {
        {IDD_PARAM, IDC_PARAM_LABEL, "Enter name/text shortcut"},   // the clash prompt's label
        {IDD_WIZ_ACTION, IDC_WIZ_WELCOME, ""},
        {IDD_WIZ_FINISHED, IDC_WIZ_FINISHED_TITLE, ""},
        {IDD_QUICKLIST_WIZ_OPTIONS, IDC_QLIST_WELCOME, ""},
    };
    const int numberLabels[] = {IDC_SYSACT_FIRST_LABEL, IDC_SYSACT_SECOND_LABEL, IDC_SYSACT_THIRD_LABEL};
    for (int action = 0; action < SystemActionCount; ++action) {
        const SystemActionLayout layout = SystemActionLayoutFor(action);
        texts.push_back({IDD_SYSTEM_ACTION, IDC_SYSACT_OPTION_LABEL, layout.optionLabel});
        for (int n = 0; n < 3; ++n)
            texts.push_back({IDD_SYSTEM_ACTION, numberLabels[n], layout.numberLabels[n]});
    }

    std::vector<std::string> faults;
    for (const RunTimeText& each : texts) {
        HiddenDialog dialog(each.dialog);
        HWND window = GetDlgItem(dialog.Window(), each.control);
        if (!window) {
            faults.push_back(Names().Dialog(each.dialog) + ": no control " + Names().Control(each.control));
            continue;
        }
        CFont titleFont;
        if (each.text.empty())
            SetWizardTitleFont(window, titleFont);
        for (const DialogControl& control : DialogControls(dialog.Window()))
            if (control.window == window)
                CheckRunTimeTextFits(control, each.text.empty() ? control.text : each.text, Names().Dialog(each.dialog),
                                     Names(), faults);
    }
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

} // namespace
