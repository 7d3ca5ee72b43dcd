#pragma once
// CInsertSyntaxBar: the "Insert Syntax" docking bar of the main window. Its command catalogue
// is added with the macro-command front ends; until then it is an empty docked panel.

#include "kit/CDockingBar.h"
#include "res/resource.h"

class CInsertSyntaxBar : public CDockingBar {
public:
    static constexpr UINT kBarId = IDW_INSERT_SYNTAX_BAR;
};
