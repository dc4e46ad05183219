#!/usr/bin/env bash
# Runs a program in a Wayland session of its own: a headless weston, which needs no screen, and Qt's
# wayland platform (Debian's qt6-wayland). Whatever the program writes to standard error fails the run,
# as a warning from the window system would. Ends with 77 (skipped) only when weston cannot start here.
#
#   under_weston.sh PROGRAM [ARGUMENT...]
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
if ! command -v weston >/dev/null; then
    echo "skipped: weston cannot start here: it is not installed (Debian package weston)"
    exit 77
fi

# The compositor's socket and the program's lock and hand-over socket go in a runtime folder of this
# session's own, which only this user can enter.
runtime=$(mktemp -d)
display=halcyra-test
compositor=
cleanup() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null || true
        wait "$compositor" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 \
    --socket="$display" >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$display" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$display" ] || ! kill -0 "$compositor" 2>/dev/null; then
    echo "skipped: weston cannot start here:"
    tail -n 20 "$runtime/weston.log"
    exit 77
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland \
    "$@" 2>"$runtime/stderr" || status=$?
cat "$runtime/stderr" >&2
if [ $status -eq 0 ] && [ -s "$runtime/stderr" ]; then
    echo "FAIL: $1 wrote to standard error under Wayland" >&2
    exit 1
fi
exit $status
