#!/usr/bin/env bash
# Runs every libFuzzer executable of a fuzz build for a fixed time each.
#   scripts/run-fuzz.sh BUILD_DIR [SECONDS]
# Corpora grow under BUILD_DIR/fuzz-corpus/<target>; every run also reads fuzz/seeds/<target>, so
# a seed added later is always tried. Logs and crash inputs go to BUILD_DIR/fuzz-logs. Exits
# non-zero when any target crashes or cannot run.
set -uo pipefail

build=${1:?usage: run-fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
build=$(cd "$build" && pwd) || exit 2
seeds=$(cd "$(dirname "$0")/../fuzz/seeds" && pwd) || exit 2
bindir=$build/fuzz
logdir=$build/fuzz-logs
mkdir -p "$logdir"

shopt -s nullglob
targets=()
for f in "$bindir"/fuzz_*; do
    [[ -f $f && -x $f ]] && targets+=("$f")
done
if ((${#targets[@]} == 0)); then
    echo "run-fuzz: no fuzz executables in $bindir (build the fuzz_targets target first)" >&2
    exit 2
fi

# Seed lines for the frame codec: well-formed frames in both cases and a few refused ones.
seed_cfgframe() {
    local dir=$1 i=0 line
    for line in '~0100EE000000FD95' '~0100ee000000fd55' '~01000053C0040200FCDE' \
        '~20014642E00201FD35' '~0100ABCDA006FEDCBAFBC9' '~01000053C00402FD3E' \
        '~01000053D00302FD3E' '~0100EE000000    ' '~010000534FFEFD72'; do
        printf '%s' "$line" >"$dir/seed$((i++))"
    done
}

# Seed datagrams: search answers of the canonical lengths and a password-check answer, built
# from their fields (header, payload, a digest-sized tail).
seed_datagram() {
    local dir=$1 len i=0
    local header='ff0700000032303236313232393136303533300000112233445566778899aabbccddeeff'
    for len in 182 236 246 254; do
        { printf '%s' "$header" | xxd -r -p
          head -c $((len - 36)) /dev/zero | tr '\0' '\001'; } >"$dir/answer$len"
    done
    printf '%s%s%s' '01070000003230323631323239313630353330' '00112233445566778899aabbccddeeff' \
        '0101000000000000000000000000000000000000' | xxd -r -p >"$dir/check$((i++))"
}

# The toolkit's own caches are no leak of ours.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/../fuzz" && pwd)/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The file readers' targets write a file per input: on a memory file system when there is one.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

status=0
for exe in "${targets[@]}"; do
    name=$(basename "$exe")
    corpus=$build/fuzz-corpus/$name
    mkdir -p "$corpus"
    if [[ $name == fuzz_cfgframe && -z $(ls -A "$corpus") ]]; then
        seed_cfgframe "$corpus"
    fi
    if [[ $name == fuzz_datagram && -z $(ls -A "$corpus") ]] && command -v xxd >/dev/null; then
        seed_datagram "$corpus"
    fi
    dirs=("$corpus")
    [[ -d $seeds/$name ]] && dirs+=("$seeds/$name")
    log=$logdir/$name.log
    echo "run-fuzz: $name for ${seconds}s (corpus $corpus)"
    # -max_len covers the largest frame line (2 * 2047 + 17 characters) and a quorin.db of a
    # few dozen devices.
    case $name in
    fuzz_devicedb | fuzz_inifile) max_len=16384 ;;
    *) max_len=4200 ;;
    esac
    "$exe" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="$logdir/$name-" "${dirs[@]}" >"$log" 2>&1
    rc=$?
    runs=$(grep -oE '^Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' | tail -n 1)
    [[ -z $runs ]] && runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" |
        grep -oE '[0-9]+$' | tail -n 1)
    if ((rc != 0)); then
        echo "run-fuzz: $name FAILED (exit $rc) after ${runs:-?} executions; see $log" >&2
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 20 >&2
        status=1
    else
        echo "run-fuzz: $name: ${runs:-?} executions in ${seconds}s, no crash" \
            "($(ls -A "$corpus" | wc -l) corpus entries)"
    fi
done
exit $status
