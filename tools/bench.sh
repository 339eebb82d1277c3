#!/bin/sh
# The benchmark command: builds the Win32 tree when needed, prepares its Wine
# prefix and, on a headless display of its own, prints Velta's figures beside
# their floors, measured in the same run. With --soak it runs the soak
# instead: velta.exe on its own timer for a few minutes, then the capture
# code of the real form for 100,000 captures in a tight loop.
# Usage: tools/bench.sh [--soak [SECONDS_OF_VELTA [CAPTURES]]]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/win32"
bench="$build/bench"

if [ -z "${VELTA_BENCH_DISPLAY:-}" ]; then
    # The host's Wine: the figures are of one Wine, not a comparison of two.
    VELTA_WINES=host "$root/tools/prepare.sh"
    VELTA_BENCH_DISPLAY=1 exec "$root/tools/with-display.sh" "$0" "$@"
fi

run() { "$build/wine-run" "$@" 2>/dev/null; }

# CPU time (ns) that a Linux process has run, all its threads together.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ total += $1 } END { print total + 0 }'
}

# Idle cost: velta.exe and two floor programs run side by side in the
# background, behind the target window: the true floor, whose 55 ms timer
# asks for the Shift key and which played one silent sound at its start, as
# Velta must, and a window with an empty 55 ms timer. Which program starts
# first changes what each costs (the later ones find the Wine server and
# the X server warm), so six rounds start them in turn in every order of
# the three, and each figure is the median, over two 5 s spans a round, of
# the ratio of Velta's CPU time to a floor's in the same span.
idle_rows() {
    spans=""
    for order in "velta key empty" "key empty velta" "empty velta key" \
        "velta empty key" "empty key velta" "key velta empty"; do
        for program in $order; do
            case $program in
            velta) "$build/wine-run" "$build/velta.exe" >/dev/null 2>&1 & velta=$! ;;
            key) "$build/wine-run" "$bench/bench_floor.exe" key >/dev/null 2>&1 & keyfloor=$! ;;
            empty) "$build/wine-run" "$bench/bench_floor.exe" >/dev/null 2>&1 & floor=$! ;;
            esac
        done
        sleep 3
        "$build/wine-run" "$bench/bench_target.exe" >/dev/null 2>&1 &
        target=$!
        sleep 2
        v0=$(cpu_ns $velta); f0=$(cpu_ns $floor); k0=$(cpu_ns $keyfloor)
        for span in 1 2; do
            sleep 5
            v1=$(cpu_ns $velta); f1=$(cpu_ns $floor); k1=$(cpu_ns $keyfloor)
            spans="$spans $((v1 - v0)) $((f1 - f0)) $((k1 - k0))"
            v0=$v1; f0=$f1; k0=$k1
        done
        kill $target $keyfloor $floor $velta 2>/dev/null || true
        wait $target $keyfloor $floor $velta 2>/dev/null || true
    done
    echo "$spans" | awk '
        function median(a, n,   i, j, t) {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        function row(figure, value, floor, ratio, out) {
            printf "| %s | %.3f ms/s | %.3f ms/s | %.2f | <= 1.2 | %s |\n", figure, value, floor, ratio, ratio <= 1.2 ? "holds" : "FAILS" > out
        }
        { for (i = 1; i <= NF; i += 3) { v[++n] = $i / 5e6; f[n] = $(i + 1) / 5e6; k[n] = $(i + 2) / 5e6
                                          rf[n] = f[n] > 0 ? v[n] / f[n] : 0; rk[n] = k[n] > 0 ? v[n] / k[n] : 0 } }
        END {
            mv = median(v, n); mf = median(f, n); mk = median(k, n)
            row("idle in the background (CPU time per second, 60 s) vs a window whose 55 ms timer asks for the Shift key, after one silent sound", mv, mk, median(rk, n), "/dev/stdout")
            row("(idle vs a window with an empty 55 ms timer)", mv, mf, median(rf, n), "/dev/stderr")
        }' 2>"$build/bench-idle-empty.txt"
}

# Shift held at the X server for the soak: a key pressed only inside Wine is
# released whenever Wine brings its key state in line with the X server's.
# The samples taken along the run go to a log beside the program.
soak() {
    program=$1
    shift
    "$build/wine-run" "$program" "$@" 2>"${program%.exe}.log" &
    pid=$!
    sleep 5
    xdotool keydown shift
    status=0
    wait $pid || status=$?
    xdotool keyup shift
    return $status
}

if [ "${1:-}" = "--soak" ]; then
    verdict=0
    soak "$bench/bench_soak_velta.exe" "${2:-360}" || verdict=1
    soak "$bench/bench_soak.exe" "${3:-100000}" || verdict=1
    [ $verdict -eq 0 ] && echo "Soak: PASS" || echo "Soak: FAIL"
    exit $verdict
fi

run "$bench/bench_calls.exe" >"$build/bench-calls.txt"
echo "Velta against its floor (medians; Wine $(wine --version 2>/dev/null | sed 's/wine-//'), $(nproc) CPUs)"
echo
echo "| figure | Velta | floor | ratio | target | |"
echo "|---|---|---|---|---|---|"
grep '^| one ' "$build/bench-calls.txt"
idle_rows
run "$bench/bench_startup.exe" 21
run "$bench/bench_imports.exe"
echo
echo "Comparisons: the poll and the idle time against floors that make the same key and clipboard queries, and the capture against other ways of filling the same memo:"
echo
echo "| comparison | Velta | floor | ratio | target | |"
echo "|---|---|---|---|---|---|"
sed -n '/^| capture |/,$p' "$build/bench-calls.txt" | grep '^| ' | grep -v -e '^| capture |' -e '^|---'
cat "$build/bench-idle-empty.txt"
