#!/bin/sh
# Prepares the Wine environment of a Win32 build tree, once: a Japanese
# locale of its own (code page 932) and two prefixes, a 32-bit one and a
# 64-bit one (where the 32-bit programs run under WoW64, as on 64-bit
# Windows), each with a virtual desktop, the MS Gothic face pinned to an
# installed CJK font, Marlett for the caption buttons, and ALSA as the sound
# driver.
# Usage: prepare-wine.sh BUILD_DIR [win32|win64]   (both prefixes when none is named)
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/steps.sh"

mkdir -p "$build/wine/locale"
for locale in ja_JP en_US; do
    [ -d "$build/wine/locale/$locale.UTF-8" ] ||
        localedef -i "$locale" -f UTF-8 "$build/wine/locale/$locale.UTF-8" 2>/dev/null ||
        [ -d "$build/wine/locale/$locale.UTF-8" ]
done

# regedit reads UTF-16LE .reg files; the face name is written as text here.
reg="$build/wine/velta.reg"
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
in_prefix() { arch=$1; shift; VELTA_WINE_ARCH=$arch "$here/wine-env.sh" "$build" "$@"; }

make_prefix() {
    rm -rf "$2"
    in_prefix "$1" wineboot -i
    in_prefix "$1" wineserver -w
    cp /usr/share/wine/fonts/marlett.ttf "$2/drive_c/windows/Fonts/" 2>/dev/null || true
    in_prefix "$1" wine regedit /S "$reg"
    in_prefix "$1" wineserver -w
    touch "$2/ready"
}

# prepare ARCH PREFIX: one prefix, unless its stamp says it is ready.
prepare() {
    [ -f "$2/ready" ] || step "preparing the $1 Wine prefix ($2)" make_prefix "$@"
}

[ "${2:-win32}" = win64 ] || prepare win32 "$build/wine/prefix"
[ "${2:-win64}" = win32 ] || prepare win64 "$build/wine/prefix64"
