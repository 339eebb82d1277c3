#!/bin/sh
# Runs the Windows test kit under Wine as a Windows user may start it: the
# kit unzipped into a folder whose name holds "!", spaces, "&", parentheses
# and Japanese, and run-tests.cmd opened as a double-click opens it, but from
# another current folder that has results\, e2e\ and e2e-screenshots\ of its
# own. Passes when every suite passed, the kit left no program running and
# it changed nothing outside its folder: neither the caller's folder nor the
# scratch folder around the kit, the prefix's drive C: or the user's
# registry. Then checks that a suite that ran no test, or whose program is
# missing, fails with a line that says so, that the kit stops at once in
# a folder that the code page for non-Unicode programs cannot write, and
# that it waits for a key at its end only when started by a double-click.
# Usage (in the Wine environment): wine-env.sh BUILD_DIR sh run-kit.sh KIT_ZIP SCRATCH_DIR
set -eu
zip=$1
scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch/caller"
for folder in results e2e e2e-screenshots; do
    mkdir "$scratch/caller/$folder"
    echo "the caller's own" >"$scratch/caller/$folder/keep.txt"
done
kit_parent="$scratch/キット k!t & (1)"
mkdir "$kit_parent"
unzip -q "$zip" -d "$kit_parent"
kit=$(echo "$kit_parent"/*/)
kit=${kit%/}

# Sound goes nowhere, as to a sound card nobody listens to.
printf 'pcm.!default { type null }\n' >"$scratch/asound.conf"
export ALSA_CONFIG_PATH="$scratch/asound.conf"

# What the kit may not change: every file around the kit's folder, the files
# of the prefix's drive C: and the user's registry, key times aside. The
# registry is on disk once the Wine server has ended. Left out are the keys
# that the system's own programs write for themselves the first time they
# run in a fresh prefix, whoever starts them: Notepad's settings, the
# console's and Wine's list of sound devices.
outside() {
    timeout 30 wineserver -w
    (cd "$scratch" && find . -path "./$(basename "$kit_parent")/$(basename "$kit")" -prune -o -type f -print |
        sort | while read -r file; do sha256sum "$file"; done)
    (cd "$WINEPREFIX" && find drive_c -type f | sort &&
        sed -e '/^#time=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' user.reg |
        awk '/^\[/ { own = /^\[Software\\\\Microsoft\\\\Notepad\]/ || /^\[Console\]/ || /^\[Software\\\\Wine\\\\Drivers\\\\winealsa\.drv\\\\devices/ }
             !own')
}

# run_kit FOLDER [ARGUMENTS]: opens FOLDER's run-tests.cmd as a double-click
# does (ShellExecute, in a console of its own), from the caller's folder;
# its exit code.
run_kit() {
    command=$(winepath -w "$1/run-tests.cmd")
    shift
    (cd "$scratch/caller" && wine start /wait /d "$(winepath -w "$scratch/caller")" /unix "$(winepath -u "$command")" "$@")
}

# The first program started in another Unix locale than the last one
# (a test with English messages) rewrites the user's International key.
wine cmd /c exit 0 >/dev/null 2>&1
outside >"$scratch.before"
status=0
start=$(date +%s)
VELTA_TEST_AS_WINDOWS=1 run_kit "$kit" --no-pause || status=$?
echo "run-tests.cmd ended with $status after $(($(date +%s) - start)) s; its results.txt:"
sed 's/\r$//' "$kit/results.txt" 2>/dev/null | grep -v -e '^ALSA lib' || echo "(none)"

# The Wine server ends a few seconds after the last program of the prefix.
if ! timeout 30 wineserver -w; then
    echo "a program of the kit was still running 30 s after run-tests.cmd ended:"
    ps -eo pid,args | grep -i -e velta -e notepad -e _tests -e clipboard_holder | grep -v grep || true
    exit 1
fi
if ! outside | diff "$scratch.before" -; then
    echo "the kit changed something outside its folder (above)"
    exit 1
fi
last=$(tail -n 1 "$kit/results.txt" | tr -d '\r')
case $last in
*" passed, 0 failed") [ "$status" -eq 0 ] || { echo "run-tests.cmd ended with $status"; exit 1; } ;;
*) echo "the kit's last line: $last"; exit 1 ;;
esac

# The kit's verdicts on suites that must fail: a program that runs no test
# (its filter matches none) and a program that is not there. The same kit
# with these two suites in place of its own.
verdicts="$scratch/verdicts"
mkdir "$verdicts"
cp -a "$kit/." "$verdicts/"
program=$(sed -n 's/^call :suite [^ ]* \([^ ]*\).*/\1/p' "$kit/run-tests.cmd" | head -n 1 | tr -d '\r')
awk -v program="$program" '
    /^call :suite / {
        if (!done) {
            printf "call :suite none %s \"--gtest_filter=NoSuchTest.*\"\r\n", program
            printf "call :suite missing tests\\no_such_tests.exe\r\n"
        }
        done = 1
        next
    }
    { print }' "$kit/run-tests.cmd" >"$verdicts/run-tests.cmd"
status=0
VELTA_TEST_AS_WINDOWS=1 run_kit "$verdicts" --no-pause || status=$?
summary=$(sed 's/\r$//' "$verdicts/results/summary.txt")
expected="FAILED  none: it ran no test
FAILED  missing: its program tests\\no_such_tests.exe is not in the kit"
if [ "$summary" != "$expected" ] || [ "$status" -ne 2 ]; then
    echo "the kit's verdicts on a suite that ran no test and on a missing program, ending with $status:"
    echo "$summary"
    echo "expected, ending with 2:"
    echo "$expected"
    exit 1
fi
echo "the kit failed a suite that ran no test and a missing program, each with its reason"

# A folder that the code page cannot write: the kit says so and stops.
lost="$scratch/café"
mkdir "$lost"
cp -a "$kit/." "$lost/"
status=0
run_kit "$lost" --no-pause >"$scratch/lost.txt" 2>&1 || status=$?
if [ "$status" -ne 254 ] || [ -e "$lost/results.txt" ]; then
    echo "in a folder outside code page 932 the kit ended with $status (expected 254, with no results.txt)"
    exit 1
fi
echo "in a folder outside code page 932 the kit stopped at once"

# Started by a double-click, as Explorer starts it (cmd.exe /c "…run-tests.cmd"),
# the kit keeps its window open until a key is pressed; from a Command Prompt
# (no /c) it ends at once. Wine's cmd leaves %cmdcmdline% empty and takes it
# from the environment, as Windows' cmd does where the variable is set.
command=$(winepath -w "$lost/run-tests.cmd")
clicked="$scratch/clicked.txt"
keys="$scratch/keys"
mkfifo "$keys"
cmdcmdline="C:\\windows\\system32\\cmd.exe /c \"\"$command\" \"" wine cmd /c "$command" <"$keys" >"$clicked" 2>&1 &
clicked_kit=$!
exec 9>"$keys"
tries=0
until grep -q 'Press any key to close this window' "$clicked"; do
    if ! kill -0 "$clicked_kit" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "started as by a double-click, the kit did not wait for a key at its end; it printed:"
        cat "$clicked"
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
echo >&9
exec 9>&-
status=0
wait "$clicked_kit" || status=$?
[ "$status" -eq 254 ] || { echo "after the key the double-clicked kit ended with $status (expected 254)"; exit 1; }
prompted="$scratch/prompted.txt"
cmdcmdline='C:\windows\system32\cmd.exe' wine cmd /c "$command" </dev/null >"$prompted" 2>&1 || true
if grep -q 'Press any key' "$prompted"; then
    echo "started from a Command Prompt, the kit waited for a key at its end"
    exit 1
fi
echo "started as by a double-click the kit waited for a key at its end; from a Command Prompt it did not"
