#!/usr/bin/env bash
# Checks an installed Halcyra as a desktop meets it: the menu entry and the software-centre description
# pass the freedesktop and AppStream validators, the icon that the entry names is there in both sizes,
# the file type of saved readings is known and opens with Halcyra, the manual page reads without a
# warning, and the entry's command starts the program, to which a later start hands a saved reading over.
# The Debian package must also pass lintian without an error or a warning.
#
#   check_installed.sh install CMAKE BUILD_DIR APP_ID   a scratch install by cmake --install --prefix
#   check_installed.sh deb CPACK BUILD_DIR APP_ID       the Debian package, unpacked
#
# Ends with 77 (skipped) when a validator, lintian, man or a freedesktop tool is not installed and
# everything else passed.
set -euo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 install|deb CMAKE|CPACK BUILD_DIR APP_ID" >&2
    exit 2
fi
kind=$1 tool=$2 build=$3 id=$4

scratch=$(mktemp -d)
program=
cleanup() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

missing=()

case $kind in
install)
    prefix=$scratch/prefix
    "$tool" --install "$build" --prefix "$prefix" >/dev/null
    ;;
deb)
    if ! command -v dpkg-deb >/dev/null; then
        echo "skipped: dpkg-deb is not installed"
        exit 77
    fi
    "$tool" -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >/dev/null
    packages=("$scratch"/package/*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single .deb: ${packages[*]}"
    deb=${packages[0]}
    dpkg-deb --info "$deb"

    [ "$(dpkg-deb --field "$deb" Package)" = halcyra ] || fail "the package is not named halcyra"
    # A package without them installs cleanly and then cannot start, shows Qt's dialogs in English only,
    # or shows boxes for the letters of Arabic.
    depends=$(dpkg-deb --field "$deb" Depends)
    for library in libqt6widgets6 libqt6printsupport6 qt6-translations-l10n fonts-dejavu-core; do
        [[ $depends == *"$library"* ]] || fail "Depends does not name $library: $depends"
    done
    # Without it the program runs through XWayland on a Wayland desktop.
    recommends=$(dpkg-deb --field "$deb" Recommends)
    [[ $recommends == *qt6-wayland* ]] || fail "Recommends does not name qt6-wayland: $recommends"
    outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"

    # As the Debian archive would take it: an error or a warning fails, and is named. Run as root, lintian
    # says that it had rather not be, which is nothing about the package.
    if command -v lintian >/dev/null; then
        status=0
        lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>"$scratch/lintian.err" || status=$?
        grep -v -x 'running with root privileges is not recommended!' "$scratch/lintian.err" >>"$scratch/lintian" ||
            true
        [ $status -eq 0 ] && [ ! -s "$scratch/lintian" ] ||
            fail "lintian ended with $status and reports: $(cat "$scratch/lintian")"
        echo "lintian: no errors or warnings"
    else
        missing+=(lintian)
    fi

    dpkg-deb --extract "$deb" "$scratch/root"
    prefix=$scratch/root/usr
    ;;
*)
    fail "unknown kind of installation: $kind"
    ;;
esac

[ -x "$prefix/bin/halcyra" ] || fail "no program at bin/halcyra"
desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no menu entry at share/applications/$id.desktop"
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no description at share/metainfo/$id.metainfo.xml"

# An icon in the hicolor theme's context, scalable and at 32x32.
check_icon() {
    local context=$1 name=$2
    [ -s "$prefix/share/icons/hicolor/scalable/$context/$name.svg" ] || fail "no scalable icon $context/$name"
    local png=$prefix/share/icons/hicolor/32x32/$context/$name.png
    [ -s "$png" ] || fail "no 32x32 icon $context/$name"
    # The width and height of a PNG are the two big-endian words at bytes 16 to 23.
    local size
    size=$(od -A n -t u1 -j 16 -N 8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$size" = 32x32 ] || fail "the 32x32 icon $context/$name is $size"
}

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the menu entry names the icon '$icon', not '$id'"
check_icon apps "$icon"

# Saved readings: their file type, its icon, and the menu entry and description that claim it.
type=application/x-halcyra-reading
[ -s "$prefix/share/mime/packages/$id.xml" ] || fail "no file type at share/mime/packages/$id.xml"
check_icon mimetypes "${type/\//-}"
[ "$(sed -n 's/^MimeType=//p' "$desktop")" = "$type;" ] || fail "the menu entry does not open $type"
[[ $(sed -n 's/^Exec=//p' "$desktop") == *" %f" ]] || fail "the menu entry's command takes no file"
grep -q "<mediatype>$type</mediatype>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the description does not provide $type"

# The manual page where man looks for it, compressed in the Debian package as Debian wants, and read
# without a warning.
page=$prefix/share/man/man1/halcyra.1
if [ "$kind" = deb ]; then
    page+=.gz
fi
[ -s "$page" ] || fail "no manual page at ${page#"$prefix/"}"
if command -v man >/dev/null; then
    [ "$(man -M "$prefix/share/man" -w 1 halcyra)" = "$page" ] || fail "man does not find halcyra(1) in $prefix"
    rendered=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/man.err") ||
        fail "man -l $page: $(cat "$scratch/man.err")"
    [ ! -s "$scratch/man.err" ] || fail "man -l $page warns: $(cat "$scratch/man.err")"
    grep -q -x SYNOPSIS <<<"$rendered" || fail "man -l $page shows no SYNOPSIS: $rendered"
    echo "man: halcyra(1) reads without a warning"
else
    missing+=(man)
fi

if command -v desktop-file-validate >/dev/null; then
    # Warnings and hints count too: they are printed, and a clean entry prints nothing.
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    echo "desktop-file-validate: no findings"
else
    missing+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
    # Also checks that the description's launchable names an installed menu entry.
    appstreamcli validate-tree --no-net --pedantic "$prefix" || fail "appstreamcli validate-tree"
else
    missing+=(appstreamcli)
fi

# The file type as a desktop sees it, through the prefix's data alone: its caches built as the desktop's
# triggers would, and nobody's own associations or desktop in the way.
if command -v xdg-mime >/dev/null && command -v mimetype >/dev/null && command -v update-mime-database >/dev/null &&
    command -v update-desktop-database >/dev/null; then
    mkdir -p "$scratch/data-home" "$scratch/desktop-config"
    desktop_env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
        XDG_DATA_HOME="$scratch/data-home" XDG_CONFIG_HOME="$scratch/desktop-config"
        XDG_DATA_DIRS="$prefix/share:/usr/share")
    "${desktop_env[@]}" update-mime-database "$prefix/share/mime"
    "${desktop_env[@]}" update-desktop-database "$prefix/share/applications"
    printf 'Slv\r\n' >"$scratch/leo.hcy"
    found=$("${desktop_env[@]}" xdg-mime query filetype "$scratch/leo.hcy")
    [ "$found" = "$type" ] || fail "xdg-mime takes leo.hcy for $found, not $type"
    found=$("${desktop_env[@]}" xdg-mime query default "$type")
    [ "$found" = "$id.desktop" ] || fail "xdg-mime opens $type with '$found', not $id.desktop"
    echo "xdg-mime: leo.hcy is $type, opened by $found"
else
    missing+=(xdg-mime mimetype update-mime-database update-desktop-database)
fi

# What the program says on its command line, before it shows any window.
run_installed() {
    env PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
        XDG_CONFIG_HOME="$scratch/config" timeout 20 "$@"
}
mkdir -m 700 "$scratch/runtime" "$scratch/config"
[ "$(run_installed halcyra --version 2>/dev/null)" = "halcyra 1.0" ] || fail "halcyra --version"
status=0
run_installed halcyra one.hcy two.hcy >"$scratch/out" 2>"$scratch/err" || status=$?
[ $status -eq 2 ] && [ ! -s "$scratch/out" ] && grep -q '^Usage: ' "$scratch/err" ||
    fail "halcyra with two files ended with $status: $(cat "$scratch/out" "$scratch/err")"

# Start the program as the menu does, by the entry's command line without its field codes, and wait
# for it to claim its single-copy lock: by then it has come through its start-up.
command=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[a-zA-Z]//g')
[ -n "$command" ] || fail "the menu entry has no Exec line"
env PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_CONFIG_HOME="$scratch/config" sh -c "exec $command" &
program=$!
for _ in $(seq 100); do
    [ -e "$scratch/runtime/halcyra.lock" ] && break
    kill -0 "$program" 2>/dev/null || fail "'$command' ended at start-up"
    sleep 0.2
done
[ -e "$scratch/runtime/halcyra.lock" ] || fail "'$command' did not come through its start-up in 20 seconds"
kill -0 "$program" 2>/dev/null || fail "'$command' ended at start-up"
[ "$(readlink -f "/proc/$program/exe")" = "$(readlink -f "$prefix/bin/halcyra")" ] ||
    fail "'$command' started $(readlink -f "/proc/$program/exe"), not the installed program"
echo "'$command' started the installed program"

# A later start with a saved reading hands it to the running copy and ends at once, without a word. Had
# it not, it would be showing its message box, which nobody answers, until the timeout.
for _ in $(seq 100); do
    [ -S "$scratch/runtime/halcyra.socket" ] && break
    sleep 0.2
done
[ -S "$scratch/runtime/halcyra.socket" ] || fail "the running copy did not listen for a later start"
printf 'Slv\r\n' >"$scratch/later.hcy"
status=0
(cd "$scratch" && run_installed halcyra later.hcy >"$scratch/out" 2>&1) || status=$?
[ $status -eq 0 ] || fail "a later start with a file ended with $status: $(cat "$scratch/out")"
kill -0 "$program" 2>/dev/null || fail "the running copy ended when a file was handed to it"
echo "a later start handed later.hcy to the running copy"

if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: not installed: ${missing[*]}"
    exit 77
fi
