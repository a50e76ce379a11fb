#!/bin/sh
# Builds the report-parser fuzz target with clang (libFuzzer) in build-fuzz/ and runs it.
#
#   scripts/run-fuzz.sh                 the test run (ctest parser_fuzz): every file of
#                                       fuzz/corpus/parser once, then a fixed number of runs
#                                       from a fixed seed into an empty scratch corpus, so
#                                       every run gives the same result (about 40 s).
#   scripts/run-fuzz.sh --random SECS   a search with a random seed for SECS seconds.
#
# Exits non-zero on any finding (crash, failed property, sanitizer report, leak, time-out)
# and names the input file that shows it. Every such input is added to fuzz/corpus/parser as
# regress-<what it shows>, with a unit test and the fix, so the test run keeps checking it.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seeds="$root/fuzz/corpus/parser"
fixed_seed=1
fixed_runs=30000

mode=fixed
seconds=0
case "${1:-}" in
"") ;;
--random)
    mode=random
    seconds="${2:?--random needs a number of seconds}"
    ;;
*)
    echo "usage: $0 [--random SECONDS]" >&2
    exit 2
    ;;
esac

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DNUBICAST_FUZZ=ON \
    -DNUBICAST_TESTS=OFF -DNUBICAST_BENCH=OFF >/dev/null
ninja -C "$build" parser_fuzz

export QT_QPA_PLATFORM=offscreen
# Qt's hash seed would otherwise change from run to run.
export QT_HASH_SEED=0
fuzzer="$build/bin/parser_fuzz"
findings="$build/findings"
mkdir -p "$findings"
stamp="$build/findings/.started"
touch "$stamp"

# Names the input behind a finding and what to do with it.
report() {
    echo "parser_fuzz: FINDING (seed $1)."
    find "$findings" -type f -newer "$stamp" ! -name '.*' -exec echo "  input: {}" \;
    echo "  Add the input to fuzz/corpus/parser as regress-<what it shows>, with a unit test"
    echo "  and the fix. Replay it with: $fuzzer <input>"
}

common="-timeout=5 -rss_limit_mb=2048 -artifact_prefix=$findings/"

if [ "$mode" = fixed ]; then
    # 1. Every committed input once, each a regression case, each from a fresh start.
    for input in "$seeds"/*; do
        # shellcheck disable=SC2086
        if ! "$fuzzer" $common "$input" >"$build/replay.log" 2>&1; then
            cat "$build/replay.log"
            echo "parser_fuzz: FINDING in the committed corpus: $input"
            exit 1
        fi
    done
    echo "parser_fuzz: every committed input passes"
    # 2. A bounded search that depends on nothing but the committed corpus: an empty scratch
    # corpus, a fixed seed and number of runs, no reload of the corpus folders while running,
    # and no comparison operands (they hold heap addresses, which differ between runs) as
    # mutation material.
    scratch="$build/corpus-parser"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    # shellcheck disable=SC2086
    if ! "$fuzzer" $common -seed="$fixed_seed" -runs="$fixed_runs" -use_cmp=0 -reload=0 \
        "$scratch" "$seeds"; then
        report "$fixed_seed"
        exit 1
    fi
    exit 0
fi

# The random search: a fresh scratch corpus grown from the committed one.
seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
[ "$seed" -ne 0 ] || seed=1 # 0 would let the fuzzer pick one
scratch="$build/corpus-random"
rm -rf "$scratch"
mkdir -p "$scratch"
echo "parser_fuzz: random seed $seed, $seconds s"
# The sanitizer's default quarantine of freed memory, with the allocator's caches, takes the
# process toward 1 GB within ten minutes; a smaller one keeps long searches clear of the
# memory limit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
# shellcheck disable=SC2086
if ! "$fuzzer" $common -seed="$seed" -max_total_time="$seconds" "$scratch" "$seeds"; then
    report "$seed"
    exit 1
fi
echo "parser_fuzz: nothing found (seed $seed)"
