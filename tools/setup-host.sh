#!/bin/sh
# Installs what building and testing Velta needs on a Debian machine, and only
# what is missing. Safe to run again.
set -eu
here=$(dirname "$0")
. "$here/steps.sh"
. "$here/packages.sh"

missing=""
for p in $(host_packages); do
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
