// The lockout dialog: its OK rule as a table, and the real dialog with a host that keeps the lock
// state and password in memory: the controls open only for the right password, message 450 for a
// confirmation that differs, Cancel hidden and Esc ignored for the unlock that must succeed.
#include "SmallDialogsFixture.h"

#include "dialogs/small/LockoutDlg.h"
#include "res/resource.h"

namespace {

// The global instance is constructed before main runs, so the application object exists before a
// test opens a dialog.
class SmallDialogsApp : public CWinApp {
public:
    SmallDialogsApp() : CWinApp("Small dialogs tests") {}
} g_app;

// The write counter tells a password that was never stored from one stored again with the same
// text.
struct StoredLock {
    BOOL locked = FALSE;
    CString password;
    int passwordWrites = 0;
} g_lock;

// The lambdas capture nothing and work on the global g_lock: a test prepares the state there
// before the dialog runs and reads the outcome from it afterwards. The designated initializers
// have to keep the order in which LockoutHost declares its members.
const LockoutHost kMemoryHost = {
    .isLocked = [] { return g_lock.locked; },
    .storedPassword = [] { return g_lock.password; },
    .setLocked = [](BOOL locked) { g_lock.locked = locked; },
    .storePassword = [](const CString& password) {
        g_lock.password = password;
        ++g_lock.passwordWrites;
    },
};

bool Enabled(CWnd& dialog, int id)
{
    return IsWindowEnabled(dialog.GetDlgItemHandle(id)) != FALSE;
}

void Type(CWnd& dialog, int id, const char* text)
{
    SetWindowTextA(dialog.GetDlgItemHandle(id), text);   // the edit sends EN_CHANGE as with typing
}

class LockoutTest : public SmallDialogsTest {
protected:
    void SetUp() override
    {
        SmallDialogsTest::SetUp();
        // Back to unlocked, with an empty password and no writes, so the tests do not depend on
        // their order.
        g_lock = StoredLock{};
    }
};

} // namespace

// The password is judged first: a wrong one is ignored whatever the other fields hold. Next the
// two new passwords must match, and after that the entry applies. The last field of an entry is
// the editing check box, and the lock is its opposite: 0 locks and 1 unlocks. A new password is
// stored if it is not empty.
TEST(LockoutRules, OkDecidesByPasswordConfirmationAndEnableEditing)
{
    struct Case {
        const char* stored;
        LockoutEntry entry;
        LockoutVerdict verdict;
        BOOL lock;
        bool store;
    };
    const Case cases[] = {
        // No password ever set: the empty one opens; both new fields empty only switch the state.
        {"", {"", "", "", 0}, LockoutVerdict::Apply, TRUE, false},
        {"", {"", "", "", 1}, LockoutVerdict::Apply, FALSE, false},
        // Letter case counts.
        {"Secret", {"secret", "", "", 1}, LockoutVerdict::Ignore, FALSE, false},
        {"Secret", {"", "", "", 1}, LockoutVerdict::Ignore, FALSE, false},
        {"Secret", {"Secret", "new", "New", 1}, LockoutVerdict::ConfirmationDiffers, FALSE, false},
        {"Secret", {"Secret", "new", "", 0}, LockoutVerdict::ConfirmationDiffers, FALSE, false},
        {"Secret", {"Secret", "new", "new", 0}, LockoutVerdict::Apply, TRUE, true},
        {"Secret", {"Secret", "new", "new", 1}, LockoutVerdict::Apply, FALSE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.entry.password.GetString() + " / " +
                     c.entry.newPassword.GetString() + " / " + c.entry.confirmation.GetString());
        LockoutDecision decision = DecideLockoutOk(c.entry, c.stored);
        EXPECT_EQ(decision.verdict, c.verdict);
        // The lock and store columns count just for Apply. In the other rows of the table they are
        // fillers.
        if (c.verdict == LockoutVerdict::Apply) {
            EXPECT_EQ(decision.lock, c.lock);
            EXPECT_EQ(decision.storeNewPassword, c.store);
        }
    }
}

TEST_F(LockoutTest, ControlsOpenForTheRightPasswordAndOkUnlocksAndStoresTheNewOne)
{
    g_lock.locked = TRUE;
    g_lock.password = "Secret";
    CLockoutDlg dialog(nullptr, kMemoryHost);
    // The state changes as soon as the dialog object is constructed, before its window exists.
    EXPECT_EQ(CurrentAppState(), StateDialog);
    // Each flag starts as the opposite of what is expected, so a scenario that never ran would
    // fail the checks instead of passing them.
    bool closedControls = false, wrongCaseOpens = true, rightOpens = false, stayedAfterMismatch = false;
    bool checkedAtStart = true, cancelShown = false;
    INT_PTR result = RunDialog<CLockoutDlg>(dialog, [&](CLockoutDlg& d) {
        checkedAtStart = IsDlgButtonChecked(d.m_hWnd, IDC_LOCKOUT_ENABLE_EDITING) != 0;
        cancelShown = IsWindowVisible(d.GetDlgItemHandle(IDCANCEL)) != FALSE;
        closedControls = !Enabled(d, IDOK) && !Enabled(d, IDC_LOCKOUT_NEW_PASSWORD) &&
                         !Enabled(d, IDC_LOCKOUT_CONFIRM) && !Enabled(d, IDC_LOCKOUT_ENABLE_EDITING);
        Type(d, IDC_LOCKOUT_PASSWORD, "secret");
        // The controls are judged again at each change of the password text, and "secret" must not
        // open what "Secret" does.
        wrongCaseOpens = Enabled(d, IDOK);
        Type(d, IDC_LOCKOUT_PASSWORD, "Secret");
        rightOpens = Enabled(d, IDOK) && Enabled(d, IDC_LOCKOUT_NEW_PASSWORD) && Enabled(d, IDC_LOCKOUT_CONFIRM) &&
                     Enabled(d, IDC_LOCKOUT_ENABLE_EDITING);
        // The box starts unchecked because the program is locked, so this click asks for the
        // unlock.
        ClickButton(d, IDC_LOCKOUT_ENABLE_EDITING);
        Type(d, IDC_LOCKOUT_NEW_PASSWORD, "Fresh");
        Type(d, IDC_LOCKOUT_CONFIRM, "Frsh");
        ClickButton(d, IDOK);
        // The mismatch must leave everything alone: the window stays open, the lock stays on and
        // the old password is kept.
        stayedAfterMismatch = IsWindow(d.m_hWnd) && g_lock.locked && g_lock.password == "Secret";
        // Correcting the confirmation is enough, since the password, the new password and the
        // check box keep their values after the refused OK.
        Type(d, IDC_LOCKOUT_CONFIRM, "Fresh");
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(checkedAtStart) << "a locked program starts with editing off";
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(closedControls);
    EXPECT_FALSE(wrongCaseOpens);
    EXPECT_TRUE(rightOpens);
    EXPECT_TRUE(stayedAfterMismatch);
    // Comparing the whole list also proves that the message came once, and that neither the wrong
    // password nor the successful OK showed one.
    EXPECT_EQ(g_shownMessages, (std::vector<std::string>{"New password does not match it's confirmation !"}));
    EXPECT_FALSE(g_lock.locked);
    EXPECT_EQ(g_lock.password, "Fresh");
}

TEST_F(LockoutTest, NoStoredPasswordOpensAtOnceAndEmptyNewPasswordsOnlyLock)
{
    // The reset g_lock is unlocked and has an empty password. The untouched password field already
    // matches it, so the controls are open without typing.
    CLockoutDlg dialog(nullptr, kMemoryHost);
    bool openAtOnce = false, checkedAtStart = false;
    INT_PTR result = RunDialog<CLockoutDlg>(dialog, [&](CLockoutDlg& d) {
        openAtOnce = Enabled(d, IDOK) && Enabled(d, IDC_LOCKOUT_ENABLE_EDITING);
        checkedAtStart = IsDlgButtonChecked(d.m_hWnd, IDC_LOCKOUT_ENABLE_EDITING) != 0;
        ClickButton(d, IDC_LOCKOUT_ENABLE_EDITING);   // editing off: lock
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(openAtOnce);
    EXPECT_TRUE(checkedAtStart) << "an unlocked program starts with editing on";
    EXPECT_TRUE(g_lock.locked);
    // The stored password is empty before and after, so comparing it could not show whether a
    // write took place. The counter can.
    EXPECT_EQ(g_lock.passwordWrites, 0) << "empty new passwords keep the old one";
    EXPECT_TRUE(g_shownMessages.empty());
}

TEST_F(LockoutTest, WithoutCancelEscDoesNotCloseAndStateReturnsAfterwards)
{
    g_lock.locked = TRUE;
    g_lock.password = "pw";
    bool cancelHidden = false, stayedAfterEsc = false;
    INT_PTR result = 0;
    {
        // The inner block destroys the dialog before the application state is checked at the end.
        // Its constructor set StateDialog, and StateActive must be back once it is gone.
        CLockoutDlg dialog(nullptr, kMemoryHost);
        // Set before the dialog runs, because the scenario expects Cancel to be hidden from the
        // start.
        dialog.m_cancelAllowed = 0;
        result = RunDialog<CLockoutDlg>(dialog, [&](CLockoutDlg& d) {
            cancelHidden = !IsWindowVisible(d.GetDlgItemHandle(IDCANCEL));
            SendMessageA(d.m_hWnd, WM_COMMAND, IDCANCEL, 0);   // what Esc and the close box send
            stayedAfterEsc = IsWindow(d.m_hWnd) != FALSE;
            ClickButton(d, IDOK);   // the wrong (empty) password: nothing happens
            // Combined with the earlier result, so closing on either Esc or the refused OK fails
            // the test.
            stayedAfterEsc = stayedAfterEsc && IsWindow(d.m_hWnd);
            Type(d, IDC_LOCKOUT_PASSWORD, "pw");
            // The right password alone does not unlock. Editing must be checked as well, or OK
            // would apply the entry and leave the program locked.
            ClickButton(d, IDC_LOCKOUT_ENABLE_EDITING);
            ClickButton(d, IDOK);
        });
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(cancelHidden);
    EXPECT_TRUE(stayedAfterEsc);
    EXPECT_FALSE(g_lock.locked);
    EXPECT_EQ(CurrentAppState(), StateActive);
}
