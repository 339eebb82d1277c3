# Sourced by the tools: the Debian packages that building and testing Velta
# needs, in two lists, so that the root of the second Wine (tools/wine-root.sh)
# holds exactly what the Wine tests call on the Unix side.

# What the Wine tests run under Wine and call from it: Wine itself (32-bit
# and 64-bit prefixes), the keys, the clipboard, screenshots, the fonts, the
# locale sources for the prefixes' code page 932, and what the kit's test
# does around the kit (unzips it, locks a folder).
wine_test_packages() {
    printf '%s\n' wine wine32:i386 wine64 xdotool xclip x11-apps imagemagick \
        fonts-ipafont-gothic fonts-wine locales unzip e2fsprogs
}

# Everything else the host needs: the build, the desktops (Xvfb), the
# packing and the checks, and the tools that make and enter the root.
host_packages() {
    printf '%s\n' cmake make g++ googletest g++-mingw-w64-i686-posix xvfb xauth zip sox \
        clang-format mmdebstrap bubblewrap
    wine_test_packages
}

# root_lacks ROOT: the packages of the Wine tests that ROOT does not have
# installed, each after a space; nothing when it has them all.
root_lacks() {
    installed=$(dpkg-query --admindir="$1/var/lib/dpkg" -W -f '${Package}:${Architecture} ${db:Status-Abbrev}\n' \
        2>/dev/null | awk '$2 == "ii" { print $1 }')
    for package in $(wine_test_packages); do
        case $package in *:*) pattern=$package ;; *) pattern="$package:.*" ;; esac
        echo "$installed" | grep -qx "$pattern" || printf ' %s' "$package"
    done
}
