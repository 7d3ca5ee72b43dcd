/*
 * Rules behind the wizard's pages, working on items, tasks and plain values without windows. The
 * pages get their task through EnsureWizardTask and then call one of the two Finish functions,
 * which tie it to its item and enable it. The time check is separate, so a page can refuse a start
 * before changing the task.
 */
#include "dialogs/tasklist/TaskWizardRules.h"

#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ScheduleItem.h"
#include "res/resource.h"

#include <prsht.h>

const TaskWizardItemColumn kTaskWizardItemColumnTable[kTaskWizardItemColumns] = {
    {"Name", 80}, {"Text Shortcut", 95}, {"Key Shortcut", 95}, {"Macro", 80}, {"Description", 120},
};

namespace {

constexpr int kTaskWizardPages = 4;

CString CellText(const CString& text)
{
    return text.GetLength() > kListCellMaxChars ? text.Left(kListCellMaxChars) : text;
}

int SecondOfDay(const CTime& time)
{
    // Gives 3723 for 01:02:03, so times compare as plain numbers.
    return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

} // namespace

std::array<CString, kTaskWizardItemColumns> TaskWizardItemCells(const CItem& item)
{
    return {CellText(item.m_name), CellText(item.GetTextShortcut() + " "),
            CellText(GetHotkeyText(item.m_keyShortcut) + " "), CellText(item.m_macro + " "),
            CellText(item.m_description + " ")};
}

DWORD TaskWizardKindButtons(int kind)
{
    return PSWIZB_BACK | (kind == TaskTimeSchedule ? PSWIZB_NEXT : PSWIZB_FINISH);
}

CScheduleItem* EnsureWizardTask(CScheduleItem*& newTask, CItem& chosen)
{
    if (!newTask) {
        newTask = new CScheduleItem;
        chosen.AddTask(newTask);
        return newTask;
    }
    // Same item as before: the existing record is reused, so going back and forth adds no second
    // task.
    if (newTask->m_item == &chosen)
        return newTask;
    // Chosen again on the first page: the task goes with the item chosen last.
    auto* moved = new CScheduleItem;
    // The copy is taken while the old record still exists. After the move the old pointer is dead;
    // newTask is a reference, so the caller's own pointer follows.
    moved->CopyFrom(*newTask);
    chosen.AddTask(moved);
    if (CItem* before = newTask->m_item; !before || !before->RemoveTask(newTask))
        delete newTask;
    newTask = moved;
    return newTask;
}

void FinishTaskOfKind(CScheduleItem& task, CItem& owner, int kind, const CString& name)
{
    task.m_item = &owner;
    task.m_reserved8 = 0;
    task.m_disabled = 0;
    task.m_kind = kind;
    task.m_name = name;
}

void FinishTimeSchedule(CScheduleItem& task, CItem& owner, const TaskTimeValues& time)
{
    // Name and kind are not assigned here: the naming page stores them on Next.
    task.m_item = &owner;
    task.m_reserved8 = 0;
    task.m_disabled = 0;
    StoreTaskTime(time, task);
}

bool StartsInTheFuture(const CTime& startDate, const CTime& startTime, const CTime& now)
{
    // Packs the date as year, month, day: 31 December 2023 gives 20231231, below 20240101, so one
    // comparison orders whole dates.
    const int startDay = startDate.GetYear() * 10000 + startDate.GetMonth() * 100 + startDate.GetDay();
    const int today = now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
    if (startDay != today)
        return startDay > today;
    return SecondOfDay(startTime) >= SecondOfDay(now);
}

DWORD TaskWizardHelpContext(int index)
{
    if (index < 0 || index >= kTaskWizardPages)
        index = 0;
    return IDH_TASK_WIZ_ITEM + static_cast<DWORD>(index);
}
