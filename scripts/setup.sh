#!/usr/bin/env bash
# Sets Halcyra up on a Debian machine and then either starts it ("run") or builds and runs every test
# ("test"), first as released and then once more under the sanitizers. Missing Debian packages are
# installed when run as root; otherwise they are named.
set -euo pipefail

usage() {
    echo "usage: $0 run|test" >&2
    exit 2
}

[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run | test) ;; *) usage ;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

headless=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    headless=true
fi

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core)
# Qt's wayland platform: without it the program runs through XWayland on a Wayland desktop.
packages+=(qt6-wayland)
# Qt's translation tools, which compile the program's translations, and Qt's own translations.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The astronomy routines that place the Sun on a birth date, and pkg-config, through which CMake finds them.
packages+=(liberfa-dev pkgconf)
if [ "$mode" = test ]; then
    # The validators of the menu entry and the software-centre description, and what the Debian package
    # needs to find the libraries it depends on.
    packages+=(desktop-file-utils appstream dpkg-dev file)
    # The tools that read back an exported reading's PDF.
    packages+=(poppler-utils)
    # The faces besides DejaVu Sans that a desktop may stand in for Verdana, in which every text must fit too
    # (tests/fonts).
    packages+=(fonts-liberation2 fonts-noto-core)
    # A Wayland desktop of the tests' own, with no screen, where the whole program runs natively.
    packages+=(weston)
    # How a desktop finds the file type of saved readings, and the program that opens them.
    packages+=(shared-mime-info xdg-utils libfile-mimeinfo-perl)
    # The Debian package's own check, and the reader of the manual page.
    packages+=(lintian man-db)
    # The second compiler, for the sanitizer build, with its sanitizer and libFuzzer runtimes.
    packages+=(clang libclang-rt-14-dev)
fi
if [ "$mode" = run ] && $headless; then
    # The VNC view is relayed to 127.0.0.1 from a private network namespace.
    packages+=(socat iproute2 util-linux)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root with: apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi

testing=OFF
[ "$mode" = test ] && testing=ON
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$testing"
cmake --build "$build"

if [ "$mode" = test ]; then
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
    # The same tests again with the address, leak and undefined-behaviour checks, in a folder of their own.
    # This build uses clang, so that every run compiles everything with both of Debian's compilers, and it
    # builds the libFuzzer target too.
    sanitize="$root/build-sanitize"
    # A folder that an earlier run configured with GCC starts its cache afresh: switching the compiler of an
    # existing cache makes CMake drop the other settings given here.
    fresh=()
    if [ -f "$sanitize/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$sanitize/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    cmake "${fresh[@]}" -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DBUILD_TESTING=ON -DHALCYRA_SANITIZE=ON -DHALCYRA_FUZZ=ON
    cmake --build "$sanitize"
    exec ctest --test-dir "$sanitize" --output-on-failure --parallel "$(nproc)"
fi

program="$build/src/halcyra"
if ! $headless; then
    exec "$program"
fi

# No display. Qt's VNC platform listens on every network interface, so the program runs in a network
# namespace of its own, where it can only be reached through a relay that listens on 127.0.0.1 alone.
port=5900
while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
    port=$((port + 1))
done
socket=$(mktemp -u "${TMPDIR:-/tmp}/halcyra-vnc.XXXXXX")

echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set."
echo "Serving Halcyra on Qt's VNC platform. Connect a VNC viewer to 127.0.0.1:$port"

socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" "UNIX-CONNECT:$socket" &
relay=$!
trap 'kill "$relay" 2>/dev/null || true; rm -f "$socket"' EXIT

# Inside, the user is mapped back to itself so that the program's files keep their owner.
unshare --user --map-root-user --net -- sh -c '
    ip link set lo up || exit 1
    socat "UNIX-LISTEN:$1,fork" TCP:127.0.0.1:5900 &
    inner=$!
    if [ "$2" -eq 0 ]; then
        env QT_QPA_PLATFORM=vnc:size=1280x800 "$4"
    else
        unshare --user --map-user="$2" --map-group="$3" -- env QT_QPA_PLATFORM=vnc:size=1280x800 "$4"
    fi
    status=$?
    kill "$inner" 2>/dev/null
    exit "$status"
' sh "$socket" "$(id -u)" "$(id -g)" "$program"
