#!/bin/sh
# Runs the Windows test kit under Wine as a Windows user may start it, on a
# tester's desktop: their own text on the clipboard, a Notepad with unsaved
# text, a Velta of their own (closed once the kit has refused to start beside
# it) and a chat window that takes the front now and then. The kit is
# unzipped into a folder whose name holds "!", spaces, "&", parentheses and
# Japanese, and run-tests.cmd is opened as a double-click opens it, but from
# another current folder that has results\, e2e\ and e2e-screenshots\ of its
# own. Passes when every suite passed, a second start during the run stopped
# at once, the kit left no program running, the tester's clipboard, Notepad
# and chat window are as they were and no key reached the chat, results.txt
# holds none of the tester's titles nor the kit's path, every path the run
# wrote stays within the kit's reserve, and nothing outside its folder
# changed: neither the caller's folder nor the scratch folder around the kit,
# the prefix's drive C: or the user's registry. Then checks that a run
# stopped as Ctrl+C stops it puts the clipboard back and leaves no program of
# the kit's running; that a suite that ran no test, or whose program is
# missing, fails with a line that says so; that beside a stand-in for
# Windows 11's Notepad, which opens files in windows of a program outside
# the tests' job, the F1 suites close only the help windows they opened and
# give no tab to the tester's own window; that the kit stops at once with
# one line in a folder that the code page for non-Unicode programs cannot
# write, in a folder it cannot write and in a folder too deep; and that it
# waits for a key at its end only when started by a double-click.
# Usage (in the Wine environment):
#   wine-env.sh BUILD_DIR sh run-kit.sh KIT_ZIP SCRATCH_DIR DEEPEST_PATH TESTER_DESKTOP_EXE VELTA_EXE PART
# PART "whole" checks the stops beside the tester's Velta and Notepad and a
# whole run with a second start during it; PART "stops" the run stopped
# halfway and all that follows. The two run side by side, on desktops of
# their own.
set -eu
zip=$1
scratch=$2
deepest_path=$3
tester=$4
tester_velta_exe=$5
part=$6
case $part in whole | stops) ;; *) echo "run-kit.sh: PART is whole or stops, not '$part'" >&2; exit 2 ;; esac

# The kit made read-only below is made writable again however the test ends.
unlock() {
    chattr -i "$scratch"/locked/* 2>/dev/null || true
    chmod -R u+w "$scratch/locked" 2>/dev/null || true
}
# The tester's programs end with the test, and with them the Wine server,
# which holds the test's output open.
chat=
clean_up() {
    set +e  # the test's own exit code stands
    unlock
    real_notepads_back
    [ -z "$chat" ] || kill "$chat" 2>/dev/null
    wineserver -k 2>/dev/null
}
# The stand-in for Windows 11's notepad.exe in the place of the system's, in
# each folder of the prefix that holds one; the real ones kept beside the
# tester's desktop and put back by real_notepads_back.
system_notepads() {
    for folder in system32 syswow64; do
        [ ! -e "$WINEPREFIX/drive_c/windows/$folder/notepad.exe" ] || echo "$folder"
    done
}
install_stand_in_notepad() {
    for folder in $(system_notepads); do
        cp -p "$WINEPREFIX/drive_c/windows/$folder/notepad.exe" "$desk/real-notepad-$folder.exe"
        cp "$(dirname "$tester")/stand_in_notepad.exe" "$WINEPREFIX/drive_c/windows/$folder/notepad.exe"
    done
}
real_notepads_back() {
    [ -n "${desk:-}" ] || return 0
    for folder in system32 syswow64; do
        [ ! -e "$desk/real-notepad-$folder.exe" ] ||
            mv "$desk/real-notepad-$folder.exe" "$WINEPREFIX/drive_c/windows/$folder/notepad.exe"
    done
}
trap clean_up EXIT
unlock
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
"$(dirname "$0")/../../tools/sound-device.sh" "$scratch/asound.conf" null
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
        awk '/^\[/ { own = /^\[Software\\\\Microsoft\\\\Notepad\]/ || /^\[Console\]/ || /^\[Software\\\\Wine\\\\Drivers\\\\winealsa\.drv(\\\\devices|\])/ }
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

# The tester's desktop, outside the scratch folder that the kit may not change.
desk="$scratch-tester"
rm -rf "$desk"
mkdir -p "$desk/velta"
cp "$tester_velta_exe" "$desk/velta/velta.exe"
tester_text="the tester's own text, copied before the kit ran"
wine "$tester" put-clipboard "$tester_text"
tester_formats=$(wine "$tester" formats | tr -d '\r' | sort -n)
# The Notepad keeps the helper's output open: its pid goes through a file.
wine "$tester" notepad "a letter, not saved yet" >"$desk/notepad.txt"
notepad=$(tr -d '\r' <"$desk/notepad.txt")
notepad_before=$(wine "$tester" notepad-text "$notepad")
: >"$desk/chat-keys.txt"
wine "$tester" chat 9 "$(winepath -w "$desk/chat-keys.txt")" >/dev/null 2>&1 &
chat=$!
wine "$desk/velta/velta.exe" >/dev/null 2>&1 &
tester_velta=$!

# tester_desktop_intact WHEN: fails unless the clipboard, the Notepad and the
# chat window are as the tester left them and no key reached the chat.
tester_desktop_intact() {
    clipboard=$(wine "$tester" clipboard | tr -d '\r')
    if [ "$clipboard" != "$tester_text|$tester_text" ]; then
        echo "$1: the tester's clipboard holds \"$clipboard\", not \"$tester_text\" (in both its formats)"
        exit 1
    fi
    formats=$(wine "$tester" formats | tr -d '\r' | sort -n)
    if [ "$formats" != "$tester_formats" ]; then
        echo "$1: the clipboard holds the formats" $formats "where the tester had" $tester_formats
        exit 1
    fi
    notepad_now=$(wine "$tester" notepad-text "$notepad" || true)
    if [ "$notepad_now" != "$notepad_before" ]; then
        echo "$1: the tester's Notepad shows \"$notepad_now\", not \"$notepad_before\""
        exit 1
    fi
    kill -0 "$chat" 2>/dev/null || { echo "$1: the tester's chat window is gone"; exit 1; }
    if [ -s "$desk/chat-keys.txt" ]; then
        echo "$1: keys reached the tester's chat window:"
        cat "$desk/chat-keys.txt"
        exit 1
    fi
}

# kit_programs: the programs of the kit that are still running in this
# prefix, one "PID NAME" a line: any cmd, test program, Velta or Notepad
# but the tester's own Notepad.
kit_programs() {
    wine "$tester" processes | tr -d '\r' |
        grep -i -e ' kit_guard\.exe$' -e ' kit_info\.exe$' -e ' cmd\.exe$' -e '_tests\.exe$' -e ' velta\.exe$' \
            -e ' notepad\.exe$' | grep -v "^$notepad " || true
}

# kit_programs_end WHEN: fails unless every program of the kit has ended
# within 30 s (the Wine server ends a few seconds after the last program).
kit_programs_end() {
    for wait in $(seq 30); do
        [ -z "$(kit_programs)" ] && return 0
        sleep 1
    done
    echo "programs of the kit still running 30 s $1:"
    kit_programs
    exit 1
}

# say_one_line KIT_FOLDER CODE WHEN: runs the kit from a Command Prompt in
# its folder (a relative name: Wine's cmd /c splits a path at "&") and fails
# unless it ended with CODE after one line and left no results.txt. Only
# the standard output counts: in a folder too deep, Wine's cmd adds a line
# of its own on its error output ("file name too long").
say_one_line() {
    said="$desk/said.txt"
    said_status=0
    (cd "$1" && wine cmd /c run-tests.cmd --no-pause </dev/null >"$said" 2>"$desk/said-errors.txt") || said_status=$?
    lines=$(grep -c -v -e '^ALSA lib' -e '^\r*$' "$said" || true)
    if [ "$said_status" -ne "$2" ] || [ "$lines" -ne 1 ] || [ -e "$1/results.txt" ]; then
        echo "$3: the kit ended with $said_status (expected $2) after $lines lines (expected one):"
        cat "$said" "$desk/said-errors.txt"
        exit 1
    fi
    printf '%s: the kit stopped at once: %s\n' "$3" "$(grep -v '^ALSA lib' "$said" | tr -d '\r')"
}

if [ "$part" = whole ]; then
# The tester's Velta: the kit stops before anything runs; the tester closes it.
say_one_line "$kit" 252 "beside the tester's own Velta"
kill "$tester_velta"
wait "$tester_velta" 2>/dev/null || true
tester_desktop_intact "after the kit refused to run beside the tester's Velta"
# A Notepad showing a velta.txt of the tester's: the same stop; then the tester closes it.
printf 'notes of my own\r\n' >"$desk/velta.txt"
wine "$tester" notepad-file "$(winepath -w "$desk/velta.txt")" >"$desk/velta-notes.txt"
say_one_line "$kit" 252 "beside a Notepad showing velta.txt"
# The same file changed, and named as Explorer names it with extensions hidden.
for title in '*velta.txt - メモ帳' 'velta - メモ帳' '*velta - Notepad'; do
    wine "$tester" retitle "$(tr -d '\r' <"$desk/velta-notes.txt")" "$title"
    say_one_line "$kit" 252 "beside a Notepad titled \"$title\""
done
(cd "$desk" && wine taskkill /pid "$(tr -d '\r' <velta-notes.txt)" /f >/dev/null 2>&1) || true

# Programs of the names that cmd code calls, found first on the PATH (as from
# Git Bash or MSYS2) and in the kit's folder; none answers as Windows' does.
planted="$desk/planted"
mkdir -p "$planted"
for name in find findstr sort; do
    cp "$tester" "$planted/$name.exe"
    cp "$tester" "$kit/$name.exe"
done
status=0
start=$(date +%s)
WINEPATH=$(winepath -w "$planted") VELTA_TEST_AS_WINDOWS=1 run_kit "$kit" --no-pause &
whole_run=$!
# A second start while the first runs says so at once and touches nothing.
until [ -e "$kit/results/summary.txt" ] || ! kill -0 "$whole_run" 2>/dev/null; do sleep 0.2; done
say_one_line "$kit" 253 "during another run"
wait "$whole_run" || status=$?
took=$(($(date +%s) - start))
echo "run-tests.cmd ended with $status after $took s; its results.txt:"
sed 's/\r$//' "$kit/results.txt" 2>/dev/null | grep -v -e '^ALSA lib' || echo "(none)"

kit_programs_end "after run-tests.cmd ended"
tester_desktop_intact "after a whole run"
# Every suite passed, or skipped every test (left out on Windows).
last=$(tail -n 1 "$kit/results.txt" | tr -d '\r')
suites=$(grep -c '^call :suite ' "$kit/run-tests.cmd")
counted=$(echo "$last" | sed -n 's/^Suites: \([0-9]*\) passed, 0 failed, \([0-9]*\) with every test skipped$/\1 + \2/p')
if [ -z "$counted" ] || [ $(($counted)) -ne "$suites" ] || [ "$status" -ne 0 ]; then
    echo "run-tests.cmd ended with $status and its last line is \"$last\" (expected each of $suites suites passed or skipped)"
    exit 1
fi
said_took=$(sed -n 's/^Started .*, took \([0-9]*\) min \([0-9]*\) s\r*$/\1 * 60 + \2/p' "$kit/results.txt")
if [ -z "$said_took" ] || [ $(($said_took)) -gt "$took" ] || [ $(($said_took)) -lt $((took - 15)) ]; then
    echo "results.txt says the run took ${said_took:-nothing} s; it took $took s from its start to its end"
    exit 1
fi
if grep -a -i -e 'chat' -e 'hanako' -e 'k!t & (1)' -e 'TesterChat' "$kit/results.txt"; then
    echo "results.txt holds the lines above: the tester's window titles or the kit's path"
    exit 1
fi
deepest=$(cd "$kit" && find . | awk '{ if (length($0) - 2 > n) { n = length($0) - 2; path = $0 } } END { print n, path }')
if [ "${deepest%% *}" -gt "$deepest_path" ]; then
    echo "the run wrote a path of ${deepest%% *} characters below the kit's folder, more than its reserve of $deepest_path: ${deepest#* }"
    exit 1
fi
echo "the deepest path the run wrote below the kit's folder: $deepest"
else
# The tester closes their Velta before the kit starts.
kill "$tester_velta"
wait "$tester_velta" 2>/dev/null || true
# Stopped halfway, as Ctrl+C stops it, once the first end-to-end suite runs
# (with a Velta of the kit's own).
halfway=$(sed -n 's/^call :suite \([^ ]*\) tests\\e2e\\.*/\1/p' "$kit/run-tests.cmd" | head -n 1)
# The whole run's results go first, so that only this run's log is waited for.
rm -rf "$kit/results"
status=0
VELTA_TEST_AS_WINDOWS=1 run_kit "$kit" --no-pause &
stopped_run=$!
until [ -e "$kit/results/$halfway.log" ] || ! kill -0 "$stopped_run" 2>/dev/null; do sleep 0.2; done
sleep 1
wine "$tester" stop-run
wait "$stopped_run" || status=$?
kit_programs_end "after a run stopped as by Ctrl+C"
tester_desktop_intact "after a run stopped as by Ctrl+C"
echo "a run stopped halfway put the clipboard back and left no program of the kit running"
fi

# The tester's own programs end; the registry reaches the disk.
kill "$chat" 2>/dev/null || true
wineserver -k || true
if ! outside | diff "$scratch.before" -; then
    echo "the kit changed something outside its folder (above)"
    exit 1
fi
[ "$part" = stops ] || exit 0

# The kit's verdicts on suites that must fail, a program that runs no test
# (its filter matches none), a program that is not there and one whose output
# is lost as the disk fills up during the run (the room it needs raised past
# the disk's), and on one whose every test is skipped (a check of the sound
# played, left out on Windows). The same kit with these suites in place of
# its own.
verdicts="$scratch/verdicts"
mkdir "$verdicts"
cp -a "$kit/." "$verdicts/"
program=$(sed -n 's/^call :suite [^ ]* \([^ ]*\).*/\1/p' "$kit/run-tests.cmd" | head -n 1 | tr -d '\r')
awk -v program="$program" '
    /^call :suite / {
        if (!done) {
            printf "call :suite none %s \"--gtest_filter=NoSuchTest.*\"\r\n", program
            printf "call :suite missing tests\\no_such_tests.exe\r\n"
            printf "set \"VELTA_KIT_ROOM_MB=4000000000\"\r\n"
            printf "call :suite full kit_info.exe\r\n"
            printf "set \"VELTA_KIT_ROOM_MB=\"\r\n"
            printf "call :suite skipping tests\\shell\\win32_sound_tests.exe \"--gtest_filter=*PlayingAWaveByName*\"\r\n"
        }
        done = 1
        next
    }
    { print }' "$kit/run-tests.cmd" >"$verdicts/run-tests.cmd"
status=0
VELTA_TEST_AS_WINDOWS=1 run_kit "$verdicts" --no-pause || status=$?
summary=$(sed 's/\r$//' "$verdicts/results/summary.txt"; tail -n 1 "$verdicts/results.txt" | tr -d '\r')
expected="FAILED   none: it ran no test
FAILED   missing: its program tests\\no_such_tests.exe is not in the kit
FAILED   full: its output could not be written: the disk of the kit's folder is full
skipped  skipping: every test skipped (1)
Suites: 0 passed, 3 failed, 1 with every test skipped"
if [ "$summary" != "$expected" ] || [ "$status" -ne 3 ]; then
    echo "the kit's verdicts on a suite that ran no test, a missing program and output lost to a full disk, ending with $status:"
    echo "$summary"
    echo "expected, ending with 3:"
    echo "$expected"
    exit 1
fi
echo "the kit failed a suite that ran no test, a missing program and output lost to a full disk, each with its reason, and told a suite that skipped every test"

# The clipboard's contents a tester may have, each under a kit of one suite
# that uses the clipboard: the guard says first that it keeps it, keeps it
# within its 5 s, the suite is counted, and what could be kept is back.
#   picture      a 9000x9000 32-bit picture (309 MB), back bit for bit
#   unanswering  text offered by a program that then never answers: named as lost
#   held_at_end  text, with a program holding the clipboard for a second as the run ends
clipboard_kit="$scratch/clipboard-kit"
mkdir "$clipboard_kit"
cp -a "$kit/." "$clipboard_kit/"
awk '/^call :suite / { if (!done) printf "call :suite clipboard tests\\forms\\win32_clipboard_tests.exe\r\n"; done = 1; next } { print }' \
    "$kit/run-tests.cmd" >"$clipboard_kit/run-tests.cmd"
for case in picture unanswering held_at_end; do
    helper=
    case $case in
    picture) wine "$tester" put-picture 9000 9000 ;;
    unanswering)
        wine "$tester" unanswering >"$desk/offered.txt" &
        helper=$!
        until grep -q offered "$desk/offered.txt"; do sleep 0.1; done ;;
    held_at_end)
        wine "$tester" put-clipboard "$tester_text"
        rm -f "$clipboard_kit/results/took.txt"
        wine "$tester" hold-clipboard-at "$(winepath -w "$clipboard_kit/results/took.txt")" 1000 &
        helper=$! ;;
    esac
    before="<none>"
    [ "$case" != picture ] || before=$(wine "$tester" picture | tr -d '\r')
    said="$desk/clipboard-$case.txt"
    : >"$said"
    status=0
    # The kit's lines only: the Unix side's libraries write their own on the error output.
    (cd "$clipboard_kit" && VELTA_TEST_AS_WINDOWS=1 wine cmd /c run-tests.cmd --no-pause </dev/null >"$said" 2>"$said.errors") &
    run=$!
    until grep -q 'keeping what is on the clipboard' "$said" || ! kill -0 "$run" 2>/dev/null; do sleep 0.05; done
    kept_from=$(date +%s%N)
    until grep -q 'Windows tests, ' "$said" || ! kill -0 "$run" 2>/dev/null; do sleep 0.05; done
    save_ms=$((($(date +%s%N) - kept_from) / 1000000))
    wait "$run" || status=$?
    if [ "$case" = unanswering ]; then
        # Ended on the Windows side: the Unix process is only its loader.
        wine taskkill /pid "$(sed -n 's/^offered \([0-9]*\).*/\1/p' "$desk/offered.txt")" /f >/dev/null 2>&1 || true
    fi
    [ -z "$helper" ] || wait "$helper" 2>/dev/null || true
    first=$(grep -v -e '^ALSA lib' -e '^\r*$' "$said" | head -n 1 | tr -d '\r')
    last=$(tail -n 1 "$clipboard_kit/results.txt" 2>/dev/null | tr -d '\r')
    after=$(wine "$tester" picture | tr -d '\r')
    text=$(wine "$tester" clipboard | tr -d '\r')
    # The save, and the suites' start after it (kit_info): within 5 s and a little.
    if [ "$status" -ne 0 ] || [ "$last" != "Suites: 1 passed, 0 failed, 0 with every test skipped" ] ||
        [ "${first#run-tests: keeping}" = "$first" ] || [ "$save_ms" -gt 7000 ] || [ "$after" != "$before" ] ||
        { [ "$case" = held_at_end ] && [ "$text" != "$tester_text|$tester_text" ]; } ||
        { [ "$case" = unanswering ] && ! grep -q 'did not answer' "$said"; }; then
        echo "the kit with a clipboard holding $case ended with $status, the save took $save_ms ms, the picture was \"$before\" and is \"$after\", the text is \"$text\"; it printed:"
        cat "$said"
        echo "and on its error output:"
        cat "$said.errors"
        exit 1
    fi
    echo "with a clipboard holding $case the kit said so first, kept it in $save_ms ms (and the suites' start), counted its suite and put back what it kept"
done

# Windows 11's Notepad: notepad.exe hands the file to the packaged Notepad,
# a program outside the tests' job, and ends; the file opens in a new window
# of it, or as a tab of the window it shows. The stand-in in the place of the
# system's Notepad, under a kit of the suites that press F1, the packaged
# Notepad started before the run by the tester's desktop, with no window of
# its own and with the tester's window open:
#   new_window   the help opens in windows of the packaged Notepad, which the
#                tests count as theirs and close, each one they opened
#   tester_tab   the tests that would open the help skip before F1: the
#                tester's window gains no tab, keeps its text and stays open
# and results.txt says how Notepad opened the help.
help_kit="$scratch/help-kit"
mkdir "$help_kit"
cp -a "$kit/." "$help_kit/"
awk '/^call :suite / { if ($3 == "win32.win32_commands_tests" || $3 == "win32.e2e.help") print; next } { print }' \
    "$kit/run-tests.cmd" >"$help_kit/run-tests.cmd"
install_stand_in_notepad
for case in new_window tester_tab; do
    log="$desk/packaged-$case.txt"
    : >"$log"
    tester_notes=
    [ "$case" = new_window ] || tester_notes="the tester's notes, not saved yet"
    : >"$desk/serving.txt"
    wine "$tester" packaged-notepad "$(winepath -w "$log")" ${tester_notes:+"$tester_notes"} >"$desk/serving.txt" &
    packaged=$!
    until grep -q serving "$desk/serving.txt"; do sleep 0.1; done
    packaged_id=$(sed -n 's/^serving \([0-9]*\).*/\1/p' "$desk/serving.txt")
    windows_before=$(wine "$tester" packaged-notepad-windows "$packaged_id" | tr -d '\r')
    status=0
    # Wine runs its builtin Notepad for system32's notepad.exe unless told to run the file there.
    (cd "$help_kit" && WINEDLLOVERRIDES=notepad.exe=n VELTA_TEST_AS_WINDOWS=1 wine cmd /c run-tests.cmd --no-pause </dev/null >"$desk/help-$case.txt" 2>&1) ||
        status=$?
    windows_after=$(wine "$tester" packaged-notepad-windows "$packaged_id" | tr -d '\r')
    wine "$tester" packaged-notepad-quit || { echo "the packaged Notepad ($case) was gone before the end"; exit 1; }
    wait "$packaged" 2>/dev/null || true
    last=$(tail -n 1 "$help_kit/results.txt" 2>/dev/null | tr -d '\r')
    opened=$(grep -c '^window ' "$log" || true)
    closed=$(grep -c '^closed ' "$log" || true)
    said=$(sed -n 's/.*\(Notepad opened the help: [^,]*\).*/\1/p' "$help_kit/results.txt" | tr -d '\r' | sort -u)
    case $case in
    new_window)
        expected_said="Notepad opened the help: in a window of another program (Windows 11's Notepad)"
        [ "$opened" -ge 1 ] && [ "$closed" -eq "$opened" ] && [ -z "$windows_after" ] && ok=1 || ok= ;;
    tester_tab)
        expected_said="Notepad opened the help: not tried"
        [ "$opened" -eq 0 ] && [ "$closed" -eq 0 ] && [ -n "$windows_before" ] &&
            [ "$windows_after" = "$windows_before" ] && ok=1 || ok= ;;
    esac
    if [ "$status" -ne 0 ] || [ "$last" != "Suites: 2 passed, 0 failed, 0 with every test skipped" ] || [ -z "$ok" ] ||
        grep -q '^tab ' "$log" || [ "$said" != "$expected_said" ]; then
        echo "with Windows 11's Notepad ($case) the kit ended with $status, \"$last\"; results.txt says \"$said\" (expected \"$expected_said\");"
        echo "the packaged Notepad's windows were \"$windows_before\" and are \"$windows_after\"; it did:"
        cat "$log"
        echo "the kit printed:"
        cat "$desk/help-$case.txt"
        exit 1
    fi
    echo "with Windows 11's Notepad ($case) the F1 suites passed, $opened help windows opened and closed, no tab added: $said"
done
real_notepads_back

# fresh_kit PARENT: the kit unzipped into PARENT; prints the kit's folder.
fresh_kit() {
    mkdir -p "$1"
    unzip -q "$zip" -d "$1"
    echo "$1"/velta-*-windows-tests
}

# Folders where the kit cannot run: one that the code page cannot write, one
# the tester may not write in, and one whose path is too long for the deepest
# path of a run. The kit says so in one line and stops.
lost=$(fresh_kit "$scratch/café")
say_one_line "$lost" 254 "in a folder outside code page 932"
locked=$(fresh_kit "$scratch/locked")
chmod a-w "$locked"
# Root writes in any folder but an immutable one.
[ "$(id -u)" -ne 0 ] || chattr +i "$locked"
say_one_line "$locked" 251 "in a folder it cannot write"
# A disk with less room than a run needs: the room needed raised past the disk's.
export VELTA_KIT_ROOM_MB=4000000000
say_one_line "$kit" 247 "on a disk without room for a run"
unset VELTA_KIT_ROOM_MB
# The kit's folder 200 characters long as Windows names it (Z: and the Unix
# path), too long for the deepest path of a run: the guard says so. And 250
# characters, where kit_guard.exe's path passes 259 and cannot be started:
# run-tests.cmd says so itself, under a cmd that starts a batch file of such a
# path. Wine 10's cmd starts none (it says the name is not a command), so
# nothing of the kit runs there.
kit_name=$(basename "$kit")
for length in 200 250; do
    padding=$((length - 2 - ${#scratch} - 2 - ${#kit_name}))
    deep=$(fresh_kit "$scratch/$(printf "%${padding}s" | tr ' ' d)")
    [ "$(winepath -w "$deep" | tr -d '\r' | wc -m)" -eq $((length + 1)) ] ||
        { echo "the deep folder is not $length characters long: $deep"; exit 1; }
    if [ "$length" -eq 250 ] && wine --version | grep -q '^wine-[1-9][0-9]'; then
        status=0
        (cd "$deep" && wine cmd /c run-tests.cmd --no-pause </dev/null >"$desk/said.txt" 2>&1) || status=$?
        if [ "$status" -eq 0 ] || [ -e "$deep/results" ] || [ -e "$deep/results.txt" ]; then
            echo "in a folder of 250 characters the kit ended with $status and wrote results:"
            cat "$desk/said.txt"
            exit 1
        fi
        echo "in a folder of 250 characters: $(wine --version)'s cmd did not start the kit (it ended with $status)"
    else
        say_one_line "$deep" 250 "in a folder of $length characters"
    fi
done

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
