#!/usr/bin/env bash
# Measures the running program with public tools, against the fixture server and the ten
# places of the end-to-end test, on a private X server with a tray host:
#  - resident memory (VmRSS in /proc/PID/status) after the first update and after the idle
#    minute, and the peak of the whole run (/usr/bin/time -v);
#  - idle CPU between updates (utime + stime in /proc/PID/stat over IDLE_SECONDS) with the
#    small windows hidden (main window shown), with the Mini-Weather window shown and with
#    the Digital-Weather window shown;
#  - the same idle CPU of a bare window repainting one small picture at the program's
#    animation pace (bin/idle_floor): what the machine charges any window animated at that
#    pace, so the program's own share can be told from the machine's;
# then the in-process benchmark: one full update, the refresh pass alone, and the memory
# after 10 and after 1,000 updates.
# Usage: bench/run-program-bench.sh [BUILD_DIR]    (IDLE_SECONDS=60 by default)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
IDLE="${IDLE_SECONDS:-60}"
TICKS="$(getconf CLK_TCK)"
WORK="$(mktemp -d)"
PIDS=()

cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

for tool in Xvfb trayer xwininfo /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

# The fixture server, kept running while its input stays open.
mkfifo "$WORK/server.in"
"$BUILD/bin/fixture_server" "$ROOT/tests/e2e/data/update.map" "$WORK/requests.txt" \
    <"$WORK/server.in" >"$WORK/server.port" &
PIDS+=($!)
exec 3>"$WORK/server.in"
for _ in $(seq 100); do [ -s "$WORK/server.port" ] && break; sleep 0.05; done
PORT="$(head -n1 "$WORK/server.port")"

# An X server and a tray host (without a tray the program waits on a message box).
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$WORK/display" 2>/dev/null &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$WORK/display")"
trayer --edge bottom --widthtype pixel --width 200 --height 24 >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do xwininfo -root -tree 2>/dev/null | grep -q '"panel"' && break; sleep 0.05; done

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Sets the start mode in the settings file: hidden (the main window), mini or digital.
start_mode() {
    local file="$1" mode="$2" min=False all=True dig=False
    case "$mode" in
    mini) min=True all=False ;;
    digital) dig=True all=False ;;
    esac
    # After "[PARAMETERS]": Visual, Sound, AOT, Alternate, MinWeat, AllWeat, DigWeat.
    awk -v min="$min" -v all="$all" -v dig="$dig" 'BEGIN { ORS = "\r\n" }
        { sub(/\r$/, "") }
        /^\[PARAMETERS\]$/ { p = NR }
        p && NR == p + 5 { $0 = min } p && NR == p + 6 { $0 = all } p && NR == p + 7 { $0 = dig }
        { print }' "$file" >"$file.new" && mv "$file.new" "$file"
}

measure() {
    local mode="$1" root="$WORK/$1"
    "$BUILD/bin/update_e2e_test" --seed "$root" "$PORT"
    start_mode "$root/data/nubicast/Orva.ini" "$mode"
    env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
        XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=disabled: NUBICAST_DUMP_GRID="$root/grid.txt" \
        /usr/bin/time -v -o "$root/time.txt" "$BUILD/bin/nubicast" 2>/dev/null &
    local timer=$! pid=""
    PIDS+=("$timer")
    for _ in $(seq 100); do pid="$(pgrep -P "$timer" || true)"; [ -n "$pid" ] && break; sleep 0.05; done
    for _ in $(seq 300); do [ -s "$root/grid.txt" ] && break; sleep 0.1; done
    [ -s "$root/grid.txt" ] || { echo "$mode: no update within 30 s" >&2; return 1; }
    sleep 5 # the update's last events settle
    local rss_first t0 t1 rss_idle
    rss_first="$(rss_kb "$pid")"
    t0="$(cpu_ticks "$pid")"
    sleep "$IDLE"
    t1="$(cpu_ticks "$pid")"
    rss_idle="$(rss_kb "$pid")"
    kill -TERM "$pid"
    wait "$timer" 2>/dev/null || true
    local peak
    peak="$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$root/time.txt")"
    awk -v m="$mode" -v a="$rss_first" -v b="$rss_idle" -v p="$peak" -v d="$((t1 - t0))" \
        -v hz="$TICKS" -v s="$IDLE" 'BEGIN {
        printf "%-8s RSS after first update %6d kB, after idle %6d kB, peak %6d kB; idle CPU %.3f%% of one core over %d s\n",
            m, a, b, p, 100 * d / hz / s, s }'
}

echo "== the running program (idle measured over $IDLE s)"
for mode in hidden mini digital; do measure "$mode"; done

# The bare animated window under the same X server and tray host.
floor() {
    env -i PATH="$PATH" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$WORK" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$BUILD/bin/idle_floor" 2>/dev/null &
    local pid=$!
    PIDS+=("$pid")
    sleep 5
    local t0 t1
    t0="$(cpu_ticks "$pid")"
    sleep "$IDLE"
    t1="$(cpu_ticks "$pid")"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v d="$((t1 - t0))" -v hz="$TICKS" -v s="$IDLE" 'BEGIN {
        printf "floor    a bare window animated at the same pace: idle CPU %.3f%% of one core over %d s\n",
            100 * d / hz / s, s }'
}
floor

echo "== in process: one full update, the refresh pass alone, memory over 1,000 updates"
"$BUILD/bin/update_bench" --benchmark_counters_tabular=true 2>/dev/null | sed -n '/^Benchmark\|^BM_\|^---/p'
