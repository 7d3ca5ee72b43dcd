/*
 * Checks the numbering that hands out consecutive shortcuts: text ones made of a leading text, one
 * or two lowercase letters and an optional digit, and key ones made of a leading shortcut's
 * modifiers and an uppercase letter. The position is kept in the stored settings, so a test sets
 * it, moves it with a Next or Prev function and reads it back. The NextAuto functions return a
 * finished shortcut and also advance the stored position, while StepTextShortcutSeq moves the
 * string passed to it.
 */
#include "SettingsFixture.h"

#include "model/ShortcutNumbering.h"

#include <string>
#include <vector>

namespace {

class ShortcutNumberingTest : public SettingsTest {
protected:
    // Each call moves the stored position, so a second NextTexts in one test carries on where the
    // first stopped unless the position is set again.
    static std::vector<std::string> NextTexts(int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(NextAutoTextShortcut().GetString());
        return texts;
    }

    static std::string Letters() { return GetLastTextShortcutSeq().GetString(); }
};

TEST_F(ShortcutNumberingTest, FreshSettingsGiveLeadingTextAndLetters)
{
    std::vector<std::string> texts = NextTexts(28);
    EXPECT_EQ(texts[0], "aa");
    EXPECT_EQ(texts[1], "ab");
    EXPECT_EQ(texts[25], "az");
    // After "z" the letters grow to "aa". The leading "a" stays in front, which makes "aaa".
    EXPECT_EQ(texts[26], "aaa");
    EXPECT_EQ(texts[27], "aab");
}

TEST_F(ShortcutNumberingTest, DigitsCountWithinOneLetterValue)
{
    SetUseNumInTextSeq(1);
    std::vector<std::string> texts = NextTexts(11);
    EXPECT_EQ(texts[0], "aa1");
    EXPECT_EQ(texts[8], "aa9");
    // The digit runs to 9 before the letters move. The new letter then starts at 0, not at 1 as
    // the very first value does, because the fresh digit counts as already used.
    EXPECT_EQ(texts[9], "ab0");
    EXPECT_EQ(texts[10], "ab1");
}

TEST_F(ShortcutNumberingTest, AfterTheResetValueTheDigitStartsAtZero)
{
    SetUseNumInTextSeq(1);
    SetLastNumInTextSeq(-1);
    EXPECT_EQ(NextTexts(2), (std::vector<std::string>{"aa0", "aa1"}));
}

TEST_F(ShortcutNumberingTest, LetterCycleForwardAndBack)
{
    const std::pair<const char*, const char*> steps[] = {
        {"", "a"}, {"a", "b"}, {"y", "z"}, {"z", "aa"}, {"aa", "ab"}, {"az", "ba"}, {"zy", "zz"}, {"zz", "a"},
    };
    for (const auto& [from, to] : steps) {
        CString letters = from;
        StepTextShortcutSeq(letters);
        EXPECT_STREQ(letters, to) << from;
        if (!*from || CString(from) == "zz")
            continue;   // the cycle's start and wrap are not undone by a step back
        // Prev works on the stored position and not on a string argument, so the expected value is
        // stored before stepping back.
        SetLastTextShortcutSeq(to);
        PrevTextShortcutSeq();
        EXPECT_EQ(Letters(), from) << to;
    }
    SetLastTextShortcutSeq("a");
    PrevTextShortcutSeq();
    EXPECT_EQ(Letters(), "");
}

TEST_F(ShortcutNumberingTest, EmptySequenceWithDigitZeroStepsBackToDigitNine)
{
    SetUseNumInTextSeq(1);
    SetLastNumInTextSeq(0);
    PrevTextShortcutSeq();
    // Nothing comes before the empty letters, so they stay empty while the digit still wraps from
    // 0 to 9.
    EXPECT_EQ(Letters(), "");
    EXPECT_EQ(GetLastNumInTextSeq(), 9);
}

TEST_F(ShortcutNumberingTest, ExceptedValuesAreSkipped)
{
    SetExceptCharsInSeq("b,d");
    // Exceptions are compared with the letters, without the leading text: "b" and "d" drop out of
    // a, b, c, d, e, which leaves "aa", "ac" and "ae".
    EXPECT_EQ(NextTexts(3), (std::vector<std::string>{"aa", "ac", "ae"}));

    SetLastTextShortcutSeq("");
    SetExceptCharsInSeq("ab, b");
    EXPECT_EQ(NextTexts(2), (std::vector<std::string>{"aa", "ac"}));
    EXPECT_TRUE(IsExceptedTextSeq("b"));
    EXPECT_TRUE(IsExceptedTextSeq("ab"));
    // An entry has to match as a whole, so "a" is free although it begins "ab". Letter case counts
    // too, as the "B" check shows.
    EXPECT_FALSE(IsExceptedTextSeq("a"));
    EXPECT_FALSE(IsExceptedTextSeq(""));
    EXPECT_FALSE(IsExceptedTextSeq("B"));
}

// The options page previews with Next then Prev: that pair must leave the stored state as it was.
// The walk stays short of the cycle's wrap: "a" steps back to the empty value, not to "zz".
TEST_F(ShortcutNumberingTest, PrevUndoesNextForManyConsecutiveValues)
{
    for (int useDigit = 0; useDigit <= 1; ++useDigit) {
        SetUseNumInTextSeq(useDigit);
        SetLastTextShortcutSeq("");
        SetLastNumInTextSeq(0);
        SetExceptCharsInSeq("b, d,az zx");
        // With digits on, ("", 0) advances to ("a", 1). That state also follows ("a", 0), so a
        // step back could not know that the letters had been empty.
        NextTextShortcutSeq();   // the first value after an empty sequence is the one exception
        // There are 26 + 676 = 702 letter values, so 690 steps from "a" stay short of the wrap
        // even with the skipped ones. With digits, 1600 steps cover about 160 letter values, well
        // past the change to two letters.
        for (int i = 0; i < (useDigit ? 1600 : 690); ++i) {
            std::string letters = Letters();
            int digit = GetLastNumInTextSeq();
            NextTextShortcutSeq();
            PrevTextShortcutSeq();
            ASSERT_EQ(Letters(), letters) << "step " << i << " digit mode " << useDigit;
            ASSERT_EQ(GetLastNumInTextSeq(), digit) << "step " << i << " letters " << letters;
            // Next and Prev cancelled out, so this second Next is what moves the walk forward.
            NextTextShortcutSeq();
        }
    }
}

TEST_F(ShortcutNumberingTest, DigitWrapStepsBackToNine)
{
    SetUseNumInTextSeq(1);
    SetLastTextShortcutSeq("b");
    SetLastNumInTextSeq(0);
    PrevTextShortcutSeq();
    EXPECT_EQ(Letters(), "a");
    EXPECT_EQ(GetLastNumInTextSeq(), 9);
}

TEST_F(ShortcutNumberingTest, KeySequence)
{
    struct Case {
        const char* stored;
        const char* excepted;
        const char* next;
    };
    // Unlike the text exceptions, these ignore letter case and need no separators. The search goes
    // round the alphabet once at most: with all letters excepted, "M" stays "M" and an empty value
    // becomes "A".
    const Case cases[] = {
        {"", "", "A"},
        {"", "a, b", "C"},
        {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "A"},
        {"C", "", "D"},
        {"Z", "", "A"},
        {"M", "abcdefghijklnopqrstuvwxyz", "M"},   // every letter but the current one
        {"M", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "M"},
        {"Y", "z,A", "B"},
    };
    for (const Case& c : cases) {
        SetLastKeyShortcutSeq(c.stored);
        SetExceptKeysInSeq(c.excepted);
        NextKeyShortcutSeq();
        EXPECT_STREQ(GetLastKeyShortcutSeq(), c.next) << c.stored << " / " << c.excepted;
    }
}

TEST_F(ShortcutNumberingTest, KeySequenceStepsBack)
{
    const std::pair<const char*, const char*> cases[] = {{"D", "C"}, {"A", ""}, {"", ""}};
    for (const auto& [stored, previous] : cases) {
        SetLastKeyShortcutSeq(stored);
        PrevKeyShortcutSeq();
        EXPECT_STREQ(GetLastKeyShortcutSeq(), previous) << stored;
    }
}

TEST_F(ShortcutNumberingTest, AutoKeyShortcutTakesTheLeadingModifiers)
{
    SetLastKeyShortcutSeq("B");
    EXPECT_EQ(NextAutoKeyShortcut(), 0x20043u);   // Ctrl + C with the default leading shortcut
    SetLeadingKeyShortcut(MakeHotkey(HotkeyAlt | HotkeyShift, VK_MENU));
    // The call above stored "C", so "D" follows. Only the modifiers of the leading shortcut are
    // used, and the letter takes the place of VK_MENU.
    EXPECT_EQ(NextAutoKeyShortcut(), MakeHotkey(HotkeyAlt | HotkeyShift, 'D'));
}

TEST_F(ShortcutNumberingTest, EveryLetterValueExceptedEndsAtOnce)
{
    CString all;
    CString value;
    // 702 steps from the empty value visit each one-letter and two-letter value once, "a" to "zz".
    for (int i = 0; i < 702; ++i) {
        StepTextShortcutSeq(value);
        all += value + ",";
    }
    SetExceptCharsInSeq(all);
    CString letters = "c";
    StepTextShortcutSeq(letters);
    EXPECT_STREQ(letters, "c");
    // With no free value the letters stay empty, so the result is the leading text alone.
    EXPECT_STREQ(NextAutoTextShortcut(), "a");
    EXPECT_EQ(Letters(), "");
}

TEST_F(ShortcutNumberingTest, StoredValuesOutsideTheCyclesCountAsTheirNearestState)
{
    SetUseNumInTextSeq(1);
    SetLastTextShortcutSeq("c");
    SetLastNumInTextSeq(15);
    // A digit of 15 counts as 9, so the letter moves from "c" to "d" and the digit restarts at 0.
    EXPECT_STREQ(NextAutoTextShortcut(), "ad0");

    for (const char* stored : {"A1", "abc", "a1", "+"}) {
        SetLastTextShortcutSeq(stored);
        SetLastNumInTextSeq(-7);
        // Letters outside the cycle count as empty and -7 counts as the reset value -1, which
        // gives "a" and then 0.
        EXPECT_STREQ(NextAutoTextShortcut(), "aa0") << stored;
    }

    SetLastKeyShortcutSeq("5");
    EXPECT_EQ(NextAutoKeyShortcut(), 0x20041u);
    SetLastKeyShortcutSeq("AB");
    NextKeyShortcutSeq();
    // "AB" counts as empty, not as "A", which would have led to "B".
    EXPECT_STREQ(GetLastKeyShortcutSeq(), "A");
}

// The shared file answers the getters while the advances go to the registry, so the key letter and
// the digit repeat until the program runs without shared options.
TEST_F(ShortcutNumberingTest, SharedModeRepeatsTheKeyLetterAndTheDigit)
{
    g_sharedOptions = 1;
    SetSharedOptionInt("UseNumInTextSeq", 1);
    SetSharedOptionText("LeadingTextShortcut", "x");
    EXPECT_EQ(NextAutoKeyShortcut(), 0x41u);
    EXPECT_EQ(NextAutoKeyShortcut(), 0x41u);
    EXPECT_EQ(NextTexts(2), (std::vector<std::string>{"xa1", "xa1"}));
    // Back in registry mode the getters show what the advances wrote: the same "A" and 1 each
    // time, since the values they started from never changed.
    g_sharedOptions = 0;
    EXPECT_STREQ(GetLastKeyShortcutSeq(), "A");
    EXPECT_EQ(GetLastNumInTextSeq(), 1);
}

} // namespace
