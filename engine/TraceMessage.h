#pragma once
// A plain message box for a fault the user should report: it names what went wrong in the
// program's own words.

void ShowTraceMessage(const char* text);
