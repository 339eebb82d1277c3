#!/bin/sh
# Prepares the Wine environment of a Win32 build tree, once: a Japanese
# locale of its own (code page 932) and two prefixes, a 32-bit one and a
# 64-bit one (where the 32-bit programs run under WoW64, as on 64-bit
# Windows), each with a virtual desktop, the MS Gothic face pinned to an
# installed CJK font, Marlett for the caption buttons, and ALSA as the sound
# driver. Each Wine of the tree (wines.txt, tools/wines.sh) gets its own,
# made by that Wine and its Debian release's tools: the host's in
# BUILD_DIR/wine, another's in BUILD_DIR/NAME.
# Usage: prepare-wine.sh BUILD_DIR [win32|win64]   (both prefixes when none is named)
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/steps.sh"

# in_wine COMMAND...: the command in the Wine being prepared, in the prefix of VELTA_WINE_ARCH.
in_wine() { VELTA_WINE=$wine "$here/wine-env.sh" "$build" "$@"; }

# The locales, by the Wine's own release, since its C library reads them.
make_locales() {
    mkdir -p "$1/locale"
    for locale in ja_JP en_US; do
        [ -d "$1/locale/$locale.UTF-8" ] ||
            in_wine localedef -i "$locale" -f UTF-8 "$1/locale/$locale.UTF-8" 2>/dev/null ||
            [ -d "$1/locale/$locale.UTF-8" ]
    done
}

# regedit reads UTF-16LE .reg files; the face name is written as text here.
reg="$build/wine/velta.reg"
mkdir -p "$build/wine"
iconv -f UTF-8 -t UTF-16LE >"$reg" <<'REG'
﻿Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"="alsa"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"ＭＳ ゴシック"="IPAGothic"
"MS Gothic"="IPAGothic"
REG

# in_prefix ARCH COMMAND...: the command in the prefix of that architecture.
in_prefix() { arch=$1; shift; VELTA_WINE_ARCH=$arch in_wine "$@"; }

make_prefix() {
    rm -rf "$2"
    in_prefix "$1" wineboot -i
    in_prefix "$1" wineserver -w
    in_prefix "$1" cp /usr/share/wine/fonts/marlett.ttf "$2/drive_c/windows/Fonts/" 2>/dev/null || true
    in_prefix "$1" wine regedit /S "$reg"
    in_prefix "$1" wineserver -w
    touch "$2/ready"
}

# prepare ARCH PREFIX: one prefix, unless its stamp says it is ready.
prepare() {
    [ -f "$2/ready" ] || step "preparing the $1 Wine prefix of $version ($2)" make_prefix "$@"
}

[ -f "$build/wines.txt" ] || "$here/wines.sh" "$build" host
while read -r wine version root <&3; do
    environment=$build/wine
    [ "$root" = - ] || environment=$build/$wine
    make_locales "$environment"
    [ "${2:-win32}" = win64 ] || prepare win32 "$environment/prefix"
    [ "${2:-win64}" = win32 ] || prepare win64 "$environment/prefix64"
done 3<"$build/wines.txt"
