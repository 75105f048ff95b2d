# Shared by scripts/windows, test, bench and screenshots: the Windows
# build, made on Debian 13 (Qt 6.8, MinGW-w64 12 with GCC 14, NSIS 3.11,
# Wine 10). Qt for Windows is cross-built once from Debian's own Qt source
# (the machine's Qt version, so its moc, rcc and uic fit) into a cache
# folder outside the work tree, and reused while its inputs are unchanged;
# the program and its tests are then built by the same CMake with the
# MinGW-w64 toolchain file, and run under Wine. On Debian 12 a script runs
# its Windows part again in the Debian 13 root (debian13.sh), on a copy of
# the work tree, and takes what it made back.
# Needs setup.sh and debian13.sh sourced first.

WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64  # the cross compiler, windres
    wine wine64        # runs the Windows build's tests and program
    fonts-wine         # Wine's own stand-ins for Windows' fonts (Tahoma, ...)
    libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3  # Wine's X driver
    nsis               # the installer
    zip unzip
    xclip              # the program test reads results from the clipboard
    procps             # pgrep: wine-run finds the running Wine server
)

WINDOWS_TOOLCHAIN="$ROOT/cmake/toolchains/mingw-w64-x86_64.cmake"
WINDOWS_BUILD_DIR="${WINDOWS_BUILD_DIR:-$ROOT/build-win64}"

# GCC's, C++'s and the threads' runtimes linked into every Windows binary
# (Qt's DLLs, its plugins and ours), so that only Qt's own DLLs stand beside
# the program. (-static takes the static libraries where there are any;
# Windows' own DLLs are still linked through their import libraries.)
WINDOWS_STATIC_RUNTIME="-static"

# Qt's configuration: shared libraries (a user may replace them, as Qt's
# LGPL-3 expects), the modules the program and its tests use, bundled
# third-party code, built as unity sources (a few dozen files compiled as
# one: on two cores this halves the build). Debian's source lacks the
# tablet library (wintab), so tablet events are off; Qt's Windows platform
# plugin needs OpenGL (dynamic OpenGL: nothing to install) and its Direct2D
# parts to link.
WINDOWS_QT_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_UNITY_BUILD=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    "-DCMAKE_SHARED_LINKER_FLAGS=$WINDOWS_STATIC_RUNTIME"
    "-DCMAKE_MODULE_LINKER_FLAGS=$WINDOWS_STATIC_RUNTIME"
    "-DCMAKE_EXE_LINKER_FLAGS=$WINDOWS_STATIC_RUNTIME"
)

install_windows_missing() {
    install_missing "${WINDOWS_PACKAGES[@]}"
}

# The machine's Qt, by its Debian version (e.g. 6.8.2+dfsg-9+deb13u2): the source taken.
host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev-tools
}

# Where Qt for Windows is installed: named by the source's version and a
# hash of all it is made with (the options, the compiler, the toolchain
# file), so a change to any builds anew.
windows_qt_prefix() {
    local key
    key="$( (host_qt_version; printf '%s\n' "${WINDOWS_QT_OPTIONS[@]}"
        x86_64-w64-mingw32-g++-posix --version | head -n1
        cat "$WINDOWS_TOOLCHAIN") | sha256sum | cut -c1-12)"
    echo "$KV_CACHE_DIR/qt-$(host_qt_version | cut -d+ -f1)-win64-$key"
}

# Debian's source of the host Qt needs a deb-src entry for the archive the
# machine already uses; added once, beside the existing entry.
add_source_entry() {
    local list=/etc/apt/sources.list.d/kvintora-qt-source.sources
    [ -e "$list" ] && return 0
    local uris suites
    uris="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)"
    suites="$(sed -n 's/^Suites: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)"
    [ -n "$uris" ] || uris="http://deb.debian.org/debian"
    [ -n "$suites" ] || suites="bookworm bookworm-updates"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$uris" "$suites" | as_root tee "$list" >/dev/null
    as_root apt-get update -qq
}

# Builds Qt for Windows into windows_qt_prefix when it is not there yet
# (645 build steps as unity sources: some 14 minutes on two cores).
ensure_windows_qt() {
    local prefix
    prefix="$(windows_qt_prefix)"
    [ -e "$prefix/.complete" ] && return 0
    echo "== Qt for Windows is missing: building it into $prefix"
    local work="$KV_CACHE_DIR/qt-build"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    add_source_entry
    # Only the source of the machine's own Qt fits its moc, rcc and uic (and
    # the prefix is named by it).
    local version
    version="$(host_qt_version)"
    if ! (cd "$work" && apt-get source -qq "qt6-base=$version" >"$work/source.log" 2>&1); then
        tail -n 5 "$work/source.log"
        echo "Debian's source of this machine's Qt ($version) cannot be had; update the machine's" \
            "Qt (apt-get install --only-upgrade qt6-base-dev-tools) and run again." >&2
        return 1
    fi
    local source
    source="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${WINDOWS_QT_OPTIONS[@]}" >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log"; return 1; }
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
        { tail -n 40 "$work/build.log"; return 1; }
    cmake --install "$work/build" >/dev/null
    # Qt's licence texts go with the program, and what it was built from.
    mkdir -p "$prefix/licenses"
    cp "$source"/LICENSES/{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only}.txt "$prefix/licenses/"
    cp "$source/debian/copyright" "$prefix/licenses/debian-copyright"
    {
        echo "Qt $(host_qt_version | cut -d+ -f1) for Windows (x86_64), shared libraries."
        echo "Source: Debian's source package qt6-base $(host_qt_version) (apt-get source qt6-base)."
        echo "Compiler: $(x86_64-w64-mingw32-g++-posix --version | head -n1)"
        echo "Configured with CMake (Ninja), QT_HOST_PATH=/usr and these options:"
        printf '  %s\n' "${WINDOWS_QT_OPTIONS[@]}"
    } >"$prefix/licenses/BUILD.txt"
    rm -rf "$work"
    touch "$prefix/.complete"
}

# Configures the Windows build in WINDOWS_BUILD_DIR with the given options
# (Qt's toolchain file, which loads ours) and builds it, or the targets
# named in BUILD_TARGETS.
configure_and_build_windows() {
    local qt
    qt="$(windows_qt_prefix)"
    cmake -S "$ROOT" -B "$WINDOWS_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" "${COMPILER_CACHE[@]}" "$@" >/dev/null
    local targets=()
    [ -n "${BUILD_TARGETS:-}" ] && targets=(--target ${BUILD_TARGETS})
    cmake --build "$WINDOWS_BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

# Where the Windows part of a script runs on Debian 12: the Debian 13
# root's builds stay between runs beside its copy of the work tree.
DEBIAN13_WINDOWS_BUILD_DIR=/src/build-win64

# Runs the given script of the work tree again in the Debian 13 root with
# only its Windows part (KV_WINDOWS_ONLY=1) and the given arguments, on a
# fresh copy of the work tree; its status is the script's.
run_windows_part_in_debian13() {
    ensure_debian13_root || return
    copy_work_tree_to_debian13 || return
    in_debian13 env KV_WINDOWS_ONLY=1 "WINDOWS_BUILD_DIR=$DEBIAN13_WINDOWS_BUILD_DIR" "$@"
}

# Copies what the root made (a path inside it) to a path of this machine,
# where it is the user's.
copy_from_debian13() {
    local from="$DEBIAN13_ROOT$1" to="$2"
    mkdir -p "$(dirname "$to")" || return
    rm -rf "$to" || return
    as_root cp -r --preserve=mode,timestamps "$from" "$to" || return
    if [ "$(id -u)" -ne 0 ]; then
        as_root chown -R "$(id -u):$(id -g)" "$to"
    fi
}

# The project's version, as its packages are named.
project_version() {
    sed -n 's/^project(Kvintora VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"
}
