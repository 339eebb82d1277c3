#!/bin/sh
# Runs a command beside COUNT test desktops of its own, removed afterwards.
# Each desktop is a headless X server, fresh copies of the Win32 build
# tree's prepared Wine prefixes (of each of its Wines: the host's in the
# desktop's folder, another's in a folder of its name there) and a folder for everything else that a
# desktop keeps to itself (the tests' scratch, the sound devices' files),
# so that the Wine tests run on all of them at once without meeting. The
# command finds them through VELTA_DESKTOPS: a CTest resource file
# there, desktops.json, offers one "desktop" per desktop; tools/wine-env.sh
# puts a test on the one that ctest gave it. The screenshots taken on the
# desktops are gathered into the build tree's e2e-screenshots/ at the end.
# Usage: with-desktops.sh BUILD_DIR COUNT COMMAND [ARGS...]
set -eu
[ $# -ge 3 ] || { echo "usage: with-desktops.sh BUILD_DIR COUNT COMMAND [ARGS...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
count=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/steps.sh"

# Beside the build trees, not inside the Win32 one: a desktop's paths are
# told from the tree's own by their start.
desktops=$(mktemp -d "$(dirname "$build")/desktops.XXXXXX")
servers=""

# wine_prefixes: a line "NAME PREPARED PLACE" for each Wine of the tree:
# the folder of its prepared prefixes, and the folder of a desktop's copies
# of them, relative to the desktop's (as tools/wine-env.sh finds them).
wine_prefixes() {
    awk -v build="$build" '{ if ($3 == "-") print $1, build "/wine", "."; else print $1, build "/" $1, $1 }' \
        "$build/wines.txt"
}

# Ends a desktop's Wine servers and whatever its tests left running there.
end_wine() {
    wine_prefixes | while read -r wine prepared place; do
        for arch in win32 win64; do
            VELTA_WINE=$wine VELTA_WINE_ARCH=$arch VELTA_WINE_PREFIXES="$1/$place" "$here/wine-env.sh" "$build" \
                wineserver -k </dev/null >/dev/null 2>&1 || true
        done
    done
}

end_desktops() {
    ending=""
    for desktop in "$desktops"/*/; do
        [ -d "$desktop" ] || continue
        end_wine "$desktop" &
        ending="$ending $!"
    done
    [ -z "$ending" ] || wait $ending
    [ -z "$servers" ] || kill $servers 2>/dev/null || true
    [ -z "$servers" ] || wait $servers 2>/dev/null || true
    for desktop in "$desktops"/*/; do
        [ -d "$desktop/e2e-screenshots" ] || continue
        mkdir -p "$build/e2e-screenshots"
        cp -r "$desktop/e2e-screenshots/." "$build/e2e-screenshots/"
    done
    rm -rf "$desktops"
}
trap end_desktops EXIT
trap 'exit 130' INT TERM

# A headless X server for DESKTOP, its display number written to DESKTOP/display.
start_display() {
    fifo="$1/display.fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    servers="$servers $!"
    read -r display <"$fifo"
    rm -f "$fifo"
    echo ":$display" >"$1/display"
}

say "making $count test desktops (a display and copies of the Wine prefixes each)"
began=$(date +%s)
id=0
copies=""
while [ "$id" -lt "$count" ]; do
    mkdir "$desktops/$id"
    wine_prefixes | while read -r wine prepared place; do
        mkdir -p "$desktops/$id/$place"
        cp -a "$prepared/prefix" "$prepared/prefix64" "$desktops/$id/$place/"
    done &
    copies="$copies $!"
    id=$((id + 1))
done
# A copy cut short (a full disk) would fail its tests for reasons of its own.
for copy in $copies; do
    wait "$copy" || {
        say "the copies of the Wine prefixes for the test desktops could not be made (above); free on the disk: $(df -Ph "$desktops" | awk 'NR == 2 { print $4 }')"
        exit 1
    }
done
slots=""
id=0
while [ "$id" -lt "$count" ]; do
    desktop="$desktops/$id"
    # The tree's sound devices, each writing into the desktop's folder instead.
    while read -r conf kind output; do
        [ -n "$conf" ] || continue
        "$here/sound-device.sh" "$desktop/$conf" "$kind" ${output:+"$desktop/$output"}
    done <"$build/sound-devices.txt"
    start_display "$desktop"
    slots="$slots${slots:+, }{\"id\": \"$id\", \"slots\": 1}"
    id=$((id + 1))
done
printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktop": [%s]}]}\n' "$slots" >"$desktops/desktops.json"
note_time "making $count test desktops" "$began"

export VELTA_DESKTOPS="$desktops"
"$@"
