/*
 * Plays a macro on the caller's item, which keeps the new macro and repeat count afterwards.
 */
#include "tests/support/Play.h"

#include "engine/MacroPlayer.h"
#include "model/Item.h"

std::string Play(FakeDesktop& desktop, CItem& item, const std::string& macro, int repeat)
{
    item.m_macro = macro.c_str();
    item.m_repeatCount = repeat;
    PlayMacro(&item, 0, nullptr);
    return desktop.Typed();
}
