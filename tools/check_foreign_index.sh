#!/usr/bin/env bash
# Whether the place index that places/place_index_builder writes on another architecture
# (s390x by default: big-endian) is this machine's byte for byte. The builder is built from
# TREE both here and in a Debian 12 chroot of that architecture (qemu-user-static runs it),
# and both read the same inputs: GeoNames' cities500 table from TREE, and this machine's
# English geonames catalogue and ISO 3166-2 codes, copied into the chroot.
#
#   tools/check_foreign_index.sh [ARCH] [TREE] [CHROOT]
#       ARCH    s390x (default), or any Debian architecture qemu-user-static runs
#       TREE    the source tree whose builder is checked (default: this one)
#       CHROOT  where the chroot is (default: TREE/build/chroot/ARCH; made once and kept)
#
# Writes both indexes to TREE/build/foreign-index/; exit status 0 when they are the same.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-s390x}
tree=$(cd "${2:-$here}" && pwd)
dir=${3:-$tree/build/chroot/$arch}
# shellcheck source=tools/foreign_chroot.sh
source "$here/tools/foreign_chroot.sh"

out=$tree/build/foreign-index
mo=/usr/share/locale/en/LC_MESSAGES/geonames.mo
codes=/usr/share/iso-codes/json/iso_3166-2.json
countries=/usr/share/iso-codes/json/iso_3166-1.json
ensure_packages cmake ninja-build g++ pkgconf libglib2.0-dev zlib1g-dev libgeonames-common \
    iso-codes
rm -rf "$out" && mkdir -p "$out/inputs"
tar -xJf "$tree/places/data/cities500.tar.xz" -C "$out/inputs"
cp "$mo" "$codes" "$countries" "$out/inputs/"
# The catalogues of every language that the aliases come from, in a locale
# folder of their own.
for catalogue in /usr/share/locale/*/LC_MESSAGES/geonames.mo \
                 /usr/share/locale/*/LC_MESSAGES/iso_3166-1.mo; do
    language=${catalogue#/usr/share/locale/}
    mkdir -p "$out/inputs/locale/${language%%/*}/LC_MESSAGES"
    cp "$catalogue" "$out/inputs/locale/${language%%/*}/LC_MESSAGES/"
done

# The builder alone: no tests, no window.
configure=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DSUNRISE_WINDOW=OFF
           -DSUNRISE_BENCHMARKS=OFF)
start=$SECONDS
echo "== place_index_builder on $(dpkg --print-architecture)"
cmake -S "$tree" -B "$out/native" "${configure[@]}" >"$out/native.log" 2>&1
cmake --build "$out/native" -j6 --target place_index_builder >>"$out/native.log" 2>&1
"$out/native/places/place_index_builder" "$out/inputs/cities500.txt" "$out/inputs/geonames.mo" \
    "$out/inputs/iso_3166-2.json" "$out/inputs/iso_3166-1.json" "$out/inputs/locale" \
    "$out/native.idx" >>"$out/native.log" 2>&1
echo "   $(stat -c %s "$out/native.idx") bytes (took $((SECONDS - start)) s)"

start=$SECONDS
foreign_chroot "$arch" "$dir" cmake ninja-build g++ pkgconf libglib2.0-dev zlib1g-dev \
    libgeonames-common iso-codes
foreign_copy "$tree" "$dir/build/index-tree"
rm -rf "$dir/build/index-inputs" && cp -r "$out/inputs" "$dir/build/index-inputs"
echo "== place_index_builder on $arch, in $dir"
foreign_run "$dir" sh -c "rm -rf /build/index-build /build/index.idx &&
    cmake -S /build/index-tree -B /build/index-build ${configure[*]} &&
    cmake --build /build/index-build -j6 --target place_index_builder &&
    /build/index-build/places/place_index_builder /build/index-inputs/cities500.txt \
        /build/index-inputs/geonames.mo /build/index-inputs/iso_3166-2.json \
        /build/index-inputs/iso_3166-1.json /build/index-inputs/locale /build/index.idx" \
    >"$out/$arch.log" 2>&1 || {
    tail -n 20 "$out/$arch.log" >&2
    echo "the builder did not run on $arch: see $out/$arch.log" >&2
    exit 1
}
cp "$dir/build/index.idx" "$out/$arch.idx"
echo "   $(stat -c %s "$out/$arch.idx") bytes (took $((SECONDS - start)) s)"

if cmp "$out/native.idx" "$out/$arch.idx"; then
    echo "the same: the index built on $arch is $(dpkg --print-architecture)'s byte for byte"
else
    cmp -l "$out/native.idx" "$out/$arch.idx" 2>/dev/null | wc -l |
        xargs printf '   %s bytes differ; the first ones (offset, octal here, octal there):\n'
    cmp -l "$out/native.idx" "$out/$arch.idx" 2>/dev/null | head -n 8 | sed 's/^/   /'
    echo "not the same: the index built on $arch differs from $(dpkg --print-architecture)'s" >&2
    exit 1
fi
