#pragma once
// CCmdTarget: an object that takes commands (menu, toolbar and accelerator ids).
//
// Each target answers for its own commands in OnCmdMsg. RouteCommand carries a command along
// the chain: the main frame asks the active child frame, which asks its active view, the view's
// document and then its own OnCmdMsg; then the main frame's own OnCmdMsg and finally the
// application object. The first target that knows the id handles it. Windows route every
// WM_COMMAND this way, so a derived class only overrides OnCmdMsg.
//
// Both serve two purposes: with a null CCmdUI it carries the command out; with a CCmdUI it
// only lets the target set the command's enabled, checked and text state (menus before they
// open, toolbar buttons when the program is idle).
//
// A target usually answers from a static table of its commands:
//     const CommandEntry<CMainFrame> kCommands[] = {
//         {.first = 460, .onCommand = &CMainFrame::OnHideShow, .onUpdate = &CMainFrame::OnUpdateHideShow},
//         {.first = 1801, .last = 1900, .onRange = &CMainFrame::OnWindowList},
//     };
//     BOOL CMainFrame::OnCmdMsg(UINT id, CCmdUI* ui)
//     {
//         return DispatchCommand(this, kCommands, id, ui);
//     }

#include "fw/CCmdUI.h"
#include "fw/CObject.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // This target's own commands: TRUE when it handled the command or its update.
    virtual BOOL OnCmdMsg(UINT id, CCmdUI* ui);
    // This target and those it passes commands on to, in routing order.
    virtual BOOL RouteCommand(UINT id, CCmdUI* ui) { return OnCmdMsg(id, ui); }
};

template <class T>
struct CommandEntry {
    UINT first = 0;
    UINT last = 0;                               // 0: the single id `first`
    void (T::*onCommand)() = nullptr;
    void (T::*onUpdate)(CCmdUI*) = nullptr;
    void (T::*onRange)(UINT id) = nullptr;       // a handler that needs to know which id came
};

template <class T, size_t N>
BOOL DispatchCommand(T* target, const CommandEntry<T> (&table)[N], UINT id, CCmdUI* ui)
{
    for (const CommandEntry<T>& e : table) {
        UINT last = e.last ? e.last : e.first;
        if (id < e.first || id > last)
            continue;
        if (ui && ui->m_probeOnly) {
            if (e.onCommand || e.onRange)
                return TRUE;
            continue;
        }
        if (ui) {
            if (!e.onUpdate)
                continue;
            (target->*e.onUpdate)(ui);
            return TRUE;
        }
        if (e.onCommand) {
            (target->*e.onCommand)();
            return TRUE;
        }
        if (e.onRange) {
            (target->*e.onRange)(id);
            return TRUE;
        }
    }
    return FALSE;
}
