# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: install what is missing, configure, build.
# shellcheck shell=bash

ORVANTA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages building and running the program need.
ORVANTA_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache dpkg-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev qt6-l10n-tools qt6-translations-l10n
    libfontconfig-dev libxcb1-dev libsqlite3-dev liblz4-dev
    fonts-dejavu-core fp-utils
)

# What scripts/run adds where there is no display: a virtual X display and
# the tools that take its screenshot.
ORVANTA_HEADLESS_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick)

# What the tests add: a desktop to drive (window manager, tray), real
# browsers (and openssl for them), the validators of the installed files,
# GIO, the reference the desktop readers are compared with, the
# accessibility bus with its Python client, through which the tests read the
# program as a screen reader, gdbus, which calls the desktop's search as
# GNOME Shell and KRunner do, a Wayland compositor with Qt's Wayland
# platform, a private session bus for the StatusNotifier tray, and the REUSE
# licence checker.
ORVANTA_TEST_PACKAGES=(
    "${ORVANTA_HEADLESS_PACKAGES[@]}"
    x11-apps trayer xdg-utils openbox chromium firefox-esr python3 openssl
    desktop-file-utils appstream libglib2.0-dev
    dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libglib2.0-bin
    weston qt6-wayland reuse
)

# What compiling the tests needs of those: GIO's headers for the reference,
# and Python, which checks the translations.
ORVANTA_TEST_BUILD_PACKAGES=(libglib2.0-dev python3)

# GNOME Shell, which one test runs headless to search with its overview, as
# a list of its own: it brings about 150 packages.
ORVANTA_DESKTOP_SHELL_PACKAGES=(gnome-shell)

# What tests/servicefiles/fixtures/makeBrowserFixtures.sh needs to write the
# browser fixtures again with the real browsers (the tests read the committed
# files and need neither).
ORVANTA_FIXTURE_PACKAGES=(chromium firefox-esr python3)

# What the sanitizer and fuzzing stages add: clang and its libFuzzer and
# sanitizer runtimes, and llvm-symbolizer for readable stack traces.
ORVANTA_CHECK_PACKAGES=(clang libclang-rt-14-dev llvm)

# The sanitizer build (build-asan): clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, line tables only (all a report's stack trace
# uses), no benchmarks, and the QtCore library without precompiled headers
# (a file that includes less than it uses fails there). The fuzz targets are
# built in it as well: the tests under the sanitizers (scripts/test) and the
# fuzzing (scripts/fuzz) share one compile of the program.
ORVANTA_SANITIZER_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
ORVANTA_SANITIZER_LINK_FLAGS="-fsanitize=address,undefined"
ORVANTA_SANITIZER_BUILD=$ORVANTA_ROOT/build-asan
SANITIZER_OPTIONS=(-DCMAKE_BUILD_TYPE=Debug -DORVANTA_BENCH=OFF -DORVANTA_FUZZ=ON
    -DORVANTA_PRECOMPILE_CORE=OFF
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
    "-DCMAKE_C_FLAGS=$ORVANTA_SANITIZER_FLAGS" "-DCMAKE_CXX_FLAGS=$ORVANTA_SANITIZER_FLAGS"
    "-DCMAKE_EXE_LINKER_FLAGS=$ORVANTA_SANITIZER_LINK_FLAGS"
    "-DCMAKE_SHARED_LINKER_FLAGS=$ORVANTA_SANITIZER_LINK_FLAGS"
    "-DCMAKE_MODULE_LINKER_FLAGS=$ORVANTA_SANITIZER_LINK_FLAGS")

# build_sanitized [targets...]: configures the sanitizer build and builds the
# targets named, or everything.
build_sanitized() {
    CC=clang CXX=clang++ configure "$ORVANTA_SANITIZER_BUILD" "${SANITIZER_OPTIONS[@]}" &&
        build "$ORVANTA_SANITIZER_BUILD" "$@"
}

# What scripts/package adds to the build's packages (debian/control's
# Build-Depends), and what checking the package needs: lintian, and
# bash-completion and man-db to try the installed completion and manual page.
ORVANTA_PACKAGING_PACKAGES=(debhelper dpkg-dev build-essential)
ORVANTA_PACKAGE_CHECK_PACKAGES=(lintian bash-completion man-db)

# Every build goes through the compiler cache (CMakeLists.txt picks ccache up):
# a second build folder (release, sanitizers, the package, another checkout)
# compiles only what it has not seen. Paths under the checkout are hashed
# relative to the build folder, so checkouts elsewhere share the cache.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ORVANTA_ROOT}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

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

# release_options: sets RELEASE_OPTIONS, the CMake options of the release build
# (build/). It is compiled exactly as the Debian package is: the flags
# dpkg-buildflags gives debian/rules (hardening=+all, as the rules ask) and
# CMake's build type None, as debhelper configures it. So the tests try the
# code as it ships, and the package's own build finds every object of the
# program in the compiler cache (ccache leaves the path in -ffile-prefix-map
# out of its hash). The package's build also has SOURCE_DATE_EPOCH, the
# changelog's date, which ccache hashes for a precompiled header: exported
# here with the same value. Without dpkg-buildflags: CMake's Release.
release_options() {
    if ! command -v dpkg-buildflags >/dev/null; then
        RELEASE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release)
        return 0
    fi
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$ORVANTA_ROOT/debian/changelog" -S Timestamp)
    export SOURCE_DATE_EPOCH
    local -A flags
    local name
    for name in CPPFLAGS CFLAGS CXXFLAGS LDFLAGS; do
        flags[$name]=$(cd "$ORVANTA_ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $name)
    done
    # debhelper hands CMake the preprocessor flags after the compiler's.
    RELEASE_OPTIONS=(-DCMAKE_BUILD_TYPE=None
        "-DCMAKE_C_FLAGS=${flags[CFLAGS]} ${flags[CPPFLAGS]}"
        "-DCMAKE_CXX_FLAGS=${flags[CXXFLAGS]} ${flags[CPPFLAGS]}"
        "-DCMAKE_EXE_LINKER_FLAGS=${flags[LDFLAGS]}" "-DCMAKE_SHARED_LINKER_FLAGS=${flags[LDFLAGS]}"
        "-DCMAKE_MODULE_LINKER_FLAGS=${flags[LDFLAGS]}")
}

# run_tests BUILD_DIR: every test of the build through ctest, one test per
# processor: the processors are offered as a resource that every test takes
# one of, but for the one that mostly waits (tests/CMakeLists.txt), which
# runs beside them as the one test more that ctest may run.
run_tests() {
    local dir=$1 processors
    processors=$(nproc)
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"processors": [{"id": "0", "slots": %d}]}]}\n' \
        "$processors" >"$dir/processors.json"
    (cd "$dir" && ctest --output-on-failure --timeout 600 -j $((processors + 1)) \
        --resource-spec-file processors.json)
}

# configure BUILD_DIR [cmake options...]: configures when the folder is new or
# was configured with other options or compilers (CC, CXX); otherwise later
# builds reconfigure by themselves when a CMakeLists changes.
configure() {
    local dir=$1; shift
    local wanted stamp="$dir/.orvanta-configured-with"
    wanted=$(printf '%s\n' "CC=${CC:-}" "CXX=${CXX:-}" "$@")
    if [ -f "$dir/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
        return 0
    fi
    local fresh=()
    [ -f "$dir/CMakeCache.txt" ] && fresh=(--fresh)
    cmake "${fresh[@]}" -S "$ORVANTA_ROOT" -B "$dir" -G Ninja "$@" || return 1
    printf '%s\n' "$wanted" >"$stamp"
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
