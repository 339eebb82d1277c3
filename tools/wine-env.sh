#!/bin/sh
# Runs a command in the Wine environment of a Win32 build tree: its own
# prefix, a Japanese locale (code page 932), quiet logs.
# Usage: wine-env.sh BUILD_DIR COMMAND [ARGS...]
#   VELTA_WINE_ARCH=win64    the tree's 64-bit prefix instead of its 32-bit one:
#                            the 32-bit programs run under WoW64, as on 64-bit Windows
#   VELTA_WINE_PREFIXES=DIR  the prefixes in DIR instead of BUILD_DIR/wine
#                            (prefix and prefix64, as prepare-wine.sh lays them out)
#   VELTA_WINEDEBUG=CHANNELS Wine's traces, e.g. +pid,+timestamp,+clipboard
set -eu
[ $# -ge 2 ] || { echo "usage: wine-env.sh BUILD_DIR COMMAND [ARGS...]" >&2; exit 2; }
build=$1
shift
prefixes=${VELTA_WINE_PREFIXES:-$build/wine}
case ${VELTA_WINE_ARCH:-win32} in
win32) export WINEARCH=win32 WINEPREFIX="$prefixes/prefix" ;;
win64) export WINEARCH=win64 WINEPREFIX="$prefixes/prefix64" ;;
*) echo "wine-env.sh: VELTA_WINE_ARCH is win32 or win64, not $VELTA_WINE_ARCH" >&2; exit 2 ;;
esac
export WINEDEBUG=${VELTA_WINEDEBUG:--all}
# Overrides that a test sets in its environment come after the tree's own.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export LOCPATH="$build/wine/locale"
export LANG=ja_JP.UTF-8
unset LC_ALL
exec "$@"
