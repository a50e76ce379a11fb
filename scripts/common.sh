# Shared by the set-up scripts: installs Debian packages that are missing, and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${NUBICAST_BUILD:-$ROOT/build}"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

RUN_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev gstreamer1.0-plugins-good fonts-dejavu-core"
TEST_PACKAGES="$RUN_PACKAGES libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth x11-utils trayer imagemagick dovecot-core dovecot-pop3d python3-aiosmtpd"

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
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD" -j "$(nproc)"
}
