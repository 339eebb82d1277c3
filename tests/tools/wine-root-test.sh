#!/bin/sh
# The second Wine's root (tools/wine-root.sh, tools/wines.sh), made by a
# stand-in mmdebstrap: a root that lacks a package the Wine tests need is
# refused and made again, so is one left half made; a root that cannot be
# made is said in one line, and the Wine tests then run on the host's Wine
# alone, with a line that says which did not run.
# Usage: wine-root-test.sh SOURCE_DIR WORK_DIR
set -eu
unset VELTA_STEP_TIMES  # the test command's own summary
tools=$1/tools
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
fail() { echo "FAILED: $*"; exit 1; }
. "$tools/packages.sh"
export VELTA_ROOT_CACHE="$work/cache"
export PATH="$work/bin:$PATH"

# fake_root DIR [LEFT_OUT]: a root whose dpkg database has every package of
# the Wine tests installed but LEFT_OUT.
fake_root() {
    mkdir -p "$1/var/lib/dpkg"
    for package in $(wine_test_packages); do
        [ "$package" != "${2:-}" ] || continue
        case $package in *:*) architecture=${package#*:} ;; *) architecture=amd64 ;; esac
        printf 'Package: %s\nStatus: install ok installed\nArchitecture: %s\nVersion: 1\n\n' \
            "${package%:*}" "$architecture"
    done >"$1/var/lib/dpkg/status"
}

# The stand-in mmdebstrap makes a root that lacks what $work/leave-out names,
# or fails as with an archive out of reach when $work/unreachable exists.
cat >"$work/bin/mmdebstrap" <<EOF
#!/bin/sh
for last do :; done
echo "\$@" >>"$work/made"
if [ -e "$work/unreachable" ]; then
    echo "E: Failed to fetch http://archive.invalid/dists/trixie/InRelease  Could not resolve 'archive.invalid'"
    exit 1
fi
. "$tools/packages.sh"
$(sed -n '/^fake_root()/,/^}/p' "$0")
fake_root "\$last" "\$(cat "$work/leave-out" 2>/dev/null)"
EOF
chmod +x "$work/bin/mmdebstrap"

# What the Wine tests need is what a root is checked against.
fake_root "$work/whole"
[ -z "$(root_lacks "$work/whole")" ] || fail "a whole root lacks$(root_lacks "$work/whole")"
fake_root "$work/without-xdotool" xdotool
[ "$(root_lacks "$work/without-xdotool")" = " xdotool" ] ||
    fail "a root without xdotool lacks '$(root_lacks "$work/without-xdotool")'"
fake_root "$work/without-wine32" wine32:i386
[ "$(root_lacks "$work/without-wine32")" = " wine32:i386" ] ||
    fail "a root without the 32-bit Wine lacks '$(root_lacks "$work/without-wine32")'"

root=$("$tools/wine-root.sh" path trixie)
case $root in "$VELTA_ROOT_CACHE"/trixie-*) ;; *) fail "the root lies in the cache: $root" ;; esac

# A root whose make left out a package is refused, never stamped.
echo locales >"$work/leave-out"
"$tools/wine-root.sh" make trixie >/dev/null 2>"$work/said" && fail "a root without locales is taken"
[ ! -e "$root" ] || fail "a refused root is left for use"
grep -q 'lacks locales' "$work/said" || fail "the refusal names what the root lacks: $(cat "$work/said")"

# A whole root is made once, then taken as it is.
rm "$work/leave-out"
: >"$work/made"
[ "$("$tools/wine-root.sh" make trixie 2>/dev/null)" = "$root" ] && [ -f "$root/velta-root-ready" ] ||
    fail "a whole root is made and stamped"
"$tools/wine-root.sh" make trixie >/dev/null 2>&1
[ "$(wc -l <"$work/made")" -eq 1 ] || fail "a whole root is made only once: $(cat "$work/made")"

# One that lost a package since, or that an interrupted run left unstamped, is made again.
fake_root "$root" fonts-wine
"$tools/wine-root.sh" make trixie >/dev/null 2>&1
[ -z "$(root_lacks "$root")" ] || fail "a root that lost a package is made again"
rm "$root/velta-root-ready"
"$tools/wine-root.sh" make trixie >/dev/null 2>&1
[ "$(wc -l <"$work/made")" -eq 3 ] && [ -f "$root/velta-root-ready" ] ||
    fail "a half-made root is made again: $(cat "$work/made")"

# An archive out of reach: one line that says why, and the host's Wine alone.
rm -rf "$VELTA_ROOT_CACHE"
touch "$work/unreachable"
printf '#!/bin/sh\necho "wine-8.0"\n' >"$work/bin/wine"
chmod +x "$work/bin/wine"
"$tools/wines.sh" "$work/tree" all 2>"$work/said" || fail "wines.sh goes on with the host's Wine"
[ "$(grep -c . "$work/said")" -eq 2 ] && grep -q "root could not be made: E: Failed to fetch" "$work/said" ||
    fail "the failure is said in one line, after the step's own: $(cat "$work/said")"
[ "$(cat "$work/tree/wines.txt")" = "wine8 wine-8.0 -" ] || fail "only the host's Wine is left: $(cat "$work/tree/wines.txt")"
grep -q "the Wine tests did not run on the Wine of Debian" "$work/tree/wines-missing.txt" ||
    fail "which Wine tests did not run is kept for the summary"
[ ! -e "$root" ] && [ ! -e "$root.partial" ] || fail "nothing of the failed root is left to use"
echo "wine root: OK"
