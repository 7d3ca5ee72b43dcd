#pragma once
// COptionsPage: what the four pages of the options sheet share: a change in any of their edits,
// lists or check boxes marks the page modified (Apply becomes available), once the page has been
// filled.

#include "fw/CPropertyPage.h"

class COptionsPage : public CPropertyPage {
public:
    explicit COptionsPage(UINT templateId) : CPropertyPage(templateId) {}

protected:
    // Call at the end of OnInitDialog: the page is filled, what changes from now on was done by
    // the user.
    void FinishFilling();
    void EnableControls(const int* ids, int count, bool enabled);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool m_filled = false;
};
