/*
 * Copies task values to and from a plain struct, decides which controls are usable, and finds
 * documents and removes tasks for the page. Most functions keep no state and work on their
 * arguments alone; OpenTaskDocuments and ActiveTaskDocument read the running application.
 * DocumentOfItem is meant to be fed the list from OpenTaskDocuments, and its answer must be taken
 * before DeleteTask frees the task.
 */
#include "dialogs/tasks/TaskPageRules.h"

#include "fw/CDocTemplate.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/CWinApp.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"
#include "platform/MainFrameLink.h"

#include "dialogs/tasks/TaskRows.h"

#include <cctype>
#include <cstdlib>

TaskPageValues LoadTaskPage(const CScheduleItem& task)
{
    TaskPageValues values;
    values.name = task.m_name;
    values.disabled = task.m_disabled;
    values.kind = task.m_kind;
    values.idleMinutes = task.m_idleMinutes;
    values.time = LoadTaskTime(task);
    return values;
}

void StoreTaskPage(const TaskPageValues& values, CScheduleItem& task)
{
    task.m_name = values.name;
    task.m_disabled = values.disabled;
    task.m_kind = values.kind;
    task.m_idleMinutes = values.idleMinutes;
    StoreTaskTime(values.time, task);
}

TaskControlStates DecideTaskControls(bool taskLoaded, int disabled)
{
    return {taskLoaded, disabled == 0};
}

int TaskDialogOfKind(int kind)
{
    return kind >= TaskTimeSchedule && kind <= TaskShutdown ? kind : -1;
}

POINT TaskDialogOrigin(const RECT* nameGroup)
{
    // A group box ending at x = 200 puts the dialogs at 213, 10; without one they sit at 170, 10.
    return {nameGroup ? nameGroup->right + 13 : 170, 10};
}

std::vector<COrbKeysDoc*> OpenTaskDocuments()
{
    std::vector<COrbKeysDoc*> documents;
    CWinApp* app = CWinApp::GetApp();
    if (!app)
        return documents;
    for (POSITION t = app->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(t);
        for (POSITION d = docTemplate->GetFirstDocPosition(); d;) {
            // Documents of another class under the same templates fail the cast and are left out.
            if (auto* document = dynamic_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(d)))
                documents.push_back(document);
        }
    }
    return documents;
}

COrbKeysDoc* ActiveTaskDocument()
{
    // With no frame object for the window the cast yields null, and so does the function.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(g_mainFrame.window));
    return frame ? dynamic_cast<COrbKeysDoc*>(frame->GetActiveDocument()) : nullptr;
}

bool TaskNumberTextValid(const CString& text, int minimum)
{
    CString digits = text;
    digits.Trim();
    // The edits take no more digits than fit an int.
    static_assert(kMaxIdleMinutesDigits == kMaxTaskIntervalDigits);
    // Nine digits reach at most 999999999, so atoi below cannot overflow.
    if (digits.IsEmpty() || digits.GetLength() > kMaxIdleMinutesDigits)
        return false;
    for (int i = 0; i < digits.GetLength(); ++i) {
        // A sign or a letter fails here: with minimum 1, " 5 " passes after trimming, while "-3",
        // "1a" and "0" do not.
        if (!std::isdigit(static_cast<unsigned char>(digits[i])))
            return false;
    }
    return std::atoi(digits) >= minimum;
}

COrbKeysDoc* DocumentOfItem(const std::vector<COrbKeysDoc*>& documents, const CItem* item)
{
    if (!item)
        return nullptr;
    for (COrbKeysDoc* document : documents) {
        bool found = false;
        if (document->m_itemIndex)
            document->m_itemIndex->ForEachItem([&](const CString&, DWORD, CItem* indexed) {
                // The walk does not stop at a match, so the result is accumulated; a plain
                // assignment would be overwritten by the next item.
                found = found || indexed == item;
            });
        if (found)
            return document;
    }
    return nullptr;
}

CString TaskTabText(const CString& title)
{
    if (title.GetLength() <= kMaxTaskTabText)
        return title;
    // A title of 300 characters keeps its first 256 and gains three dots, 259 in all.
    return title.Left(kMaxTaskTabText - 3) + "...";
}

bool DeleteTask(CScheduleItem* task, CScheduleItem*& current)
{
    if (!task || !task->m_item)
        return false;
    // Compared before RemoveTask, which deletes the task and leaves the pointer unusable.
    const bool wasCurrent = task == current;
    if (!task->m_item->RemoveTask(task))
        return false;
    if (wasCurrent)
        current = nullptr;
    return true;
}
