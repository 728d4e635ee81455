#!/usr/bin/env bash
# Installs whatever the game needs and this Debian 12 system lacks; with --tests, what working on it needs too.
set -euo pipefail

packages=(
    # Building
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    # The window, its text, sound, video, web view and credentials
    qt6-base-dev qt6-qpa-plugins libgl-dev libxcb-cursor0 libxkbcommon-x11-0 xdg-utils
    fontconfig fonts-dejavu-core fonts-noto-color-emoji
    qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    qt6-webengine-dev libqt6webenginecore6-bin qtkeychain-qt6-dev
    # JSON, the case of letters, zip, physics and the demo server's HTTP
    nlohmann-json3-dev libicu-dev libzip-dev libbox2d-dev libcpp-httplib-dev
    # The art
    librsvg2-bin
    # Every preset configures the tests
    libgtest-dev
)
if [[ ${1:-} == --tests ]]; then
    packages+=(clang-16 libclang-rt-16-dev llvm-16 clang-tidy-16 clang-format libgmock-dev openssl xvfb xauth xdotool)
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
        missing+=("$package")
done

# These often come from a version manager, which serves as well as the package.
command -v python3 >/dev/null || missing+=(python3)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

((${#missing[@]} > 0)) || exit 0

fail() {
    echo "$1 Please install: ${missing[*]}" >&2
    exit 1
}

command -v apt-get >/dev/null || fail "The set-up is automatic only on Debian."
asRoot=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Packages are missing, and there is no sudo to install them with."
    asRoot=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
# Lists that cannot all be refreshed may still hold what is needed.
"${asRoot[@]}" apt-get update -qq >&2 || true
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=120 install --yes --no-install-recommends "${missing[@]}" >&2
