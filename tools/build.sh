#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with the mingw-w64 cross compiler.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE="${ORB_BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$build" -- -j"${ORB_JOBS:-$(nproc)}"
