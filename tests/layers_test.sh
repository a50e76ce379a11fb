#!/bin/sh
# The layer check on small made-up trees: each include against the written order fails it,
# each one with the order passes.
set -eu
check="$(cd "$(dirname "$0")/.." && pwd)/scripts/check-layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
# expect PASS|FAIL folder included-folder
expect() {
    rm -rf "$tmp/src" && mkdir -p "$tmp/src/$2" "$tmp/src/$3"
    printf '#include "%s/x.h"\n' "$3" >"$tmp/src/$2/a.cpp"
    if sh "$check" "$tmp/src" >/dev/null; then got=PASS; else got=FAIL; fi
    if [ "$got" != "$1" ]; then echo "$2 including $3: expected $1, got $got"; fails=1; fi
}
expect PASS info observations
expect PASS observations alerts
expect PASS alerts views
expect PASS views core
expect PASS shell info
expect FAIL observations info
expect FAIL alerts info
expect FAIL alerts observations
expect FAIL alerts pictures
expect FAIL pictures alerts
expect FAIL views info
expect FAIL core art
expect FAIL platform core
expect FAIL info displays
exit $fails
