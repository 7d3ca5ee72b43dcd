// The player's simulated desktop, shared with the player's own tests.
#include "tests/player/FakeDesktop.cpp"
