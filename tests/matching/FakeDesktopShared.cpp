// The player's simulated desktop, shared so that the matcher's hits are seen as the keys they send.
#include "tests/player/FakeDesktop.cpp"
