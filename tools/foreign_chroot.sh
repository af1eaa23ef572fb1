# shellcheck shell=bash
# Sourced by tools/check_foreign_package.sh and tools/check_foreign_index.sh: a Debian 12 chroot
# of another architecture, made by debootstrap from the mirror apt already uses, and run by
# qemu-user-static where this machine cannot run its programs itself. Everything started here
# ends here; the chroot's /proc and /dev are bound only while a command runs in it.
#
#   foreign_chroot ARCH DIR PACKAGE...   makes DIR (once) and installs the packages missing there
#   foreign_run DIR COMMAND...           runs COMMAND in DIR as root, with a plain environment
#   foreign_unmount DIR                  unbinds DIR's /proc and /dev
#   foreign_copy TREE DIR/PATH           the files git tracks or would track in TREE, at DIR/PATH
set -euo pipefail

# shellcheck source=scripts/ensure_packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/ensure_packages.sh"

foreign_mirror() {
    local uri
    uri=$(grep -rhoE '^(URIs: |deb )https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list \
        /etc/apt/sources.list.d/ 2>/dev/null | head -n 1 | sed -E 's/^(URIs: |deb )//; s/ $//')
    echo "${uri:-http://deb.debian.org/debian}"
}

foreign_chroot() {
    local arch=$1 dir=$2
    shift 2
    ensure_packages debootstrap qemu-user-static binfmt-support
    if [ "$arch" != "$(dpkg --print-architecture)" ] && [ "$arch" != i386 ]; then
        # The kernel runs the chroot's programs through qemu once binfmt_misc knows it.
        [ -e /proc/sys/fs/binfmt_misc/register ] ||
            mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
        update-binfmts --enable "qemu-$arch" >/dev/null 2>&1 || true
    fi
    if [ ! -x "$dir/usr/bin/apt-get" ]; then
        echo "== debootstrap --arch $arch bookworm $dir"
        mkdir -p "$dir"
        debootstrap --arch "$arch" --variant=buildd bookworm "$dir" "$(foreign_mirror)" \
            >"$dir.debootstrap.log" 2>&1 || {
            tail -n 20 "$dir.debootstrap.log" >&2
            return 1
        }
        local mirror
        mirror=$(foreign_mirror)
        printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror" \
            >"$dir/etc/apt/sources.list"
        cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
    fi
    if (($#)); then
        local p missing=()
        for p in "$@"; do
            foreign_run "$dir" dpkg-query -W -f='${Status}' "$p" 2>/dev/null |
                grep -q 'ok installed' || missing+=("$p")
        done
        if ((${#missing[@]})); then
            echo "== apt-get install in $dir: ${missing[*]}"
            foreign_run "$dir" apt-get -qq update
            foreign_run "$dir" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
                --no-install-recommends "${missing[@]}" >"$dir.apt.log" 2>&1 || {
                tail -n 20 "$dir.apt.log" >&2
                return 1
            }
        fi
    fi
}

foreign_run() {
    local dir=$1 status=0
    shift
    # Unbound again if this script is stopped meanwhile: a chroot removed with /dev bound in it
    # would take the machine's /dev with it.
    trap 'foreign_unmount "'"$dir"'"' EXIT
    mountpoint -q "$dir/proc" || mount -t proc proc "$dir/proc"
    mountpoint -q "$dir/dev" || mount --bind /dev "$dir/dev"
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 chroot "$dir" "$@" ||
        status=$?
    foreign_unmount "$dir"
    trap - EXIT
    return "$status"
}

foreign_unmount() {
    local dir=$1
    if mountpoint -q "$dir/dev"; then umount "$dir/dev"; fi
    if mountpoint -q "$dir/proc"; then umount "$dir/proc"; fi
}

foreign_copy() {
    local tree=$1 to=$2
    rm -rf "$to" && mkdir -p "$to"
    git -C "$tree" ls-files -z --cached --others --exclude-standard |
        (cd "$tree" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
        tar -C "$tree" -c --null -T - | tar -x -C "$to"
}
