#!/bin/sh
# Checks that includes run one way, downward: a folder may include its own headers and
# those of folders beneath it, never those of a folder above it. Prints each offence.
set -eu
src="$(cd "$(dirname "$0")/../src" && pwd)"
rank() {
    case "$1" in
    platform) echo 0 ;; core | art) echo 1 ;;
    observations | alerts | info | pictures) echo 2 ;;
    displays) echo 3 ;; shell) echo 4 ;; *) echo 5 ;;
    esac
}
bad=0
for dir in "$src"/*/; do
    folder=$(basename "$dir")
    mine=$(rank "$folder")
    for hit in $(grep -ho '#include "[a-z_]*/' "$dir"*.h "$dir"*.cpp 2>/dev/null | sed 's/#include "//; s#/##' | sort -u); do
        if [ "$(rank "$hit")" -gt "$mine" ]; then
            grep -n "#include \"$hit/" "$dir"*.h "$dir"*.cpp | sed 's#^'"$src"'/##'
            bad=1
        fi
    done
done
exit $bad
