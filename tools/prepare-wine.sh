#!/bin/sh
# Prepares the Wine environment of a Win32 build tree, once: a Japanese
# locale of its own (code page 932), a 32-bit prefix with a virtual desktop,
# the MS Gothic face pinned to an installed CJK font, Marlett for the
# caption buttons, and ALSA as the sound driver.
# Usage: prepare-wine.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
stamp="$build/wine/ready"
[ -f "$stamp" ] && exit 0

mkdir -p "$build/wine/locale"
for locale in ja_JP en_US; do
    [ -d "$build/wine/locale/$locale.UTF-8" ] ||
        localedef -i "$locale" -f UTF-8 "$build/wine/locale/$locale.UTF-8" 2>/dev/null ||
        [ -d "$build/wine/locale/$locale.UTF-8" ]
done

velta_build="$build"
. "$here/wine-env.sh"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w

cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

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
wine regedit /S "$reg"
wineserver -w
touch "$stamp"
