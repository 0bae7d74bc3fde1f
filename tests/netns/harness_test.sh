#!/usr/bin/env bash
# The harness's own contract: its exit codes, its refusal to work in the machine's namespace, and
# that nothing it made outlives the run.
# Usage: harness_test.sh path/to/run-in-netns.sh
set -u
runner=$1
failures=0

pass() { echo "PASS: $1"; }
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
expect_rc() {  # name got want
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: exit code $2, expected $3"; fi
}
expect_text() {  # name text pattern
    case "$2" in
    *"$3"*) pass "$1" ;;
    *) fail "$1: no \"$3\" in: $2" ;;
    esac
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Without unshare: the skip code and a reason, before anything else happens.
mkdir "$tmp/bin"
for t in bash readlink id ip nsenter tail cat seq find grep cut sleep; do
    p=$(command -v "$t") && ln -s "$p" "$tmp/bin/$t"
done
out=$(PATH=$tmp/bin "$tmp/bin/bash" "$runner" -- true 2>&1)
expect_rc "skips without unshare" $? 77
expect_text "says why it skips" "$out" "SKIP: unshare not found"

# The inner step started in the machine's own namespace refuses and touches nothing.
out=$(QUORIN_NETNS_INNER=1 QUORIN_NETNS_HOST=$(readlink /proc/self/ns/net) bash "$runner" -- true 2>&1)
expect_rc "refuses the host namespace" $? 2
expect_text "says it refuses" "$out" "refusing to run"

bash "$runner" --links 0 -- true 2>/dev/null
expect_rc "rejects --links 0" $? 2
bash "$runner" --down 1 -- true 2>/dev/null
expect_rc "rejects a link it does not have" $? 2
bash "$runner" 2>/dev/null
expect_rc "rejects a missing command" $? 2

# From here on a namespace is needed.
bash "$runner" --check 2>"$tmp/check"
rc=$?
if [ "$rc" = 77 ]; then
    cat "$tmp/check"
    echo "$failures failed before the namespace part"
    [ "$failures" = 0 ] && exit 77
    exit 1
fi
expect_rc "--check" "$rc" 0

links_before=$(ip -o link show | cut -d: -f2 | sort)

bash "$runner" -- sh -c 'exit 5'
expect_rc "passes the exit code on" $? 5
bash "$runner" -- sh -c 'kill -KILL $$'
expect_rc "reports a killed command as 128 + signal" $? 137
bash "$runner" -- sh -c 'exit 77' 2>/dev/null
expect_rc "lets the command skip itself" $? 77

# Leftovers: a process in the tool namespace, one in the device namespace, the holder.
bash "$runner" -- sh -c "
    sleep 60 & echo \$! >'$tmp/pids'
    nsenter --net=\"\$QUORIN_NETNS_DEVNS\" -- sleep 60 & echo \$! >>'$tmp/pids'
    echo \$QUORIN_NETNS_DEV0_0_PID >>'$tmp/pids'"
expect_rc "runs the command" $? 0
left=""
for p in $(cat "$tmp/pids"); do
    # A zombie still answers kill -0; what counts is that it no longer runs.
    state=$(sed -n 's/^State:\s*\(.\).*/\1/p' "/proc/$p/status" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ] && left+=" $p"
done
if [ -z "$left" ]; then pass "nothing outlives the run"; else fail "still running:$left"; fi

links_after=$(ip -o link show | cut -d: -f2 | sort)
if [ "$links_before" = "$links_after" ]; then
    pass "the machine's interfaces are as they were"
else
    fail "the machine's interface list changed"
fi

echo "$failures failed"
[ "$failures" = 0 ]
