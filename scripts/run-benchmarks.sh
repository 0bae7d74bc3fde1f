#!/usr/bin/env bash
# Runs the session benchmarks and the start-up benchmark one after another and prints their
# figures (each ratio against its same-run floor, with min/median/max over the rounds).
#   scripts/run-benchmarks.sh [BUILD_DIR] [-- extra arguments for every benchmark, e.g. --rounds 9]
set -euo pipefail

BUILD="${1:-build}"
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
BENCHES=(bench_session bench_detect bench_pages bench_scripts bench_json bench_modules bench_maint
    bench_startup)

rc=0
for b in "${BENCHES[@]}"; do
    exe="$BUILD/bench/$b"
    if [ ! -x "$exe" ]; then
        echo "$b: not built ($exe)" >&2
        rc=1
        continue
    fi
    # The session benchmarks draw nothing a person needs to see; start-up brings its own X server.
    set +e
    QT_QPA_PLATFORM=offscreen "$exe" "$@" 2>&1 |
        grep -v -e 'propagateSizeHints' -e 'XDG_RUNTIME_DIR' -e '^load .* error$' \
            -e 'quorin-devsim: ready'
    status=${PIPESTATUS[0]}
    set -e
    # The benchmark's own status counts, not the filter's.
    [ "$status" -eq 0 ] || { echo "$b failed with status $status" >&2; rc=1; }
done
exit $rc
