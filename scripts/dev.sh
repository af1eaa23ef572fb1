#!/usr/bin/env bash
# Installs what is missing (Debian), builds, and then:
#   ./scripts/dev.sh run     opens the window
#   ./scripts/dev.sh test    runs every test, under AddressSanitizer and UBSan
#   ./scripts/dev.sh bench   runs the speed benchmark (Release build in build/bench)
#   ./scripts/dev.sh package builds the Debian source and binary packages in build/package
#                            (twice, to compare) and checks them (the test command does too)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core locales desktop-file-utils appstream
          xvfb xauth at-spi2-core python3 python3-pyatspi dbus procps tzdata groff-base
          libglib2.0-dev zlib1g-dev libgeonames-common iso-codes libxau-dev faketime xdotool
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext)

# shellcheck source=scripts/ensure_packages.sh
source scripts/ensure_packages.sh

build() { # build DIR CMAKE-ARGS...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" && cmake --build "$dir"
}

# What the fuzz stage of the test command needs: clang and its libFuzzer runtime.
fuzz_packages=(clang libclang-rt-dev)

# Dots on the terminal every 15 s until tick_stop, so that a long stage is never silent.
tick_start() {
    (
        trap 'kill "$nap" 2>/dev/null; exit 0' TERM
        while :; do
            sleep 15 &
            nap=$!
            wait "$nap"
            printf .
        done
    ) &
    ticker=$!
}
tick_stop() {
    kill "$ticker" 2>/dev/null || true
    wait "$ticker" 2>/dev/null || true
}

# stage TITLE LOG COMMAND...: runs COMMAND with its output in LOG, on one line of the terminal,
# "== TITLE ... (took N s)"; where it fails, the last lines of LOG follow.
stage() {
    local title=$1 log=$2 start=$SECONDS status=0
    shift 2
    mkdir -p "$(dirname "$log")"
    printf '== %s ...' "$title"
    tick_start
    "$@" >"$log" 2>&1 </dev/null || status=$?
    tick_stop
    if ((status)); then
        printf ' failed (took %d s); the end of %s:\n' $((SECONDS - start)) "$log"
        tail -n 60 "$log"
        return "$status"
    fi
    printf ' (took %d s)\n' $((SECONDS - start))
}

fuzz_build() {
    CXX=clang++ build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUNRISE_WINDOW=OFF \
        -DSUNRISE_BENCHMARKS=OFF -DSUNRISE_SANITIZE=ON -DSUNRISE_FUZZ=ON -DSUNRISE_WERROR=ON
}

# CTest's closing lines from a stage's log: the count passed and failed, and the time.
ctest_summary() {
    sed -n '/tests passed, .* failed out of/,$p' "$1"
}

# What the Debian package build and its checks need beside the packages above; ensure_build_deps
# adds the rest of debian/control's Build-Depends.
package_tools=(build-essential dpkg-dev debhelper devscripts lintian appstream-compose xdotool xsel)

# Installs debian/control's Build-Depends when dpkg-checkbuilddeps finds one missing, with sudo
# when not run as root.
ensure_build_deps() {
    dpkg-checkbuilddeps >/dev/null 2>&1 && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 \
        build-dep -y -qq --no-install-recommends ./
}

# package_build DIR [VAR=VALUE | -u VAR...]: the source and binary packages in DIR, built as
# Debian builds them: by dpkg-buildpackage in a copy of the sources (the files git tracks or would track, as they
# are in the work tree) in DIR/sunrise-sunset, which writes the .dsc, .tar.xz, .debs, .buildinfo
# and .changes into DIR; its log is DIR/build.log. The arguments are env's for dpkg-buildpackage
# (VAR=VALUE, -u VAR).
package_build() {
    local dir=$1 file files=()
    shift
    rm -rf "$dir" && mkdir -p "$dir/sunrise-sunset"
    while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then files+=("$file"); fi
    done < <(git ls-files -z --cached --others --exclude-standard)
    printf '%s\0' "${files[@]}" | tar -c --null -T - | tar -x -C "$dir/sunrise-sunset"
    if ! (cd "$dir/sunrise-sunset" &&
        env "$@" dpkg-buildpackage -us -uc -j"${CMAKE_BUILD_PARALLEL_LEVEL:-auto}") \
        >"$dir/build.log" 2>&1; then
        tail -n 40 "$dir/build.log" >&2
        echo "dpkg-buildpackage failed in $dir: see $dir/build.log" >&2
        return 1
    fi
}

# The packages in build/package, built again at another path and in another language to show
# that they come out the same, and checked: lintian, the AppStream catalogue, the hardening of the
# program, and the window as a user meets it.
package_check() {
    local out=build/package
    local began=$SECONDS
    package_build "$out"
    echo "== package build in $out/sunrise-sunset (took $((SECONDS - began)) s)"
    began=$SECONDS
    # The second build in French, as a builder's desktop may have it, with no LANGUAGE (so that
    # LANG alone chooses the catalogues' names, "Adélaïde"): the build and its tests must not
    # depend on the language. The locale is made in build/, so that the system's locales stay as
    # they are.
    mkdir -p build/locales
    localedef -i fr_FR -f UTF-8 build/locales/fr_FR.UTF-8
    package_build "$out/again" -u LANGUAGE -u LC_ALL LOCPATH="$PWD/build/locales" LANG=fr_FR.UTF-8
    echo "== package build in French in $out/again/sunrise-sunset (took $((SECONDS - began)) s)"
    local deb again
    for deb in "$out"/*.deb; do
        again=$out/again/${deb##*/}
        if ! cmp "$deb" "$again"; then
            command -v diffoscope >/dev/null && diffoscope "$deb" "$again" >&2
            echo "not reproducible: $deb and $again differ" >&2
            return 1
        fi
    done
    echo "reproducible: the .debs built in $out/sunrise-sunset and, in French, in" \
        "$out/again/sunrise-sunset are the same"

    local changes=("$out"/sunrise-sunset_*.changes) debs=("$out"/sunrise-sunset_*.deb)
    # Any tag, info, pedantic and experimental ones included, fails: those left are overridden
    # with their reason.
    began=$SECONDS
    lintian --pedantic --info --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "${changes[0]}"
    echo "lintian --pedantic --info --display-experimental: ${changes[0]} and its source and" \
        "binary packages are clean"
    echo "== lintian (took $((SECONDS - began)) s)"

    began=$SECONDS
    local root=$out/root
    mkdir -p "$root" && dpkg-deb -x "${debs[0]}" "$root"
    # What a software centre gets from the package: a catalogue with the program and its icon.
    appstreamcli compose --no-net --origin sunrise-sunset --result-root "$out/appstream" "$root"
    local catalogue
    catalogue=$(zcat "$out/appstream/usr/share/swcatalog/xml/sunrise-sunset.xml.gz")
    [[ $catalogue == *'<id>org.example.sunrise_sunset</id>'* &&
        $catalogue == *'<icon type="cached" width="64" height="64">'* ]] ||
        { echo "the AppStream catalogue lacks the program or its 64 px icon" >&2; return 1; }

    # Debian 12's flags bring PIE, the stack protector, _FORTIFY_SOURCE=2 and full RELRO, but not
    # -fcf-protection. hardening-check finds fortification only by a call to a checked libc
    # function (__memcpy_chk...), and the program makes none: its memcpy, memmove and memset
    # calls are std::string's, into heap buffers of a size no compiler knows. So the flags are
    # read from the compile commands of the build's log instead.
    hardening-check --nocfprotection --nofortify "$root/usr/bin/sunrise-sunset"
    awk '/^\[[0-9]+\/[0-9]+\] [^ ]*c\+\+ .* -c / {
             n++
             if (!/ -O2 / || !/ -D_FORTIFY_SOURCE=2 / || !/ -fstack-protector-strong / ||
                 !/ -ffile-prefix-map=/)
                 { print "without Debian'"'"'s flags: " $0; bad++ }
         }
         END { if (!n || bad) exit 1; print " -O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong " \
                                     "-ffile-prefix-map in all " n " compile commands" }' \
        "$out/build.log"
    echo "== AppStream catalogue and hardening (took $((SECONDS - began)) s)"

    began=$SECONDS
    debian/tests/ui "$root/usr/bin/sunrise-sunset"
    echo "== the window under Xvfb, debian/tests/ui (took $((SECONDS - began)) s)"
    echo "package ${debs[0]}: reproducible, lintian-clean, in the AppStream catalogue, hardened"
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
    logs=build/logs
    mkdir -p "$logs"
    started=$SECONDS
    printf '== packages: what every stage needs, clang for the fuzz stage among them\n'
    ensure_packages "${packages[@]}" "${package_tools[@]}" "${fuzz_packages[@]}"
    ensure_build_deps
    have_libfuzzer || {
        echo "clang++ -fsanitize=fuzzer cannot link here: the fuzz stage cannot run" >&2
        exit 1
    }
    stage "build (Debug, AddressSanitizer and UBSan): build/test, log $logs/build-test.log" \
        "$logs/build-test.log" build build/test -DCMAKE_BUILD_TYPE=Debug -DSUNRISE_SANITIZE=ON \
        -DSUNRISE_WERROR=ON -DSUNRISE_BENCHMARKS=ON
    stage "tests: every table, the window offscreen, the AT-SPI and no-display runs" \
        "$logs/ctest-test.log" \
        ctest --test-dir build/test --output-on-failure --timeout 600 -j "$(nproc)"
    ctest_summary "$logs/ctest-test.log"
    # The package check beside the fuzz stage, in a process group of its own, so that it is ended
    # whole if this script stops first; its report is shown when it is done.
    set -m
    package_check </dev/null >build/package-check.log 2>&1 &
    package_job=$!
    set +m
    package_started=$SECONDS
    trap 'kill -TERM -- -"$package_job" 2>/dev/null || true' EXIT
    echo "== package check started beside the fuzz stage: 2 builds (the second in French)," \
        "lintian, AppStream, hardening, the window; log build/package-check.log"
    # The numeric core, the command and the place search again under clang, with the fuzzer.
    stage "fuzz build (clang, RelWithDebInfo, the sanitizers and libFuzzer): build/fuzz" \
        "$logs/build-fuzz.log" fuzz_build
    stage "fuzzing: the Calculate command, the place search and its index, the zone reader (30 s at most each)" \
        "$logs/ctest-fuzz.log" \
        ctest --test-dir build/fuzz --output-on-failure --timeout 600 -j "$(nproc)"
    ctest_summary "$logs/ctest-fuzz.log"
    printf '== package check: %s ...' \
        "2 builds (the second in French), lintian, AppStream, hardening, the window"
    tick_start
    package_status=0
    wait "$package_job" || package_status=$?
    tick_stop
    trap - EXIT
    if ((package_status)); then
        printf ' failed (took %d s)\n' $((SECONDS - package_started))
    else
        printf ' (took %d s)\n' $((SECONDS - package_started))
    fi
    cat build/package-check.log
    echo "== the test command took $((SECONDS - started)) s"
    exit "$package_status"
    ;;
bench)
    ensure_packages "${packages[@]}"
    build build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUNRISE_BENCHMARKS=ON
    build/bench/bench/sun_event_bench --benchmark_repetitions=7 \
        --benchmark_report_aggregates_only=true
    ;;
package)
    ensure_packages "${packages[@]}" "${package_tools[@]}"
    ensure_build_deps
    package_check
    ;;
*)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac
