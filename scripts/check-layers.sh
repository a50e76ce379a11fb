#!/bin/sh
# Checks that includes run one way, downward, in the order src/README.md writes: a folder may
# include its own headers and those of folders beneath it, never those of a folder above it
# nor of another folder on its own step. Prints each offence.
set -eu
src="$(cd "${1:-$(dirname "$0")/../src}" && pwd)"
rank() {
    case "$1" in
    platform) echo 0 ;; core | art) echo 1 ;; views) echo 2 ;;
    alerts | pictures) echo 3 ;; observations) echo 4 ;; info) echo 5 ;;
    displays) echo 6 ;; shell) echo 7 ;; *) echo 8 ;;
    esac
}
bad=0
for dir in "$src"/*/; do
    folder=$(basename "$dir")
    mine=$(rank "$folder")
    for hit in $(grep -ho '#include "[a-z_]*/' "$dir"*.h "$dir"*.cpp 2>/dev/null | sed 's/#include "//; s#/##' | sort -u); do
        theirs=$(rank "$hit")
        if [ "$hit" != "$folder" ] && [ "$theirs" -ge "$mine" ]; then
            grep -n "#include \"$hit/" "$dir"*.h "$dir"*.cpp 2>/dev/null | sed 's#^'"$src"'/##'
            bad=1
        fi
    done
done
exit $bad
