#pragma once
// The decisions of the open, web and mail tags, apart from their effects.
#include <windows.h>

#include <string>

// A show index outside 0..2 is taken as 0.
int NormalizeShowIndex(int index);
// Show states of <open> and <fileopen>, and of the shell opens (<fldopen>, <www>, <email>).
int OpenShowCommand(int index);
int ShellShowCommand(int index);

// The shell's start error as text; "" for codes it does not describe.
const char* ShellExecuteErrorText(int code);

// The spreadsheet and word processor take a document on their command line more reliably than
// through the shell; "/e" or "/n" when the found program is one of them and the file is not the
// program itself, else null.
const char* DirectStartSwitch(const char* file, const char* program);

// Whether the started program is waited for: the tested path (the file for <open>, the found
// program for <fileopen>) has an extension other than bat and cmd, and a program was found or the
// extension is exe.
bool NeedsInputIdleWait(const char* testedPath, bool programFound);

// The second line of the error message for a WaitForInputIdle result; null when the program is ready.
const char* InputIdleFailureText(DWORD waitResult);

// g_openFailed after a start: only a visible start that failed keeps the program's foreground.
int OpenFailedFlag(bool failed, int showIndex);

// The bytes of the internet shortcut <www> opens: no line end after the address.
std::string InternetShortcutText(const char* address);
