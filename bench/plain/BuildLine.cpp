// Prints the build line of this build folder (the flags every program in it was compiled with), for
// the scripted benches and for bench/run.sh, which refuses to run an unoptimised bench.
#include "bench/BuildLine.h"

int main()
{
    bench::PrintBuildLine();
    return bench::kOptimised ? 0 : 1;
}
