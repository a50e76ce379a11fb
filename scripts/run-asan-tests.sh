#!/bin/sh
# Builds the test programs with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the close-during-wait tests: windows closed, minimised or asked again
# while the fixture server holds their transfer. Exits non-zero on a failed test or on any
# sanitizer report. Usage: scripts/run-asan-tests.sh [extra gtest filter patterns]
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
jobs="${NUBICAST_JOBS:-4}"

launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUBICAST_TESTS=ON -DNUBICAST_BENCH=OFF -DNUBICAST_FUZZ=OFF $launcher \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    >/dev/null
cmake --build "$build" -j "$jobs" --target test_info test_pictures test_shell

# The tests of waits that are closed, and the older close tests of the storm and buoy
# windows.
filter="*DuringWait*:StormWindow.Closing*:BuoyWindow.Closing*${1:+:$1}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=offscreen \
    DBUS_SESSION_BUS_ADDRESS=disabled:
# Qt and the font libraries keep their caches until the process ends: leaks are not what
# these tests look for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for program in test_info test_pictures test_shell; do
    echo "== $program"
    "$build/bin/$program" --gtest_filter="$filter" --gtest_brief=1 || status=1
done
exit $status
