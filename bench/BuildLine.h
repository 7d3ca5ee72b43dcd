// The first line every bench prints: how it was built. An unoptimised build prints figures 3-20x
// worse than the same code optimised, so a figure must never appear without this line above it.
#pragma once

#include <cstdio>

#ifndef ORB_BUILD_TYPE
#define ORB_BUILD_TYPE "unknown"
#endif

namespace bench {

constexpr bool kOptimised =
#ifdef __OPTIMIZE__
    true;
#else
    false;
#endif

constexpr bool kAssertsOff =
#ifdef NDEBUG
    true;
#else
    false;
#endif

inline void PrintBuildLine()
{
    std::printf("build: %s, %s, %s\n", ORB_BUILD_TYPE, kOptimised ? "optimised" : "NOT optimised",
                kAssertsOff ? "NDEBUG" : "asserts on");
    std::fflush(stdout);
}

} // namespace bench
