#pragma once
// CCreateContext: what a new frame needs to make its views for a document.

#include "fw/CObject.h"

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// The id of a frame's first view window (further panes of a splitter count on from it).
constexpr UINT kFirstPaneId = 0xE900;
