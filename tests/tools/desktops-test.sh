#!/bin/sh
# The test desktops of tools/with-desktops.sh, made for a small stand-in of
# a Win32 build tree with two Wines (the host's, and another whose root
# stands in here as the host's own /): each desktop has a display of its
# own, its own copies of the prefixes of each Wine and its own copy of the
# tree's sound devices;
# ctest's resource file offers every desktop; a test given a desktop runs on
# it (tools/wine-env.sh); everything is gone afterwards, the screenshots
# gathered into the tree.
# Usage: desktops-test.sh SOURCE_DIR WORK_DIR
set -eu
unset VELTA_STEP_TIMES  # the test command's own summary
tools=$1/tools
work=$2
build="$work/build/win32"

fail() { echo "FAILED: $*"; exit 1; }

# What a test given desktop ID sees through the Wine environment.
seen() {
    CTEST_RESOURCE_GROUP_0_DESKTOP="id:$1,slots:1" VELTA_WINE_ARCH=$2 ALSA_CONFIG_PATH=$3 VELTA_WINE=${4:-} \
        "$tools/wine-env.sh" "$build" sh -c 'echo "$DISPLAY|$WINEPREFIX|$ALSA_CONFIG_PATH|$VELTA_DESKTOP_DIR"'
}

# Runs on the desktops; writes what it found to $work/found.
on_desktops() {
    d=$VELTA_DESKTOPS
    grep -q '"desktop": \[{"id": "0", "slots": 1}, {"id": "1", "slots": 1}\]' "$d/desktops.json" ||
        fail "the resource file offers both desktops: $(cat "$d/desktops.json")"
    for id in 0 1; do
        [ "$(cat "$d/$id/prefix/system.reg")" = 32 ] && [ "$(cat "$d/$id/prefix64/system.reg")" = 64 ] ||
            fail "desktop $id has copies of both prefixes"
        [ "$(cat "$d/$id/wine10/prefix/system.reg")" = "32 of wine10" ] &&
            [ "$(cat "$d/$id/wine10/prefix64/system.reg")" = "64 of wine10" ] ||
            fail "desktop $id has copies of both prefixes of the other Wine"
        grep -q -F "file \"$d/$id/e2e/sound/play\"" "$d/$id/e2e/asound.conf" ||
            fail "desktop $id's sound device writes into its own folder: $(cat "$d/$id/e2e/asound.conf")"
        grep -q -F "truncate false" "$d/$id/e2e/asound.conf" ||
            fail "desktop $id's sound device is of the tree's kind: $(cat "$d/$id/e2e/asound.conf")"
        DISPLAY=$(cat "$d/$id/display") xdotool getdisplaygeometry >/dev/null || fail "desktop $id's display answers"
    done
    [ "$(cat "$d/0/display")" != "$(cat "$d/1/display")" ] || fail "each desktop has a display of its own"
    expected="$(cat "$d/1/display")|$d/1/prefix64|$d/1/e2e/asound.conf|$d/1"
    [ "$(seen 1 win64 "$build/e2e/asound.conf")" = "$expected" ] ||
        fail "a test on desktop 1 sees $(seen 1 win64 "$build/e2e/asound.conf"), expected $expected"
    [ "$(seen 0 win32 /etc/asound.conf)" = "$(cat "$d/0/display")|$d/0/prefix|/etc/asound.conf|$d/0" ] ||
        fail "a test on desktop 0 sees $(seen 0 win32 /etc/asound.conf)"
    expected="$(cat "$d/1/display")|$d/1/wine10/prefix64|$d/1/e2e/asound.conf|$d/1"
    [ "$(seen 1 win64 "$build/e2e/asound.conf" wine10)" = "$expected" ] ||
        fail "a test of the other Wine on desktop 1 sees $(seen 1 win64 "$build/e2e/asound.conf" wine10), expected $expected"
    mkdir -p "$d/1/e2e-screenshots"
    echo picture >"$d/1/e2e-screenshots/shot.png"
    echo "$d" >"$work/found"
}

# The check above runs as the command, through this script again.
if [ "${3:-}" = on-desktops ]; then
    on_desktops
    exit 0
fi
rm -rf "$work"
mkdir -p "$build/wine/prefix" "$build/wine/prefix64" "$build/wine10/prefix" "$build/wine10/prefix64" "$build/e2e"
echo 32 >"$build/wine/prefix/system.reg"
echo 64 >"$build/wine/prefix64/system.reg"
echo "32 of wine10" >"$build/wine10/prefix/system.reg"
echo "64 of wine10" >"$build/wine10/prefix64/system.reg"
printf 'wine8 wine-8.0 -\nwine10 wine-10.0 /\n' >"$build/wines.txt"
"$tools/sound-device.sh" "$build/e2e/asound.conf" files "$build/e2e/sound/play"
echo "e2e/asound.conf files e2e/sound/play" >"$build/sound-devices.txt"
"$tools/with-desktops.sh" "$build" 2 sh "$0" "$1" "$work" on-desktops
desktops=$(cat "$work/found")
[ ! -e "$desktops" ] || fail "the desktops are removed afterwards"
[ "$(cat "$build/e2e-screenshots/shot.png")" = picture ] || fail "the desktops' screenshots are gathered into the tree"
pgrep -f "Xvfb.*$desktops" >/dev/null && fail "no display is left running"
echo "desktops: OK"
