#pragma once
// The folder of the running test program, with its trailing backslash: the programs built beside
// it (e2e_target.exe, the fake hook library) and the files a test leaves there.
#include <string>

std::string ProgramFolder();
