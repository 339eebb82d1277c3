# Sourced by the tools. Each long step says what it does in one line as it
# starts, keeps the tools' output in a log that is printed only when the
# step fails, and notes its time for the summary at the end of the test
# command: VELTA_STEP_TIMES names a file of "SECONDS WHAT" lines.

say() { echo "velta: $*" >&2; }

note_time() {
    [ -z "${VELTA_STEP_TIMES:-}" ] || echo "$(($(date +%s) - $2)) $1" >>"$VELTA_STEP_TIMES"
}

# ended WHAT BEGAN STATUS LOG: the end of a step, its log shown on failure.
ended() {
    note_time "$1" "$2"
    if [ "$3" -ne 0 ]; then
        say "$1 failed (exit code $3); its output:"
        cat "$4" >&2
        rm -f "$4"
        exit "$3"
    fi
    rm -f "$4"
}

# step WHAT COMMAND...: COMMAND as the step WHAT, quiet unless it fails.
step() {
    what=$1
    shift
    say "$what"
    log=$(mktemp "${TMPDIR:-/tmp}/velta-step.XXXXXX")
    began=$(date +%s)
    # Not "|| status=$?": that would switch -e off inside a function run as a step.
    set +e
    (set -e; "$@") >"$log" 2>&1
    status=$?
    set -e
    ended "$what" "$began" "$status" "$log"
}

# build_step WHAT BUILD_DIR [TARGET]: a build, its progress shown in place on
# the step's line when the output is a terminal.
build_step() {
    what=$1
    say "$what"
    log=$(mktemp "${TMPDIR:-/tmp}/velta-step.XXXXXX")
    began=$(date +%s)
    set +e
    cmake --build "$2" -j "$(nproc)" ${3:+--target "$3"} >"$log" 2>&1 &
    builder=$!
    [ ! -t 2 ] || show_progress "$what" "$log" "$builder"
    wait "$builder"
    status=$?
    set -e
    ended "$what" "$began" "$status" "$log"
}

# show_progress WHAT LOG PID: the build's last percentage on the step's
# line, redrawn each second until the build ends.
show_progress() {
    while kill -0 "$3" 2>/dev/null; do
        percent=$(grep -o '^\[ *[0-9]*%\]' "$2" | tail -n 1)
        [ -z "$percent" ] || printf '\rvelta: %s %s' "$1" "$percent" >&2
        sleep 1
    done
    printf '\n' >&2
}

# print_times: the noted steps, one line each, and their sum.
print_times() {
    [ -s "${VELTA_STEP_TIMES:-}" ] || return 0
    say "time of each step:"
    awk '{ seconds = $1; $1 = ""; total += seconds; printf "velta: %6d s %s\n", seconds, $0 }
         END { printf "velta: %6d s in all\n", total }' "$VELTA_STEP_TIMES" >&2
}

# wine_summary WINES JUNIT: for each Wine of WINES (tools/wines.sh), how many
# of its tests in ctest's JUnit file JUNIT passed, a line each.
wine_summary() {
    [ -f "$2" ] || return 0
    while read -r wine version root <&3; do
        grep -o '<testcase name="[^"]*\.'"$wine"'" [^>]*status="[^"]*"' "$2" |
            awk -v version="$version" '{ tests++ } /status="run"/ { passed++ }
                END { printf "velta: on %s, %d of %d Wine tests passed\n", version, passed, tests }' >&2
    done 3<"$1"
}

# desktop_count CPUS MEMORY_KIB FREE_KIB DESKTOP_KIB: how many test desktops
# the Wine tests spread over. A Wine test keeps about two CPUs busy (the
# test, Velta or Notepad, the Wine server, the X server), so one desktop per
# two CPUs, at least one; no more than the memory holds at about 1 GiB a
# desktop, and no more than the free disk holds, at DESKTOP_KIB a desktop
# (its copies of the prefixes) with 2 GiB left over for the rest.
desktop_count() {
    count=$(($1 / 2))
    by_memory=$(($2 / 1048576))
    by_disk=$((($3 - 2097152) / $4))
    [ "$by_memory" -ge "$count" ] || count=$by_memory
    [ "$by_disk" -ge "$count" ] || count=$by_disk
    [ "$count" -ge 1 ] || count=1
    echo "$count"
}

# desktops_here CPUS BUILD_DIR: desktop_count for this machine and the Win32
# tree's prepared prefixes of every Wine.
desktops_here() {
    memory=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    free=$(df -Pk "$2" | awk 'NR == 2 { print $4 }')
    size=$(du -sk "$2"/wine/prefix "$2"/wine/prefix64 $(awk '$3 != "-" { print d "/" $1 "/prefix " d "/" $1 "/prefix64" }' \
        d="$2" "$2/wines.txt") 2>/dev/null | awk '{ total += $1 } END { print total + 1 }')
    desktop_count "$1" "$memory" "$free" "$size"
}
