#!/bin/sh
# Runs a command in the Wine environment of a Win32 build tree: its own
# prefix, a Japanese locale (code page 932), quiet logs.
# Usage: wine-env.sh BUILD_DIR COMMAND [ARGS...]
#   VELTA_WINE_ARCH=win64    the tree's 64-bit prefix instead of its 32-bit one:
#                            the 32-bit programs run under WoW64, as on 64-bit Windows
#   VELTA_WINE_PREFIXES=DIR  the prefixes in DIR instead of BUILD_DIR/wine
#                            (prefix and prefix64, as prepare-wine.sh lays them out)
#   VELTA_WINEDEBUG=CHANNELS Wine's traces, e.g. +pid,+timestamp,+clipboard
#   VELTA_WINE=NAME          the Wine of BUILD_DIR/wines.txt named NAME (tools/wines.sh)
#                            instead of the host's own: the command runs inside
#                            that Wine's root, with the tree's environment for
#                            it in BUILD_DIR/NAME (the host's is BUILD_DIR/wine)
# A test that ctest gave one of the desktops of tools/with-desktops.sh
# (CTEST_RESOURCE_GROUP_0_DESKTOP, VELTA_DESKTOPS) runs on that desktop: its
# display, its copies of the prefixes, its own folder for the tests' scratch
# (VELTA_DESKTOP_DIR) and its own copy of a sound configuration of the tree.
set -eu
[ $# -ge 2 ] || { echo "usage: wine-env.sh BUILD_DIR COMMAND [ARGS...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)

# The Wine: the host's own unless VELTA_WINE names another, in its root.
root=-
environment=$build/wine
if [ -n "${VELTA_WINE:-}" ]; then
    root=$(awk -v name="$VELTA_WINE" '$1 == name { print $3 }' "$build/wines.txt" 2>/dev/null)
    [ -n "$root" ] || { echo "wine-env.sh: no Wine $VELTA_WINE in $build/wines.txt" >&2; exit 2; }
    [ "$root" = - ] || environment=$build/$VELTA_WINE
fi
# A desktop keeps the other Wine's prefixes in a folder of that Wine's name.
desktop_prefixes() { if [ "$root" = - ]; then echo "$1"; else echo "$1/$VELTA_WINE"; fi; }

prefixes=${VELTA_WINE_PREFIXES:-$environment}
if [ -n "${CTEST_RESOURCE_GROUP_0_DESKTOP:-}" ]; then
    [ -n "${VELTA_DESKTOPS:-}" ] || { echo "wine-env.sh: a desktop without VELTA_DESKTOPS: run ctest through tools/test.sh" >&2; exit 2; }
    id=${CTEST_RESOURCE_GROUP_0_DESKTOP#id:}
    desktop=$VELTA_DESKTOPS/${id%%,*}
    prefixes=$(desktop_prefixes "$desktop")
    DISPLAY=$(cat "$desktop/display")
    export DISPLAY VELTA_DESKTOP_DIR="$desktop" VELTA_BUILD_DIR="$build"
    case ${ALSA_CONFIG_PATH:-} in
    "$build"/*) export ALSA_CONFIG_PATH="$desktop/${ALSA_CONFIG_PATH#"$build"/}" ;;
    esac
fi
case ${VELTA_WINE_ARCH:-win32} in
win32) export WINEARCH=win32 WINEPREFIX="$prefixes/prefix" ;;
win64) export WINEARCH=win64 WINEPREFIX="$prefixes/prefix64" ;;
*) echo "wine-env.sh: VELTA_WINE_ARCH is win32 or win64, not $VELTA_WINE_ARCH" >&2; exit 2 ;;
esac
export WINEDEBUG=${VELTA_WINEDEBUG:--all}
# Overrides that a test sets in its environment come after the tree's own.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export LOCPATH="$environment/locale"
export LANG=ja_JP.UTF-8
unset LC_ALL
[ "$root" = - ] || exec "$here/wine-root.sh" run "$root" "$(dirname "$here")" "$(dirname "$build")" -- "$@"
exec "$@"
