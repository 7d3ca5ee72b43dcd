#pragma once
// Caret movement over an edit control's text (LF line ends), as plain functions: where each
// selection kind of the kit's edit control takes a position. Positions are offsets into the text.
//
// A word is a run of characters other than blanks (space, tab, LF): the control's word
// delimiters are empty, so punctuation belongs to its word.

#include <string>

// The kit's selection kinds, in the kit's order (used by MakeSelection and MoveCaret).
enum SelectionKind : int {
    SelectPrevWord = 0,
    SelectNextWord = 1,
    SelectPrevChar = 2,
    SelectNextChar = 3,
    SelectPrevLine = 4,
    SelectNextLine = 5,
    SelectPrevPage = 6,
    SelectNextPage = 7,
    SelectLineStart = 8,
    SelectLineEnd = 9,
    SelectTextStart = 10,
    SelectTextEnd = 11,
    SelectAll = 12,
};

int EditLineStart(const std::string& text, int pos);
int EditLineEnd(const std::string& text, int pos);   // the LF ending the line, or the text end
int EditLineOf(const std::string& text, int pos);    // 0-based line of a position
int EditLineCount(const std::string& text);          // LFs + 1
int EditLineIndex(const std::string& text, int line); // start of a line (clipped to the last)
// The position `lines` lines up (negative) or down, in the same column clipped to the line.
int EditMoveLines(const std::string& text, int pos, int lines);
int EditPrevWord(const std::string& text, int pos);
int EditNextWord(const std::string& text, int pos);
// Where the kind takes the caret from `pos`; a page is `pageLines` lines. SelectAll gives the end.
int EditMoveTarget(const std::string& text, int pos, SelectionKind kind, int pageLines);

// The position of the first match of `what` searched from `from` forward (a match starting at or
// after it) or backward (a match ending at or before it), or -1. Case-insensitive compares ANSI
// letters as unsigned bytes; a whole word has no letter, digit or '_' on either side.
int EditFind(const std::string& text, const std::string& what, int from, bool forward, bool matchCase,
             bool wholeWord);
