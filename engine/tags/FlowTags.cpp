// Flow tags: fixed waits, repeated key presses, comments, other macros and the end of the macro.
// The waits for the user and the desktop are in WaitTags.cpp, the message windows in
// FlowMessageTags.cpp.

#include "platform/AppState.h"
#include "engine/DuplicateItemsDlg.h"
#include "engine/EngineGlobals.h"
#include "engine/FocusHandBack.h"
#include "engine/ItemFinders.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "engine/tags/FlowTagRules.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int kNameSize = 100;
constexpr int kExtMacroLimit = 32768;

void ParseClose(const char* text, int& position)
{
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);
}

void ParseOpen(const char* text, int& position)
{
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
}

// A nested playback makes its own item the current one; the tags after it must see the outer
// item's speed again.
class CurrentItemRestorer {
public:
    CurrentItemRestorer() : m_item(g_currentItem) {}
    ~CurrentItemRestorer() { g_currentItem = m_item; }
    CurrentItemRestorer(const CurrentItemRestorer&) = delete;
    CurrentItemRestorer& operator=(const CurrentItemRestorer&) = delete;

private:
    CItem* m_item;
};

void PlayNested(CItem* item)
{
    CurrentItemRestorer restorer;
    PlayMacro(item, 0, nullptr);
}

CItem* ChooseItemNamed(const CString& name)
{
    int count = FindItemsByName(name, TRUE);
    CItem* chosen = count > 0 ? FoundItemList.GetHead() : nullptr;
    if (count > 1) {
        HWND front = g_input.getForegroundWindow();
        CDuplicateItemsDlg chooser(CWnd::FromHandle(front));
        chooser.DoModal();
        chosen = chooser.m_chosenItem;
        HandFocusBack(front);
    }
    FoundItemList.RemoveAll();
    return chosen;
}

// The file's first bytes as they stand (binary, so CR LF stays one line end); the text ends at
// the first zero byte. Nothing when the file cannot be read.
bool ReadMacroFile(const char* path, CString& macro)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    auto buffer = std::make_unique<char[]>(kExtMacroLimit + 1);
    size_t read = std::fread(buffer.get(), 1, kExtMacroLimit, file);
    std::fclose(file);
    buffer[read] = '\0';
    macro = buffer.get();
    return true;
}

}  // namespace

void ExecWx(const char* text, int& position, char*, int&, int)
{
    ParseOpen(text, position);
    int milliseconds = ParseNumber(text, position);
    ParseClose(text, position);
    WaitInPlayback(WxMilliseconds(milliseconds, CurrentPlaybackSpeed()));
}

// The key comes from the layout of the application in front; a character that layout cannot type
// is refused rather than pressed as whatever key the failed lookup would name.
void ExecInsCh(const char* text, int& position, char*, int&, int)
{
    ParseOpen(text, position);
    char character[3];
    ParseQuotedString(text, position, character, sizeof(character));
    if (character[0] == '\0' || character[1] != '\0')
        ThrowTagError(TagErrorSyntax);
    ParseComma(text, position);
    int count = ParseNumber(text, position);
    ParseClose(text, position);
    SHORT scan = g_keyboard.vkKeyScanEx(character[0], g_keyboard.foregroundLayout());
    if (scan == -1 || LOBYTE(scan) == 0xFF)
        ThrowTagError(TagErrorSyntax);
    if (count <= 0)
        return;
    KeyboardInputArray batch;
    batch.AddKeyPresses(LOBYTE(scan), count);
    batch.Send();
}

void ExecComment(const char* text, int& position, char*, int&, int)
{
    position = SkipComment(text, position);
}

void ExecRun(const char* text, int& position, char*, int&, int)
{
    ParseOpen(text, position);
    char name[kNameSize];
    ParseQuotedString(text, position, name, sizeof(name));
    ParseClose(text, position);
    CItem* item = ChooseItemNamed(name);
    if (item)
        PlayNested(item);
}

void ExecExtMacro(const char* text, int& position, char*, int&, int)
{
    ParseOpen(text, position);
    char path[kNameSize];
    ParseQuotedString(text, position, path, sizeof(path));
    ParseComma(text, position);
    int pasteMode = ParseNumber(text, position);
    ParseClose(text, position);
    CString macro;
    if (!ReadMacroFile(path, macro))
        return;
    CItem item;
    item.m_macro = macro;
    item.m_name = path;
    item.m_repeatCount = 1;
    item.m_passTextThroughClipboard = pasteMode;
    PlayNested(&item);
}

void ExecExitMacro(const char*, int&, char*, int& outputLength, int)
{
    outputLength = -1;
    g_stopFlag = 1;
    ChangeAppState(StateActive);
}
