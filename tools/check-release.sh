#!/bin/sh
# Builds the release of the committed HEAD twice, each in a fresh clone in a
# differently named folder, with the README's release commands, whose packing
# checks each package (entries, modes, dates, sha256sum -c SHA256SUMS, CR LF
# in the texts, the licence the repository's), and
# compares the two byte for byte: SHA256SUMS and every file it names (the zip
# and each file in it), and the Windows test kit's zip. Prints "identical"
# and exits 0, or says what is wrong and exits 1; either way names the
# toolchain the two were built with.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)
if [ -n "$(git -C "$root" status --porcelain)" ]; then
    echo "check-release: uncommitted changes are not in the builds" >&2
fi
"$root/tools/setup-host.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/velta-check-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Names of different lengths, so that a build path kept in a file also moves
# everything after it.
first="$work/velta"
second="$work/another-folder/velta-release-rebuilt"

for clone in "$first" "$second"; do
    mkdir -p "$(dirname "$clone")"
    git clone -q --no-hardlinks "$root" "$clone"
    git -C "$clone" checkout -q --detach "$commit"
    echo "check-release: building $commit in $clone" >&2
    (cd "$clone" && tools/build.sh && cmake --build build/win32 --target package_zip >/dev/null) || {
        echo "check-release: the release of $clone was not made, or its package is wrong (above)"
        exit 1
    }
done

status=0
# The release as its sums name it: the zip, then each file in it.
released=$(sed 's/^[0-9a-f]*  //' "$first/build/win32/SHA256SUMS")
kit=$(cd "$first/build/win32" && echo velta-*-windows-tests.zip)
for file in SHA256SUMS $released "$kit"; do
    a="$first/build/win32/$file"
    b="$second/build/win32/$file"
    if [ ! -f "$a" ] || [ ! -f "$b" ]; then
        echo "$file: missing from a build"
        status=1
    elif cmp -s "$a" "$b"; then
        echo "$file: identical ($(sha256sum "$a" | cut -d' ' -f1))"
    else
        echo "$file: DIFFERS, $(cmp -l "$a" "$b" 2>/dev/null | wc -l) bytes, sizes $(wc -c <"$a") and $(wc -c <"$b")"
        cmp "$a" "$b" || true
        status=1
    fi
done
toolchain=$(cat "$first/build/win32/toolchain.txt")
if [ "$status" -eq 0 ]; then
    echo "identical (built with $toolchain)"
else
    echo "the two builds differ (built with $toolchain)"
fi
exit "$status"
