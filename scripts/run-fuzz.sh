#!/bin/sh
# Builds the report-parser fuzz target with clang and runs it for a bounded time in seconds
# (default 60). Exits non-zero on any finding (crash, sanitizer report, leak, time-out).
set -eu
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DNUBICAST_FUZZ=ON \
    -DNUBICAST_TESTS=OFF -DNUBICAST_BENCH=OFF >/dev/null
ninja -C "$build" parser_fuzz

# New inputs go to a scratch corpus; the seeds in the source tree stay as they are.
corpus="$build/corpus-parser"
mkdir -p "$corpus"
export QT_QPA_PLATFORM=offscreen
"$build/bin/parser_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$build/" "$corpus" "$root/fuzz/corpus/parser"
