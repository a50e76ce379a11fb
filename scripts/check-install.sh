#!/bin/sh
# Installs the built program into a temporary prefix and checks that the desktop entry,
# its icon, the help document and the shipped files land where the desktop and the
# program look for them.
set -eu
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
for f in bin/nubicast share/applications/nubicast.desktop \
         share/icons/hicolor/48x48/apps/nubicast.png share/icons/hicolor/128x128/apps/nubicast.png \
         share/nubicast/nubicast.rtf share/nubicast/States_Cities.ovd; do
    [ -f "$prefix/$f" ] || { echo "missing: $f"; fail=1; }
done
entry="$prefix/share/applications/nubicast.desktop"
for line in "Type=Application" "Exec=nubicast" "Icon=nubicast" "Name=Nubicast"; do
    grep -qx "$line" "$entry" || { echo "desktop entry lacks: $line"; fail=1; }
done
exit $fail
