#!/usr/bin/env bash
# Builds the Debian package, checks it as Debian's tools do (lintian, the
# desktop entry's and AppStream's validators), unpacks it into a temporary
# root, checks what it installs and starts the unpacked program offscreen:
# it must come up and stay up for two seconds.
#   test_package.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
debs=("$work"/package/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "expected one package, cpack made: ${debs[*]}" >&2
    exit 1
fi
deb="${debs[0]}"
echo "package: $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends"
grep -q 'libc6' <<<"$depends"
grep -q 'qt6-qpa-plugins' <<<"$depends"
grep -q 'fonts-liberation' <<<"$depends"
grep -q 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)"

# No error and no warning, and none of the (informational) hardening tags.
report="$(lintian -I --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' || true)"
echo "lintian: ${report:-clean}"
if grep -qE '^(E|W): |hardening-' <<<"$report"; then
    exit 1
fi

dpkg-deb -x "$deb" "$work/root"
root="$work/root/usr"
id=hu.bravonix.kvintora
test -x "$root/bin/kvintora"
entry="$root/share/applications/$id.desktop"
grep -q '^Name=Kvintora kalkulátor$' "$entry"
grep -q '^Categories=Utility;Calculator;$' "$entry"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/share/metainfo/$id.metainfo.xml"
test -f "$root/share/icons/hicolor/scalable/apps/kvintora.svg"
for size in 16 32 48 256; do
    file "$root/share/icons/hicolor/${size}x${size}/apps/kvintora.png" | grep -q "${size} x ${size}"
done
test -f "$root/share/doc/kvintora/copyright"
zcat "$root/share/doc/kvintora/changelog.gz" | head -n 1 | grep -q "^kvintora ($(dpkg-deb -f "$deb" Version))"
zcat "$root/share/man/man1/kvintora.1.gz" | grep -q '^\.SH BILLENTYŰK'

# Still running after two seconds: timeout ends it with status 124.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$root/bin/kvintora" >/dev/null 2>&1 || status=$?
echo "started and ended by timeout: status $status"
test "$status" -eq 124
