#!/bin/sh
# Installs what building and testing Velta needs on a Debian machine, and only
# what is missing. Safe to run again.
set -eu
. "$(dirname "$0")/steps.sh"

packages="cmake g++ googletest g++-mingw-w64-i686-posix wine wine32:i386 wine64 \
xvfb xauth xdotool xclip x11-apps imagemagick fonts-ipafont-gothic fonts-wine \
locales zip unzip sox clang-format"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
install() {
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
step "installing$missing" install
