#!/usr/bin/env bash
# Installs what is missing (Debian), builds, and then:
#   ./scripts/dev.sh run     opens the window
#   ./scripts/dev.sh test    runs every test, under AddressSanitizer and UBSan
#   ./scripts/dev.sh bench   runs the speed benchmark (Release build in build/bench)
#   ./scripts/dev.sh package builds a Debian package in build/release and checks it with
#                            lintian and AppStream's catalogue composer
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core locales desktop-file-utils appstream
          xvfb xauth at-spi2-core python3-pyatspi dbus procps tzdata groff-base libgeonames-dev)

# shellcheck source=scripts/ensure_packages.sh
source scripts/ensure_packages.sh

build() { # build DIR CMAKE-ARGS...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
}

# Whether clang can build a libFuzzer target here.
have_libfuzzer() {
    command -v clang++ >/dev/null 2>&1 || return 1
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer - -o /dev/null >/dev/null 2>&1
}

case "${1:-}" in
run)
    ensure_packages "${packages[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUNRISE_BENCHMARKS=OFF
    exec build/release/window/sunrise-sunset
    ;;
test)
    ensure_packages "${packages[@]}"
    build build/test -DCMAKE_BUILD_TYPE=Debug -DSUNRISE_SANITIZE=ON -DSUNRISE_WERROR=ON \
        -DSUNRISE_BENCHMARKS=ON
    ctest --test-dir build/test --output-on-failure --timeout 600 -j "$(nproc)"
    if have_libfuzzer; then
        # The numeric core and the command again under clang, with the fuzzer.
        CXX=clang++ build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUNRISE_WINDOW=OFF \
            -DSUNRISE_BENCHMARKS=OFF -DSUNRISE_SANITIZE=ON -DSUNRISE_FUZZ=ON -DSUNRISE_WERROR=ON
        ctest --test-dir build/fuzz --output-on-failure --timeout 600 -j "$(nproc)"
    else
        echo "clang with libFuzzer not found: fuzz test skipped"
    fi
    ;;
bench)
    ensure_packages "${packages[@]}"
    build build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUNRISE_BENCHMARKS=ON
    build/bench/bench/sun_event_bench --benchmark_repetitions=7 \
        --benchmark_report_aggregates_only=true
    ;;
package)
    ensure_packages "${packages[@]}" dpkg-dev lintian appstream-compose
    build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUNRISE_BENCHMARKS=OFF
    rm -f build/release/sunrise-sunset_*.deb
    (cd build/release && cpack)
    deb=(build/release/sunrise-sunset_*.deb)
    lintian --pedantic -I -E --fail-on error,warning "${deb[0]}"
    # What a software centre gets from the package: a catalogue with the program and its icon.
    tree=build/release/appstream
    rm -rf "$tree" && mkdir -p "$tree/root"
    dpkg-deb -x "${deb[0]}" "$tree/root"
    appstreamcli compose --no-net --origin sunrise-sunset --result-root "$tree/out" "$tree/root"
    catalogue=$(zcat "$tree/out/usr/share/swcatalog/xml/sunrise-sunset.xml.gz")
    [[ $catalogue == *'<id>org.example.sunrise_sunset</id>'* &&
        $catalogue == *'<icon type="cached" width="64" height="64">'* ]] ||
        { echo "the AppStream catalogue lacks the program or its 64 px icon" >&2; exit 1; }
    echo "package ${deb[0]}: lintian and appstreamcli compose passed"
    ;;
*)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac
