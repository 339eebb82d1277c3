#!/bin/sh
# Runs the Wine tests again and again, each time as the first run on a fresh
# clone meets them: on fresh test desktops, as the test command makes them
# (tools/with-desktops.sh: headless displays, fresh copies of the build
# tree's prepared Wine prefixes), as many as the CPUs it runs on allow.
# Optionally pinned to a few CPUs with busy
# loops on the same CPUs, as on a small or loaded machine. Prints one line
# per run, keeps the logs of failed runs and ends with "N passed, M failed".
# Usage: tools/stress.sh RUNS [--cpus N|LIST] [--load K] [ctest arguments]
#   --cpus N     the last N CPUs of the machine (or a taskset LIST such as 6,7)
#   --load K     K busy loops on those CPUs while the tests run
#   without ctest arguments, every Wine test runs (-R '^win32\.')
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/steps.sh"
usage() { echo "usage: tools/stress.sh RUNS [--cpus N|LIST] [--load K] [ctest arguments]" >&2; exit 2; }
[ $# -ge 1 ] || usage
runs=$1
shift
cpus=""
load=0
while [ $# -gt 0 ]; do
    case $1 in
    --cpus) [ $# -ge 2 ] || usage; cpus=$2; shift 2 ;;
    --load) [ $# -ge 2 ] || usage; load=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || set -- -R '^win32\.'

case $cpus in
'' | *,* | *-*) ;;
*) total=$(nproc --all); cpus=$(seq $((total - cpus)) $((total - 1)) | paste -sd, -) ;;
esac
pin=""
[ -z "$cpus" ] || pin="taskset -c $cpus"

"$root/tools/prepare.sh"
build="$root/build/win32"

logs="$root/build/stress/$(date +%Y%m%d-%H%M%S)-$$"
mkdir -p "$logs"
jobs=$($pin nproc)
desktops=$(desktops_here "$jobs" "$build")

busy=""
stop() {
    [ -z "$busy" ] || kill $busy 2>/dev/null || true
    busy=""
}
trap stop EXIT
trap 'exit 130' INT TERM

i=0
while [ "$load" -gt "$i" ]; do
    $pin sh -c 'while :; do :; done' &
    busy="$busy $!"
    i=$((i + 1))
done
echo "CPUs: ${cpus:-all}; busy loops: $load; $desktops desktops; logs of failed runs go to $logs"

passed=0
failed=0
run=1
while [ "$run" -le "$runs" ]; do
    find "$build/e2e-screenshots" -name 'failure-*.png' -delete 2>/dev/null || true
    out="$logs/run-$run.log"
    start=$(date +%s)
    if (cd "$root/build/native" && $pin "$root/tools/with-desktops.sh" "$build" "$desktops" \
        "$root/tools/ctest-on-desktops.sh" "$jobs" "$@") >"$out" 2>&1; then
        passed=$((passed + 1))
        echo "run $run: passed in $(($(date +%s) - start)) s"
        rm -f "$out"
    else
        failed=$((failed + 1))
        kept="$logs/run-$run"
        mkdir -p "$kept"
        mv "$out" "$kept/ctest.log"
        cp "$root/build/native/Testing/Temporary/LastTest.log" "$kept/" 2>/dev/null || true
        find "$build/e2e-screenshots" -name 'failure-*.png' -exec mv {} "$kept/" \; 2>/dev/null || true
        names=$(sed -n 's/^[[:space:]]*[0-9][0-9]* - \([^ ]*\).*/\1/p' "$kept/ctest.log" | paste -sd' ' -)
        echo "run $run: FAILED in $(($(date +%s) - start)) s: ${names:-see the log}; kept in $kept"
    fi
    run=$((run + 1))
done
rmdir "$logs" 2>/dev/null || true
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
