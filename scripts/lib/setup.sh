# Sourced by every script in scripts/: installs what is missing on a Debian
# machine, then configures and builds in build/. `run` installs only what
# building and running the calculator need (RUN_PACKAGES); `test`, `windows`,
# `bench`, `screenshots` and `fuzz` install the test tools too (PACKAGES).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
# What is slow to make (Qt for Windows, the Debian 13 root) is kept here,
# outside the work tree.
KV_CACHE_DIR="${KV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kvintora}"

RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    ccache             # compilations cached outside the work tree: a new clone builds from it
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-dejavu-core  # one font on every machine
    fonts-liberation   # the about box's serif, metric-compatible with Times New Roman
    qt6-qpa-plugins    # the X platform plugin
)
TEST_PACKAGES=(
    qt6-base-private-dev  # tests turn accessibility on as a screen reader does (Qt's platform API)
    locales-all        # the tests switch the C library to a comma locale
    xvfb openbox       # the widget tests run again on an X server with a window manager
    x11-utils xdotool  # ... where xwininfo, xprop and xdotool read and drive it
    imagemagick        # import: pictures of the X server, to look at what the tests drive
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi  # the screen reader's view: AT-SPI
    orca speech-dispatcher libao4  # ... and what the Orca screen reader says (to libao's null driver)
    weston qt6-wayland # the widget tests once more as Wayland clients
    rsync              # the work tree copied into the Debian 13 root, what changed only
    dpkg-dev file      # the Debian package: dpkg-shlibdeps finds its dependencies
    lintian desktop-file-utils appstream  # ... and Debian's checks of it
)
PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}")

# Runs a command as root: directly when this is root, otherwise through
# sudo (installing packages, and making and entering the Debian 13 root).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Runs the calling script (its path and arguments given) again holding the
# caches' lock, unless it holds it already: a second run of a script that
# uses the caches (the Debian 13 root, Qt for Windows) waits until the
# first one has ended, instead of sharing its root. What the script starts
# does not inherit the lock (flock -o), so a process that outlives it holds
# nothing.
lock_caches() {
    [ "${KV_CACHES_LOCKED:-}" = "$KV_CACHE_DIR" ] && return 0
    mkdir -p "$KV_CACHE_DIR"
    local lock="$KV_CACHE_DIR/.lock"
    flock -n "$lock" true || echo "== another run uses $KV_CACHE_DIR: waiting for it to end"
    exec env KV_CACHES_LOCKED="$KV_CACHE_DIR" flock -o "$lock" "$@"
}

# Installs the given packages, or PACKAGES, where they are missing.
install_missing() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
    local missing=()
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Every build compiles through ccache, whose cache is kept with the others.
# Paths under the work tree are hashed relative to it (and the folder a
# compiler runs in not at all), so that another clone, at another path,
# finds what this one compiled.
export CCACHE_DIR="${CCACHE_DIR:-$KV_CACHE_DIR/ccache}"
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
COMPILER_CACHE=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Configures with the given options and builds everything, or only the
# targets named in BUILD_TARGETS (and what they need).
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        "${COMPILER_CACHE[@]}" "$@" >/dev/null
    local targets=()
    [ -n "${BUILD_TARGETS:-}" ] && targets=(--target ${BUILD_TARGETS})
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

# The tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan/.
SANITIZED_BUILD_DIR="$ROOT/build-asan"
build_sanitized() {
    BUILD_DIR="$SANITIZED_BUILD_DIR" BUILD_TYPE=Debug configure_and_build -DBUILD_TESTING=ON \
        "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}
