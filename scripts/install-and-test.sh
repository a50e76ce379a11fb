#!/usr/bin/env bash
# Installs what the tests need from Debian's packages, builds everything and runs every test.
source "$(dirname "$0")/common.sh"
# shellcheck disable=SC2086
install_packages $TEST_PACKAGES
build
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 300
