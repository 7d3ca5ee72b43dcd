#!/usr/bin/env bash
# Turns the SAMPLE lines a benchmark prints under ORB_BENCH_SAMPLE=1 (bench/Sampler.h) into
# function names:  bench/resolve-samples.sh build/bin/DocumentBench.exe < output
set -euo pipefail
exe=$1
base=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/^ImageBase/ {print $2}')
tr -d "\r" | while read -r tag inclusive leaf module offset; do
    if [ "$tag" != SAMPLE ]; then
        echo "$tag $inclusive $leaf $module $offset"
        continue
    fi
    if [ "$module" = self ]; then
        name=$(x86_64-w64-mingw32-addr2line -f -C -e "$exe" "$(printf '0x%x' $((0x$base + offset)))" | head -1)
    else
        name="$module+$offset"
    fi
    printf '%7s %7s  %s\n' "$inclusive" "$leaf" "${name:0:150}"
done
