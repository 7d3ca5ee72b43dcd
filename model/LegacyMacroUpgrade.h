#pragma once
// Rewrites of tags that older versions of the program wrote into macros and that the current
// tag language spells differently. Used while converting legacy documents.

#include "fw/CString.h"

#include <windows.h>

// Rewrites, in this order: <lbox> to <qlist> (with the arguments the QuickList expects),
// <actwin> completed to four arguments, <execapp> to <execappexe> with its new arguments,
// the second argument of <run> dropped, and the renamed words (<externalmacro>, <enter>,
// <ct:AMPM>). TRUE when the text changed. A tag without its "(" throws the tokenizer's
// syntax code; other malformed tags are left as they are.
BOOL UpgradeLegacyMacro(CString& text);
