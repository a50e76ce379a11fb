# Shared by the set-up scripts: installs Debian packages that are missing, and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${NUBICAST_BUILD:-$ROOT/build}"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

# Started through sudo, the packages are installed as root, but the build and the program
# run as the user who called sudo (runuser sets their HOME), so the build folder and the
# program's settings are theirs. Run as root without sudo (as CI does), everything runs as
# root.
CALLER=()
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    CALLER=(runuser -u "$SUDO_USER" --)
fi
as_caller() {
    "${CALLER[@]}" "$@"
}

RUN_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev gstreamer1.0-plugins-good fonts-dejavu-core"
TEST_PACKAGES="$RUN_PACKAGES libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth x11-utils trayer imagemagick dovecot-core dovecot-pop3d python3-aiosmtpd"

# The program's windows need a display. Without one, stop at once, before minutes of
# installing and building end in Qt's abort. A platform that needs no display
# (QT_QPA_PLATFORM=offscreen, vnc, ...) is the user's choice and is let through.
require_display() {
    case "${QT_QPA_PLATFORM:-}" in
    "" | xcb* | wayland*) ;;
    *) return 0 ;;
    esac
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): run this in a graphical session, or under xvfb-run for a virtual one." >&2
        exit 1
    fi
    if ! display_answers; then
        echo "No display answers at ${DISPLAY:+DISPLAY=$DISPLAY }${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY }(a session that has ended?): run this in a graphical session, or under xvfb-run for a virtual one." >&2
        exit 1
    fi
}

# True when the Wayland socket or the X server named by the environment is there: a local X
# display by its socket, a remote one (such as a forwarded one) by its port.
display_answers() {
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        local runtime="${XDG_RUNTIME_DIR:-/run/user/${SUDO_UID:-$(id -u)}}" socket="$WAYLAND_DISPLAY"
        case "$socket" in /*) ;; *) socket="$runtime/$socket" ;; esac
        [ -S "$socket" ] && return 0
    fi
    if [ -n "${DISPLAY:-}" ]; then
        local host="${DISPLAY%:*}" number="${DISPLAY##*:}"
        number="${number%%.*}"
        case "$number" in '' | *[!0-9]*) return 0 ;; esac # a form we do not know: let Qt decide
        case "$host" in
        "" | unix) [ -S "/tmp/.X11-unix/X$number" ] && return 0 ;;
        *) timeout 3 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null && return 0 ;;
        esac
    fi
    return 1
}

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

build() {
    if [ -e "$BUILD" ] && ! as_caller test -w "$BUILD"; then
        echo "The build folder $BUILD is not writable by $(as_caller id -un) (left by a run as root?): remove it or give it back to that user." >&2
        exit 1
    fi
    as_caller cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    as_caller cmake --build "$BUILD" -j "$(nproc)"
}
