#!/bin/sh
# Lists the uses of the faulting number conversions (vb::CInt, vb::CLng, vb::Int16) and of
# casts of a leading number (int(vb::Val(...))) in files that were not checked for them.
# Each file below was read: its uses either cannot fail on any text, or run under a fault
# handler that gives its window or pass the result it promises for unreadable input.
# A new file with such a use fails here until it is checked the same way and listed.
set -eu
src="$(cd "$(dirname "$0")/../src" && pwd)"
checked="
platform/legacy_text.cpp
platform/legacy_text.h
observations/formatters.h
observations/formatters.cpp
observations/report_parser.cpp
shell/orva_settings.cpp
shell/options_window_watch_list.cpp
shell/options_window_lifecycle.cpp
shell/main_window_height.cpp
displays/digital_composer.cpp
displays/icon_defs.cpp
alerts/alert_mail.cpp
alerts/web_mail.cpp
"
pattern='\b(CInt|CLng|Int16)\(|\b(int|long|short|int16_t|int32_t|int64_t|qint64|qsizetype)\(vb::Val|\((int|long|long long|short|int16_t|int32_t)\) *vb::Val'
bad=0
for file in $(cd "$src" && grep -rlE "$pattern" --include='*.cpp' --include='*.h' . | sed 's#^\./##' | sort); do
    case "$checked" in
    *"
$file
"*) ;;
    *)
        grep -nE "$pattern" "$src/$file" | sed "s#^#$file:#"
        bad=1
        ;;
    esac
done
exit $bad
