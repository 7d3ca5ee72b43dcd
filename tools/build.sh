#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with the mingw-w64 cross compiler; with
# arguments, only the targets they name (tools/build.sh ORBKeys HOOKDLL builds the program alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}

# One compiler cache for every checkout: paths inside the tree are hashed relative to it.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
    # The compiles use a precompiled header made moments before in the same build: ccache takes
    # them only when it does not insist on older header files and ignores the header's macros.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# A first configure that failed half-way can leave the build type's flags empty in the cache, and
# every later configure keeps them: the programs then build without optimisation. Start afresh.
cache="$build/CMakeCache.txt"
if [ -f "$cache" ]; then
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
    if [ -n "$type" ] && grep -q "^CMAKE_CXX_FLAGS_${type^^}:[A-Z]*=\s*$" "$cache"; then
        echo "The cached compiler flags of $type are empty: configuring $build afresh."
        rm -rf "$cache" "$build/CMakeFiles" "$build/build.ninja"
    fi
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE="${ORB_BUILD_TYPE:-Release}"
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" "${targets[@]}" -- -j"${ORB_JOBS:-$(nproc)}"
