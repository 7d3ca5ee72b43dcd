/*
 * Forwards calls from lower layers to whatever functions g_mainFrame holds, and keeps the
 * application state usable before a frame exists.
 */
#include "platform/MainFrameLink.h"

#include "platform/AppState.h"

namespace {

void NoDocumentsChange()
{
}

} // namespace

CString g_lastDirectory;
int g_startedByDde = 0;

MainFrameLink g_mainFrame = {nullptr, StoreAppState, NoDocumentsChange, nullptr};

void ResetMainFrameLink()
{
    g_mainFrame = {nullptr, StoreAppState, NoDocumentsChange, nullptr};
}

void StoreAppState(int state)
{
    g_appState = state;
}

int CurrentAppState()
{
    return g_appState;
}

void ChangeAppState(int state)
{
    // Called without a null test, unlike the other links, so setAppState must be filled in
    // whenever the link is set; StoreAppState is the stand-by value.
    g_mainFrame.setAppState(state);
}

void SaveListColumnLayout()
{
    if (g_mainFrame.saveColumnLayout)
        g_mainFrame.saveColumnLayout();
}

void ShowStatusText(const CString& text)
{
    if (g_mainFrame.showStatusText)
        g_mainFrame.showStatusText(text);
}

void DocumentsChanged()
{
    // Tests set the link as a whole and may leave this out.
    if (g_mainFrame.documentsChanged)
        g_mainFrame.documentsChanged();
}
