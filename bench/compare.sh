#!/usr/bin/env bash
# Measures the working tree against a base commit, side by side.
#
#   bench/compare.sh BASE [bench ...]     (default: MatcherBench GestureBench DocumentBench
#                                          SchedulerBench PlaybackBench)
#
# Builds the named benchmarks of BASE (a worktree of its own) and of the working tree (uncommitted
# changes included), each in a build folder of its own, optimised and without the tests; runs them
# alternately (the first of each pair changes every round) in one Wine prefix on one display for
# ORB_COMPARE_ROUNDS rounds (3); prints every figure that differs as the medians of both and their
# ratio. The benches here are the programs of bench/*.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
    sed -n '4,12p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
base=$(git -C "$root" rev-parse --verify "$1^{commit}")
shift
benches=("$@")
[ ${#benches[@]} -gt 0 ] || benches=(MatcherBench GestureBench DocumentBench SchedulerBench PlaybackBench)
rounds=${ORB_COMPARE_ROUNDS:-3}
for b in "${benches[@]}"; do
    [ -f "$root/bench/$b.cpp" ] || { echo "No benchmark program named $b (bench/*.cpp)" >&2; exit 2; }
done

"$root/tools/setup.sh"
work=${ORB_COMPARE_DIR:-/tmp/orb-compare-$(id -u)}
mkdir -p "$work"
base_src="$work/src-${base:0:12}"
if [ ! -d "$base_src" ]; then
    git -C "$root" worktree add --detach "$base_src" "$base" >/dev/null
fi

release_flags="-O2 -DNDEBUG"

# Configures and builds the benches of a source tree into a folder of its own.
build_benches() {
    local src=$1 out=$2 targets=() t
    local launcher=()
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1
        export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    # Both sides with the optimisation the program ships with: an older tree's Release may mean -O3,
    # and the figures would then compare compilers' flags rather than code.
    cmake -S "$src" -B "$out" -G Ninja "${launcher[@]}" -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$release_flags" -DCMAKE_CXX_FLAGS_RELEASE="$release_flags" >/dev/null
    if grep -q '^CMAKE_CXX_FLAGS_RELEASE:[A-Z]*=\s*$' "$out/CMakeCache.txt"; then
        echo "The build folder $out has no optimisation flags; remove it and run again." >&2
        exit 3
    fi
    for t in "${benches[@]}" HOOKDLL BenchBuildLine; do
        ninja -C "$out" -t query "$t" >/dev/null 2>&1 && targets+=("$t")
    done
    cmake --build "$out" --target "${targets[@]}" -- -j"${ORB_JOBS:-$(nproc)}" >/dev/null
}

echo "Building the benches of ${base:0:12} and of the working tree..."
# The build folders sit inside their trees, as build/ does: the compiler cache then hits across them.
base_build="$base_src/build-bench"
work_build="$root/build-bench"
build_benches "$base_src" "$base_build"
build_benches "$root" "$work_build"

. "$root/tools/wineenv.sh"
orb_wine_session compare

# The outputs stay for a second look: bench/compare.py FOLDER ROUNDS BENCH... prints them again.
outputs="$work/outputs"
rm -rf "$outputs"
mkdir -p "$outputs"
run_one() {   # side bench round
    local folder=$work_build
    [ "$1" = base ] && folder=$base_build
    "$ORB_WINE" "$folder/bin/$2.exe" 2>/dev/null | tr -d '\r' >"$outputs/$2.$1.$3.out" || true
}
for ((r = 1; r <= rounds; r++)); do
    for b in "${benches[@]}"; do
        echo "round $r of $rounds: $b" >&2
        if (( r % 2 )); then run_one base "$b" "$r"; run_one work "$b" "$r"
        else run_one work "$b" "$r"; run_one base "$b" "$r"; fi
    done
done
echo "base ${base:0:12}, work = the working tree of $(git -C "$root" rev-parse --short HEAD); $rounds rounds; $(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/load /')"
python3 "$root/bench/compare.py" "$outputs" "$rounds" "${benches[@]}"
