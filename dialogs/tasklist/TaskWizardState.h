#pragma once
// What the pages of the task schedule wizard share: the item chosen (on the first page, or by the
// opener) and the task the wizard made for it, which lives in that item's tasks from the moment
// it is made.

class CItem;
class CScheduleItem;

struct TaskWizardState {
    CItem* chosenItem = nullptr;
    CScheduleItem* newTask = nullptr;
};
