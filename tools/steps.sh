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

# desktop_count CPUS: how many test desktops the Wine tests spread over. A
# Wine test keeps about two CPUs busy (the test, Velta or Notepad, the Wine
# server, the X server), so one desktop per two CPUs, at least one; and no
# more than the memory holds at about 1 GiB a desktop.
desktop_count() {
    by_cpus=$(($1 / 2))
    by_memory=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
    count=$by_cpus
    [ "$by_memory" -ge "$count" ] || count=$by_memory
    [ "$count" -ge 1 ] || count=1
    echo "$count"
}
