#!/bin/sh
# The second Wine: a root of the other Debian release (Debian 13 beside a
# Debian 12 host, Debian 12 beside a Debian 13 host), made from Debian's
# archive with mmdebstrap, holding that release's Wine and what the Wine
# tests call on the Unix side. It is kept in a cache outside the clone,
# under a name that changes with its package list, so that it is made again
# only when that list changes; a root left half made by an interrupted run
# has no stamp and is made again, never used.
#   wine-root.sh path RELEASE        the root's folder (made or not)
#   wine-root.sh make RELEASE        makes it unless it is whole; prints its folder
#   wine-root.sh run ROOT PROJECT COMMAND [ARGS...]
#                                    the command inside the root, with the
#                                    project's folder, /tmp and the display
#                                    at their own paths
# VELTA_ROOT_CACHE: the cache folder (default ~/.cache/velta/roots).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/steps.sh"
. "$here/packages.sh"

cache=${VELTA_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velta/roots}

# root_path RELEASE: the release and a digest of what goes into the root.
root_path() {
    digest=$( (echo "$1"; wine_test_packages; sed -n '/^make_root()/,/^}/p' "$here/wine-root.sh") |
        sha256sum | cut -c1-12)
    echo "$cache/$1-$digest"
}

make_root() {
    rm -rf "$2.partial"
    mkdir -p "$cache"
    # --variant=apt: the essential packages and apt, then the tests' own.
    mmdebstrap --quiet --variant=apt --architectures=amd64,i386 \
        --aptopt='APT::Install-Recommends "false"' \
        --include="$(wine_test_packages | tr '\n' ',' | sed 's/,$//')" \
        "$1" "$2.partial"
    missing=$(root_lacks "$2.partial")
    [ -z "$missing" ] || { echo "the root lacks$missing" >&2; return 1; }
    touch "$2.partial/velta-root-ready"
    mv "$2.partial" "$2"
}

case ${1:-} in
path)
    root_path "$2"
    ;;
make)
    root=$(root_path "$2")
    if [ ! -f "$root/velta-root-ready" ] || [ -n "$(root_lacks "$root")" ]; then
        rm -rf "$root"
        step "making a Debian $2 root for its Wine ($root)" make_root "$2" "$root"
    fi
    echo "$root"
    ;;
run)
    root=$2
    project=$3
    shift 3
    exec bwrap --bind "$root" / --dev-bind /dev /dev --proc /proc --bind /tmp /tmp \
        --bind "$project" "$project" --chdir "$(pwd)" --die-with-parent "$@"
    ;;
*)
    echo "usage: wine-root.sh path|make RELEASE | run ROOT PROJECT COMMAND..." >&2
    exit 2
    ;;
esac
