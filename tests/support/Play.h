#pragma once
// Plays a macro through the player as the given item (its macro and repeat count set first) and
// returns what the simulated desktop typed, key tags as FakeDesktop::Typed writes them.
#include "tests/support/FakeDesktop.h"

#include <string>

class CItem;

std::string Play(FakeDesktop& desktop, CItem& item, const std::string& macro, int repeat = 1);
