#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Quorin need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
    build-essential
    cmake
    make
    pkg-config
    clang
    libclang-rt-14-dev
    qt6-base-dev
    qt6-base-dev-tools
    qt6-tools-dev
    qt6-tools-dev-tools
    qt6-l10n-tools
    qt6-translations-l10n
    qt6-5compat-dev
    libqt6opengl6-dev
    libqt6svg6
    qt6-qpa-plugins
    libqscintilla2-qt6-dev
    libssl-dev
    openssl
    libgl-dev
    libxkbcommon-dev
    fonts-font-awesome
    fonts-dejavu-core
    fonts-wqy-microhei
    tzdata
    iproute2
    util-linux
    python3
    xvfb
    xauth
    xdotool
    x11-utils
    xxd
    curl
    stress-ng
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
