#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need (only those missing),
# then configures and builds into ./build. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-multimedia-dev libqt6sql6-sqlite libsqlite3-dev libicu-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-plugins-bad timgm6mb-soundfont
    qt6-translations-l10n
    xvfb xauth xdotool x11-utils openbox imagemagick espeak-ng sox sqlite3 trayer libxcb1-dev libxcb-screensaver0-dev
    python3
    fonts-wqy-microhei fonts-wqy-zenhei fonts-arphic-ukai fonts-arphic-uming
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# CI builds with warnings as errors; a compiler cache, where one is installed, only saves time.
[ "${CI:-}" = true ] && options+=(-DQM_WERROR=ON)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build "${options[@]}" >/dev/null
cmake --build build -j"$jobs"
