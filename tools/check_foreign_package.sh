#!/usr/bin/env bash
# Builds the Debian package of a tree, with its tests, in a Debian 12 chroot of another
# architecture (i386 by default: 32-bit, x87 doubles, 32-bit time_t), as a buildd would:
# dpkg-buildpackage -us -uc -b after apt-get build-dep. The chroot is made once and kept.
#
#   tools/check_foreign_package.sh [ARCH] [TREE] [CHROOT]
#       ARCH    i386 (default), or any Debian architecture qemu-user-static runs
#       TREE    the source tree (default: this one)
#       CHROOT  where the chroot is (default: TREE/build/chroot/ARCH)
#
# The log is CHROOT.package.log; the .debs are left in CHROOT/build. Exit status 0 when the
# package and all its tests built.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-i386}
tree=$(cd "${2:-$here}" && pwd)
dir=${3:-$tree/build/chroot/$arch}
# shellcheck source=tools/foreign_chroot.sh
source "$here/tools/foreign_chroot.sh"

start=$SECONDS
foreign_chroot "$arch" "$dir" build-essential dpkg-dev debhelper fakeroot
foreign_copy "$tree" "$dir/build/sunrise-sunset"
echo "== apt-get build-dep in $dir"
foreign_run "$dir" sh -c 'cd /build/sunrise-sunset && apt-get -qq update &&
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./' \
    >"$dir.build-dep.log" 2>&1 || {
    tail -n 20 "$dir.build-dep.log" >&2
    exit 1
}
echo "== dpkg-buildpackage -us -uc -b on $arch (log: $dir.package.log)"
status=0
foreign_run "$dir" sh -c "cd /build/sunrise-sunset &&
    dpkg-buildpackage -us -uc -b -j${CMAKE_BUILD_PARALLEL_LEVEL:-6}" >"$dir.package.log" 2>&1 ||
    status=$?
grep -E '^[0-9]+% tests passed|^\s+[0-9]+ - .*\(Failed\)' "$dir.package.log" || true
if ((status)); then
    tail -n 30 "$dir.package.log" >&2
    echo "the $arch package did not build (took $((SECONDS - start)) s)" >&2
    exit 1
fi
ls "$dir"/build/*.deb
echo "the $arch package and its tests built (took $((SECONDS - start)) s)"
