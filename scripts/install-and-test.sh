#!/usr/bin/env bash
# Installs what the tests need from Debian's packages, builds everything and runs every test.
source "$(dirname "$0")/common.sh"
# The mail tests start Dovecot as root: the build and the tests run as root, also through sudo.
CALLER=()
# shellcheck disable=SC2086
install_packages $TEST_PACKAGES
# Tests and benchmarks on, whatever an earlier run command left in the build folder's cache.
build -DNUBICAST_TESTS=ON -DNUBICAST_BENCH=ON
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
cd "$BUILD"
# A run in which no test was found is a failure, not a pass.
ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 300
