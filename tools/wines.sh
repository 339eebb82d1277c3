#!/bin/sh
# Chooses the Wines that the Win32 tree's tests run on and writes them into
# BUILD_DIR/wines.txt, a line "NAME VERSION ROOT" each: the host's own Wine
# (ROOT "-") and the Wine of the other Debian release (Debian 13's beside
# Debian 12, Debian 12's beside Debian 13), in a root of its own
# (tools/wine-root.sh). NAME is "wine" and the major version (wine8,
# wine10); every Wine test runs once per Wine, with NAME at the end of its
# name. Where the other Wine's root cannot be made, that is said in one
# line, BUILD_DIR/wines-missing.txt says which Wine tests did not run, for
# the test command's summary, and the host's Wine goes on alone.
# Usage: wines.sh BUILD_DIR [all|host|NAME]   (all when none is named)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/steps.sh"
mkdir -p "$1"
build=$(cd "$1" && pwd)
choice=${2:-all}
rm -f "$build/wines-missing.txt"

# wine_name VERSION: wine-10.0 (Debian 10.0~repack-6) -> wine10
wine_name() { echo "$1" | sed -n 's/^wine-\([0-9]*\)\..*/wine\1/p'; }

# The other release: Debian 12 (bookworm) and Debian 13 (trixie) each test on the other's Wine too.
other_release() {
    . /etc/os-release
    case ${VERSION_CODENAME:-} in
    bookworm) echo trixie ;;
    *) echo bookworm ;;
    esac
}

host_version=$(wine --version | cut -d" " -f1)
host_name=$(wine_name "$host_version")
{
    [ "$choice" != all ] && [ "$choice" != host ] && [ "$choice" != "$host_name" ] ||
        echo "$host_name $host_version -"
    if [ "$choice" != host ] && [ "$choice" != "$host_name" ]; then
        release=$(other_release)
        version=""
        if root=$("$here/wine-root.sh" make "$release"); then
            version=$(cd / && "$here/wine-root.sh" run "$root" -- wine --version | cut -d" " -f1) ||
                say "the Wine of the Debian $release root does not start"
        fi
        name=$(wine_name "$version")
        if [ -n "$name" ]; then
            echo "$name $version $root"
        else
            echo "the Wine tests did not run on the Wine of Debian $release, whose root could not be had (said above)" \
                >"$build/wines-missing.txt"
        fi
    fi
} >"$build/wines.txt.new"
mv "$build/wines.txt.new" "$build/wines.txt"
