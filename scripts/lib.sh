# Shared by scripts/run and scripts/test: install what is missing, configure, build.
# shellcheck shell=bash

ORVANTA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build, the program and its tests need.
ORVANTA_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libsimpleini-dev libfontconfig-dev libxcb1-dev
    fonts-dejavu-core
    xvfb xauth xdotool x11-apps imagemagick trayer xdg-utils
    fp-utils desktop-file-utils appstream
    x11-utils openbox chromium python3
)

# What the sanitizer and fuzzing stages add: clang and its libFuzzer and
# sanitizer runtimes, and llvm-symbolizer for readable stack traces.
ORVANTA_CHECK_PACKAGES=(clang libclang-rt-14-dev llvm)

ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        echo "Installing missing packages: ${missing[*]}"
        if [ ! -f /var/lib/apt/.orvanta-updated ] || [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v lock)" ]; then
            apt-get update -qq && touch /var/lib/apt/.orvanta-updated
        fi
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null \
            || { echo "apt-get install failed" >&2; return 1; }
    else
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        return 1
    fi
}

# configure BUILD_DIR [cmake options...]: once; later builds reconfigure by themselves.
configure() {
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ORVANTA_ROOT" -B "$dir" -G Ninja "$@" || return 1
    fi
}

# build BUILD_DIR [targets...]: everything when no target is named.
build() {
    local dir=$1; shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    configure "$@" && build "$1"
}
