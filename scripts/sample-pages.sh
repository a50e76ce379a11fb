#!/usr/bin/env bash
# Shows the program at work on the bundled sample pages, with no real weather site: starts
# the test fixture server over the end-to-end test's pages, seeds a private settings and
# program folder in a temporary folder (ten places, updated through the program's own proxy
# option pointed at that server), and starts the program there. Your own settings are not
# touched. Needs a desktop with a system tray; the server and the folder go when the
# program ends.
source "$(dirname "$0")/common.sh"
require_display
# shellcheck disable=SC2086
install_packages $RUN_PACKAGES libgtest-dev
# The fixture server and the seeding live with the tests.
as_caller cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUBICAST_TESTS=ON >/dev/null
as_caller cmake --build "$BUILD" -j "$(nproc)" --target nubicast fixture_server update_e2e_test

WORK="$(as_caller mktemp -d)"
SERVER=""
cleanup() {
    exec 3>&- 2>/dev/null || true # the server ends when its input closes
    [ -n "$SERVER" ] && wait "$SERVER" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

as_caller mkfifo "$WORK/server.in"
as_caller "$BUILD/bin/fixture_server" "$ROOT/tests/e2e/data/update.map" <"$WORK/server.in" >"$WORK/server.port" &
SERVER=$!
exec 3>"$WORK/server.in"
for _ in $(seq 100); do [ -s "$WORK/server.port" ] && break; sleep 0.05; done
PORT="$(head -n1 "$WORK/server.port")"
[ -n "$PORT" ] || { echo "The fixture server did not start." >&2; exit 1; }
as_caller "$BUILD/bin/update_e2e_test" --seed "$WORK" "$PORT" "$@"

echo "Sample pages served on 127.0.0.1:$PORT; settings and program folder in $WORK"
as_caller env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
    XDG_RUNTIME_DIR="$WORK/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: "$BUILD/bin/nubicast"
