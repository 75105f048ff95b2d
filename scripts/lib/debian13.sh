# Sourced by scripts/test: Debian 13 ("trixie", Qt 6.8, Orca 48) beside the
# machine's own Debian 12. A minimal Debian 13 root is made once with
# debootstrap into a cache folder outside the work tree, and made anew when
# what it is made from changes or when it is a month old; the project's own
# scripts then run inside it on a copy of the work tree.
# Mounts into the root (/proc, /sys, /dev, /run) are made in a private mount
# and PID namespace of their own: they end with the command that needed
# them, with every process it left, so nothing that removes or remakes the
# root can reach the host's /dev, /proc or work tree through them.
# Needs setup.sh sourced first.

DEBIAN13_SUITE=trixie
DEBIAN13_DIR="$KV_CACHE_DIR/debian13"
DEBIAN13_ROOT="$DEBIAN13_DIR/root"
# What is slow to make inside the root (Qt for Windows) is kept beside it, so
# that a new root finds it: mounted at /var/cache/kvintora, the root's
# KV_CACHE_DIR.
DEBIAN13_CACHE="$DEBIAN13_DIR/cache"
# What debootstrap is told: the root's key covers it.
DEBIAN13_BOOTSTRAP=(--variant=minbase --include=git,ca-certificates,sudo,locales-all)
DEBIAN13_MAX_AGE_DAYS=30

# True on a machine that is itself Debian 13: the tests run natively there.
is_debian13() {
    [ -r /etc/os-release ] && grep -qx 'VERSION_ID="13"' /etc/os-release
}

# The archive the host's apt uses (its first entry), for the root's too.
host_archive() {
    local uris
    uris="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
        grep -v security | head -n1)"
    [ -n "$uris" ] ||
        uris="$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null)"
    echo "$uris"
}

# The root's apt sources: the release with its updates and security fixes,
# from the given archive.
debian13_sources() {
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\nTypes: deb\nURIs: %s-security\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$1" "$DEBIAN13_SUITE" "$DEBIAN13_SUITE" "$1" "$DEBIAN13_SUITE"
}

# Everything the root is made from: the suite, what debootstrap is told and
# the sources written into it.
debian13_key() {
    local archive
    archive="$(host_archive)"
    (echo "$DEBIAN13_SUITE"; printf '%s\n' "${DEBIAN13_BOOTSTRAP[@]}"; echo "$archive"
        debian13_sources "$archive") | sha256sum | cut -c1-12
}

# Makes the root when it is missing, was made from other inputs, or is
# older than DEBIAN13_MAX_AGE_DAYS (to take the release's updates). A new
# root is made beside the old one and takes its place when it is whole. The
# root's files are root's (debootstrap runs as root, through sudo where this
# is a user); the folders around it are the user's.
ensure_debian13_root() {
    local key stamp="$DEBIAN13_ROOT/.kvintora-root"
    key="$(debian13_key)" || return
    if [ -e "$stamp" ] && [ "$(cat "$stamp")" = "$key" ] &&
        [ -z "$(find "$stamp" -mtime +"$DEBIAN13_MAX_AGE_DAYS")" ]; then
        return 0
    fi
    install_missing debootstrap || return
    local archive new="$DEBIAN13_DIR/root.new"
    archive="$(host_archive)" || return
    echo "== making a Debian 13 root in $DEBIAN13_ROOT"
    mkdir -p "$DEBIAN13_DIR" || return
    as_root rm -rf "$new" || return
    as_root debootstrap "${DEBIAN13_BOOTSTRAP[@]}" "$DEBIAN13_SUITE" "$new" "$archive" \
        >"$DEBIAN13_DIR/debootstrap.log" 2>&1 ||
        { tail -n 20 "$DEBIAN13_DIR/debootstrap.log"; return 1; }
    as_root rm -f "$new/etc/apt/sources.list" || return
    debian13_sources "$archive" | as_root tee "$new/etc/apt/sources.list.d/debian.sources" \
        >/dev/null || return
    echo "$key" | as_root tee "$new/.kvintora-root" >/dev/null || return
    as_root rm -rf "$DEBIAN13_ROOT" || return
    as_root mv "$new" "$DEBIAN13_ROOT"
}

# Copies the work tree's files (tracked and new, not ignored) to /src/kvintora
# in the root, in place of the last copy; builds go beside it, in /src, and
# are kept between runs. A file whose content differs from the last copy's
# (or is new) gets the time of this copy, so that those builds take it
# whatever its time in the work tree (a file older than the last build, from
# another clone or an older commit, would otherwise go unbuilt); the others
# keep theirs, so that only what changed is built again.
copy_work_tree_to_debian13() {
    local copy="$DEBIAN13_ROOT/src/kvintora" staging="$DEBIAN13_ROOT/src/kvintora.staging"
    install_missing rsync || return
    as_root rm -rf "$staging" || return
    as_root mkdir -p "$staging" "$copy" || return
    (cd "$ROOT" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) |
        as_root tar -xf - -C "$staging" || return
    as_root rsync -rlp --checksum --delete "$staging/" "$copy/" || return
    as_root rm -rf "$staging"
}

# Runs a command as root inside the Debian 13 root, in /src/kvintora, with a
# clean environment (CI and KV_ settings pass through, but KV_CACHE_DIR is
# the root's own). What it leaves in the cache beside the root is then the
# user's again.
in_debian13() {
    local passed=()
    while IFS= read -r name; do
        passed+=("$name=${!name}")
    done < <(compgen -e | grep -E '^(CI|KV_[A-Z0-9_]+)$' | grep -vx KV_CACHE_DIR)
    as_root cp /etc/resolv.conf "$DEBIAN13_ROOT/etc/resolv.conf" || return
    mkdir -p "$DEBIAN13_CACHE" || return
    as_root mkdir -p "$DEBIAN13_ROOT/var/cache/kvintora" || return
    local status=0
    as_root unshare --mount --pid --fork --kill-child --propagation private \
        bash -c 'set -e
            root="$1" cache="$2"; shift 2
            mount --bind "$cache" "$root/var/cache/kvintora"
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --rbind /dev "$root/dev"
            mount -t tmpfs tmpfs "$root/run"
            mount -t tmpfs tmpfs "$root/tmp"
            exec chroot "$root" "$@"' \
        in-debian13 "$DEBIAN13_ROOT" "$DEBIAN13_CACHE" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        KV_CACHE_DIR=/var/cache/kvintora \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${passed[@]}" \
        bash -c 'cd /src/kvintora && exec "$@"' bash "$@" || status=$?
    if [ "$(id -u)" -ne 0 ]; then
        as_root chown -R "$(id -u):$(id -g)" "$DEBIAN13_CACHE" || return
    fi
    return "$status"
}
