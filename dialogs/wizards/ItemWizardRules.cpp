/*
 * Takes automatic shortcuts for a wizard's new item, steps the sequences back when the item is
 * dropped, and looks up help contexts by page index. The AutoShortcutsTaken links the first two,
 * so it has to be kept for as long as the item may still be dropped.
 */
#include "dialogs/wizards/ItemWizardRules.h"

#include "model/Item.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"

AutoShortcutsTaken TakeAutoShortcuts(CItem& item)
{
    AutoShortcutsTaken taken;
    if (GetUseTextShortcutsSeq()) {
        item.SetTextShortcut(NextAutoTextShortcut());
        taken.text = true;
    }
    if (GetUseKeyShortcutsSeq()) {
        item.m_keyShortcut = NextAutoKeyShortcut();
        taken.key = true;
    }
    return taken;
}

void GiveBackAutoShortcuts(const AutoShortcutsTaken& taken)
{
    if (taken.text)
        PrevTextShortcutSeq();
    if (taken.key)
        PrevKeyShortcutSeq();
}

DWORD WizardHelpContexts::ForPage(int index) const
{
    if (m_contexts.empty())
        return 0;
    // With three contexts, indexes 0 to 2 pick their own, while -1 and 3 both get the first.
    if (index < 0 || index >= static_cast<int>(m_contexts.size()))
        return m_contexts.front();
    return m_contexts[static_cast<size_t>(index)];
}
