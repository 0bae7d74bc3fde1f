#!/usr/bin/env bash
# Runs `make test` several times in a row while the machine is kept busy, and reports each run's
# verdict, duration and load average. A test that fails here depends on how fast the machine is.
#
#   scripts/test-under-load.sh [--runs N] [--load cpu|build|none] [--workers N] [--jobs N]
#                              [--target TARGET] [--allow-fail REGEX] [--log DIR]
#
#   --runs N      runs in a row (default 3); the script fails if any of them fails
#   --load cpu    stress-ng --cpu with one worker per processor (default)
#   --load build  a second build of the whole tree in its own directory, over and over
#   --load none   no extra load: the idle figures
#   --workers N   stress-ng workers (default: nproc)
#   --jobs N      JOBS for make (default: nproc)
#   --target T    make target (default: test; test-main runs the plain build only)
#   --allow-fail R a run whose only failed tests match this extended regex still passes (e.g.
#                 the translation check on a branch with new texts)
#   --log DIR     where each run's output goes (default: a new temporary directory)
set -uo pipefail

cd "$(dirname "$0")/.."

runs=3
load=cpu
workers=$(nproc)
jobs=$(nproc)
target=test
logdir=""
allow=""
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --load) load="$2"; shift 2 ;;
        --workers) workers="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --target) target="$2"; shift 2 ;;
        --allow-fail) allow="$2"; shift 2 ;;
        --log) logdir="$2"; shift 2 ;;
        -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[ -n "$logdir" ] || logdir=$(mktemp -d /tmp/quorin-load.XXXXXX)
mkdir -p "$logdir"

load_pid=""
load_dir=""
stop_load() {
    if [ -n "$load_pid" ]; then
        # The load runs in its own process group: end all of it, and only it.
        kill -TERM -- "-$load_pid" 2>/dev/null || true
        wait "$load_pid" 2>/dev/null || true
        load_pid=""
    fi
    [ -n "$load_dir" ] && rm -rf "$load_dir"
    load_dir=""
}
trap stop_load EXIT INT TERM

start_load() {
    case "$load" in
        none) ;;
        cpu)
            command -v stress-ng >/dev/null \
                || { echo "stress-ng is not installed (scripts/install-deps.sh)" >&2; exit 2; }
            setsid stress-ng --cpu "$workers" --cpu-method all --quiet >"$logdir/load.log" 2>&1 &
            load_pid=$!
            ;;
        build)
            load_dir=$(mktemp -d /tmp/quorin-loadbuild.XXXXXX)
            setsid bash -c '
                src="$1"; dir="$2"; jobs="$3"
                cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
                    -DCMAKE_CXX_FLAGS=-g0 >/dev/null || exit 1
                while :; do
                    cmake --build "$dir" -j "$jobs" >/dev/null 2>&1
                    cmake --build "$dir" --target clean >/dev/null 2>&1
                done' load "$PWD" "$load_dir" "$workers" >"$logdir/load.log" 2>&1 &
            load_pid=$!
            ;;
        *) echo "unknown load $load" >&2; exit 2 ;;
    esac
}

loadavg() { cut -d' ' -f1-3 /proc/loadavg; }

echo "make $target JOBS=$jobs, $runs run(s), load: $load, $(nproc) processors; logs in $logdir"
# Built once before the clock starts, so that every run measures the tests alone.
if ! make build JOBS="$jobs" >"$logdir/build.log" 2>&1; then
    echo "the build failed: $logdir/build.log" >&2
    exit 1
fi
if [ "$target" = test ]; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORIN_SANITIZE=ON >>"$logdir/build.log" 2>&1 \
        && cmake --build build-asan -j "$jobs" >>"$logdir/build.log" 2>&1 \
        || { echo "the sanitizer build failed: $logdir/build.log" >&2; exit 1; }
fi

start_load
[ "$load" = none ] || sleep 5 # let the load reach the load average before the first run

failed=0
for i in $(seq "$runs"); do
    before=$(loadavg)
    start=$(date +%s)
    if make -k "$target" JOBS="$jobs" >"$logdir/run$i.log" 2>&1; then
        verdict=pass
    else
        verdict=FAIL
        # ctest lists its failures as "  12 - name (Failed)"; a make error without one is a failure.
        names=$(sed -n 's/^[[:space:]]*[0-9]\+ - \([^ ]*\) (.*/\1/p' "$logdir/run$i.log")
        if [ -n "$allow" ] && [ -n "$names" ] && ! grep -Evq -- "$allow" <<<"$names"; then
            verdict="pass (allowed failures: $(echo $names))"
        else
            failed=$((failed + 1))
        fi
    fi
    seconds=$(( $(date +%s) - start ))
    printf 'run %d: %s in %d s, load average %s before, %s after\n' \
        "$i" "$verdict" "$seconds" "$before" "$(loadavg)"
    if [ "${verdict%% *}" != pass ]; then
        grep -E '^[[:space:]]*[0-9]+ - |\*\*\*Failed|\(Failed\)|\(Timeout\)' "$logdir/run$i.log" \
            | sed 's/^/    /' | head -20
    fi
done
stop_load

echo "$((runs - failed)) of $runs runs passed"
[ "$failed" -eq 0 ]
