#!/bin/sh
# The second Wine: a root of the other Debian release (Debian 13 beside a
# Debian 12 host, Debian 12 beside a Debian 13 host), made from Debian's
# archive with mmdebstrap, holding that release's Wine and what the Wine
# tests call on the Unix side. It is kept in a cache outside the clone,
# under a name that changes with its package list, so that it is made again
# only when that list changes; a root left half made by an interrupted run
# has no stamp and is made again, never used.
#   wine-root.sh path RELEASE        the root's folder (made or not)
#   wine-root.sh make RELEASE        makes it unless it is whole; prints its folder,
#                                    or says in one line why it could not
#   wine-root.sh run ROOT DIR... -- COMMAND [ARGS...]
#                                    the command inside the root (read-only),
#                                    with each DIR, /tmp (the displays' sockets
#                                    among it) and the devices at their own paths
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
    # Where this is not root, as the install step does.
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo rm -rf "$2" "$2.partial"
    # --variant=apt: the essential packages and apt, then the tests' own.
    $sudo mmdebstrap --quiet --variant=apt --architectures=amd64,i386 \
        --aptopt='APT::Install-Recommends "false"' \
        --include="$(wine_test_packages | tr '\n' ',' | sed 's/,$//')" \
        "$1" "$2.partial"
    missing=$(root_lacks "$2.partial")
    [ -z "$missing" ] || { echo "the root lacks$missing" >&2; return 1; }
    $sudo touch "$2.partial/velta-root-ready"
    $sudo mv "$2.partial" "$2"
}

case ${1:-} in
path)
    root_path "$2"
    ;;
make)
    root=$(root_path "$2")
    if [ ! -f "$root/velta-root-ready" ] || [ -n "$(root_lacks "$root")" ]; then
        say "making a Debian $2 root for its Wine ($root)"
        began=$(date +%s)
        log=$cache/$2.log
        mkdir -p "$cache"
        # Not "|| status=$?": that would switch -e off inside make_root.
        set +e
        (set -e; make_root "$2" "$root") >"$log" 2>&1
        status=$?
        set -e
        note_time "making a Debian $2 root for its Wine" "$began"
        if [ "$status" -ne 0 ]; then
            say "the Debian $2 root could not be made: $(tail -n 1 "$log") (the whole log: $log)"
            exit "$status"
        fi
    fi
    echo "$root"
    ;;
run)
    root=$2
    shift 2
    # Each DIR before "--" becomes "--bind DIR DIR"; the command follows.
    command=""
    for arg do
        shift
        if [ -n "$command" ]; then set -- "$@" "$arg"
        elif [ "$arg" = -- ]; then command=1; set -- "$@" --remount-ro / --chdir "$(pwd)" --die-with-parent --
        else set -- "$@" --bind "$arg" "$arg"
        fi
    done
    # The bound folders' mount points are made in the root's own tree (in
    # the cache); the root itself is read-only while the command runs.
    exec bwrap --bind "$root" / --dev-bind /dev /dev --proc /proc --ro-bind /sys /sys --bind /tmp /tmp "$@"
    ;;
*)
    echo "usage: wine-root.sh path|make RELEASE | run ROOT DIR... -- COMMAND..." >&2
    exit 2
    ;;
esac
