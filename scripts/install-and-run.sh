#!/usr/bin/env bash
# Installs what the program needs from Debian's packages, builds it and starts it.
source "$(dirname "$0")/common.sh"
require_display
# shellcheck disable=SC2086
install_packages $RUN_PACKAGES
build -DNUBICAST_TESTS=OFF -DNUBICAST_BENCH=OFF
exec "${CALLER[@]}" "$BUILD/bin/nubicast" "$@"
