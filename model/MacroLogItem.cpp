/*
 * Logs an event with an item's name and text shortcut; a null item or a silent log writes nothing.
 */
#include "model/MacroLog.h"

#include "model/Item.h"

void MacroLog::WriteItemLine(const CString& event, const CItem* item)
{
    if (!IsOpen() || !item)
        return;
    CString line;
    line.Format("%s %s, text shortcut: %s", static_cast<LPCSTR>(event), static_cast<LPCSTR>(item->m_name),
                static_cast<LPCSTR>(item->m_textShortcut));
    Write(FormatTimestamp() + line + "\n");
}
