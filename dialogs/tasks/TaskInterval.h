#pragma once
// The interval of a task as the task page and the task schedule wizard take it: a whole number of
// at least 1 (the row texts step by it and the scheduler divides by it). Smaller values are
// refused with a message while saving; the member keeps the value it had.

class CDataExchange;

// Exchanges the interval edit `id` with `interval`; saving, refuses a value below 1. The edit
// takes digits only, and no more than fit an int.
void DDX_TaskInterval(CDataExchange* dx, int id, int& interval);
