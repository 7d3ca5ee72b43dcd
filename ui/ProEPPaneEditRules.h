#pragma once
// The macro editor's soft wrapping as plain functions: the wrap column, the display text made
// from the real text, and the mapping of positions between the two. The real text is the macro in
// editor form (LF line ends, no CR); the display text is the same with a soft LF wherever a line
// would grow past the wrap column.

#include <string>

// N: the wrap column for a client width and the font's average character width.
int EditorWrapColumn(int clientWidth, int averageCharWidth);

// A display line holds at most N - 1 characters (a tab counts as one): when the count since the
// last LF reaches N at a character, a soft LF goes before that character.
std::string EditorWrapText(const std::string& real, int wrapColumn);

// The real position of a display position: the real characters before it. FALSE when the two
// texts are out of step (`realPos` is then the real position reached).
bool EditorRealPos(const std::string& display, const std::string& real, int displayPos, int& realPos);

// The display position of a real position. At a soft break the position lies before the break
// (the end of the upper line) or, with `afterBreak`, after it (the start of the lower line).
int EditorDisplayPos(const std::string& display, const std::string& real, int realPos, bool afterBreak);

// An inserted text as the editor keeps it: every CR removed, tabs left as they are.
std::string EditorNormaliseInsert(const std::string& text);
