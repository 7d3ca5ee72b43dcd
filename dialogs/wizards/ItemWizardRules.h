#pragma once
// The rules shared by the item wizards (the macro wizard and the QuickList wizard): the automatic
// shortcuts a wizard's new item takes and gives back, and the help context of each page.

#include <windows.h>

#include <initializer_list>
#include <vector>

class CItem;

// Which automatic shortcut sequences a wizard's new item took a value from.
struct AutoShortcutsTaken {
    bool text = false;
    bool key = false;
};

// Gives the new item the next automatic text shortcut (UseTextShortcutsSeq on) and key shortcut
// (UseKeyShortcutsSeq on); each advances its stored sequence.
AutoShortcutsTaken TakeAutoShortcuts(CItem& item);
// Steps back each sequence the item took from, so the next new item is offered the same values.
// What was taken decides, not the settings of now: a sequence switched on meanwhile gave nothing.
void GiveBackAutoShortcuts(const AutoShortcutsTaken& taken);

// The help contexts of a wizard's pages in page order; an index without one gets the first.
class WizardHelpContexts {
public:
    WizardHelpContexts(std::initializer_list<DWORD> contexts) : m_contexts(contexts) {}
    DWORD ForPage(int index) const;

private:
    std::vector<DWORD> m_contexts;
};
