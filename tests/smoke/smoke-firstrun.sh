#!/usr/bin/env bash
# The real binary as a user meets it: first run sets the password, the second run asks for it.
# Runs under Xvfb in a fresh application directory; sends no datagram.
# With --session the second run finds one known device in quorin.db, opens its session dialog
# with Configure and closes it again; keys then go to buttons that could search, so this mode
# runs only inside the private network namespace of tests/netns/run-in-netns.sh.
set -euo pipefail

BIN="$1"
SESSION=0
[ "${2:-}" = "--session" ] && SESSION=1
SKIP=77
if [ "$SESSION" = 1 ] && [ "${QUORIN_NETNS:-}" != 1 ]; then
    echo "SKIP: --session runs only inside a private network namespace"
    exit $SKIP
fi
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
token=""
step="setting up"
# What a failure needs to be understood: where the run was, the X server's state and log, the
# windows on it and the tool's own output.
diagnose() {
    echo "failed after ${SECONDS} s while: $step" >&2
    if [ -n "$xvfb_pid" ]; then
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "Xvfb (pid $xvfb_pid, DISPLAY=${DISPLAY:-unset}) runs" >&2
            own_server || echo "    but DISPLAY does not reach it" >&2
            for id in $(xdo search --onlyvisible --name '.*' 2>/dev/null || true); do
                echo "    window $id \"$(xdo getwindowname "$id" 2>/dev/null || true)\"" >&2
            done
        else
            echo "Xvfb (pid $xvfb_pid) has ended" >&2
        fi
        sed 's/^/    Xvfb: /' "$work/xvfb.log" >&2
    fi
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
        local rc=0
        wait "$app_pid" 2>/dev/null || rc=$?
        echo "quorin (pid $app_pid) ended with status $rc" >&2
    fi
    [ -f "$work/out.log" ] && sed 's/^/    quorin: /' "$work/out.log" >&2
    return 0
}
cleanup() {
    local rc=$?
    [ "$rc" -ne 0 ] && [ "$rc" -ne "$SKIP" ] && diagnose
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
say() { echo "[${SECONDS} s] $*"; }

# Every wait below polls for what it needs; this bound only ends a wait for what never comes, so it
# is generous: a busy machine makes things late, not wrong. The whole run keeps within BUDGET_S,
# below CTest's timeout, so that a run that is too slow still ends with its diagnosis.
WAIT_S=${QUORIN_SMOKE_WAIT_S:-120}
BUDGET_S=${QUORIN_SMOKE_BUDGET_S:-540}
# xdotool with a bound of its own: a call that never returns (seen under load while windows come
# and go) is ended and the poll around it tries again.
xdo() { timeout 10 xdotool "$@"; }
# Runs the command every 0.1 s until it succeeds; false after WAIT_S seconds.
poll() {
    local end=$((SECONDS + WAIT_S))
    [ "$end" -gt "$BUDGET_S" ] && end=$BUDGET_S
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.1
    done
}

cp "$BIN" "$work/quorin"
# A port of its own so that it never meets a running tool.
port=$(( 20000 + RANDOM % 20000 ))
printf '[Config]\nSvrPort=%s\n' "$port" > "$work/quorin.ini"

# The server picks a free display itself and writes its number, so parallel runs never share one.
# It listens on its abstract socket only: that name belongs to this network namespace alone, so
# neither its choice nor its clients meet a server of another namespace through the socket files
# in /tmp/.X11-unix (which a server that finds a display taken even unlinks). -noreset keeps the
# token below while no client is connected.
step="starting Xvfb"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix -noreset \
    5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
xvfb_named() { test -s "$work/display" || ! kill -0 "$xvfb_pid" 2>/dev/null; }
poll xvfb_named && test -s "$work/display" || { echo "Xvfb named no display" >&2; exit 1; }
display=$(head -n1 "$work/display")
export DISPLAY=":$display"
unset XAUTHORITY QT_QPA_PLATFORM
say "Xvfb (pid $xvfb_pid) listens on DISPLAY=$DISPLAY"
# The listening socket of that display in this namespace must be our server's own.
step="checking that DISPLAY=$DISPLAY is our Xvfb"
listener=$(ss -xlpn 2>/dev/null | grep -F "@/tmp/.X11-unix/X$display " || true)
# (ss names the owner only where it may read the process; the token below checks it anyway.)
if grep -q 'users:(' <<<"$listener" && ! grep -q "pid=$xvfb_pid," <<<"$listener"; then
    echo "the socket of $DISPLAY is not our server's: $listener" >&2
    exit 1
fi
# A token on the root window marks the server, so that every later check knows that DISPLAY
# still reaches this one and no other.
token="quorin-smoke-$$-$RANDOM$RANDOM"
set_token() { timeout 10 xprop -root -f QUORIN_SMOKE_SERVER 8s -set QUORIN_SMOKE_SERVER "$token" 2>/dev/null; }
own_server() {
    [ "$(timeout 10 xprop -root QUORIN_SMOKE_SERVER 2>/dev/null)" = "QUORIN_SMOKE_SERVER(STRING) = \"$token\"" ]
}
poll set_token || { echo "the X server does not answer" >&2; exit 1; }
own_server || { echo "DISPLAY=$DISPLAY reaches another X server" >&2; exit 1; }

# Waits for a visible window with exactly this title and prints its id.
found_window() {
    local title="$1" id
    id=$(xdo search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
        echo "$id"
        return 0
    fi
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
        echo "quorin ended while waiting for \"$title\"" >&2
        return 2
    fi
    return 1
}
wait_window() {
    local title="$1" id="" rc
    local end=$((SECONDS + WAIT_S))
    [ "$end" -gt "$BUDGET_S" ] && end=$BUDGET_S
    while :; do
        rc=0
        id=$(found_window "$title") || rc=$?
        [ "$rc" -eq 0 ] && { echo "$id"; return 0; }
        [ "$rc" -eq 2 ] && return 1
        [ "$SECONDS" -ge "$end" ] && break
        sleep 0.1
    done
    echo "no window \"$title\"" >&2
    return 1
}

has_focus() { [ "$(xdo getwindowfocus 2>/dev/null)" = "$1" ]; }

type_into() {
    local id="$1"; shift
    # No window manager runs: focus the window directly and wait until the server has given it
    # the focus; keys sent through XTEST then reach it in order, however slowly it takes them.
    xdo windowfocus "$id" 2>/dev/null || true
    poll has_focus "$id" || { echo "window $id did not get the keyboard focus" >&2; return 1; }
    for keys in "$@"; do
        case "$keys" in
            key:*) xdo key "${keys#key:}" ;;
            *) xdo type --delay 20 "$keys" ;;
        esac
    done
}

dismiss_certificate_notice() {
    local id
    id=$(wait_window "Information")
    type_into "$id" "key:Return"
}

session_dialog_gone() {
    # xdotool search fails with 1 when nothing matches (a call ended by xdo's bound is not that).
    local rc=0
    xdo search --onlyvisible --name "^Configure smoke-dev via network\$" >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 1 ]
}
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }

# The known device's session dialog: the start selects the first device of the root group, so
# Configure is enabled; focus goes through the search row to it (combo, Find, Add, Remove).
open_session_dialog() {
    local main="$1" id
    type_into "$main" "key:Tab" "key:Tab" "key:Tab" "key:Tab" "key:space"
    id=$(wait_window "Configure smoke-dev via network")
    say "saw the session dialog"
    type_into "$id" "key:Escape"
    poll session_dialog_gone || { echo "the session dialog did not close" >&2; return 1; }
}

# One known device in the root group, in the list format quorin.db keeps (an INI array); no
# password, so nothing in it is bound to this PC.
add_known_device() {
    local db="$work/quorin.db"
    awk '/^\[/ { skip = ($0 == "[DeviceList]") } !skip' "$db" >"$db.new"
    cat >>"$db.new" <<'INI'
[DeviceList]
1\UID=00112233445566778899aabbccddeeff
1\groupID=0
1\version=4
1\mac=0011223344ff
1\features=2
1\ipv4=198.18.1.1
1\devName=smoke-dev
1\ConfigPort=6105
1\sameWithCurrent=true
size=1
INI
    mv "$db.new" "$db"
}

run_until_main_window() {
    local title="$1" session="${2:-0}" id
    step="checking the X server before quorin starts for \"$title\""
    own_server || { echo "DISPLAY=$DISPLAY no longer reaches our Xvfb" >&2; return 1; }
    "$work/quorin" >"$work/out.log" 2>&1 &
    app_pid=$!
    say "quorin (pid $app_pid) started"
    step="waiting for the certificate notice"
    dismiss_certificate_notice
    step="waiting for \"$title\""
    id=$(wait_window "$title")
    say "saw \"$title\""
    if [ "$title" = "Set security password" ]; then
        type_into "$id" "smoke-Pw1" "key:Tab" "smoke-Pw1" "key:Tab" "key:space"
    else
        type_into "$id" "smoke-Pw1" "key:Tab" "key:space"
    fi
    step="waiting for the main window"
    id=$(wait_window "Device configuration tool")
    say "saw the main window"
    step="opening and closing the session dialog"
    [ "$session" = 1 ] && open_session_dialog "$id"
    step="quitting with Ctrl+Q"
    type_into "$id" "key:ctrl+q"
    if ! poll app_gone; then
        echo "quorin did not end after Ctrl+Q" >&2
        return 1
    fi
    local rc=0
    wait "$app_pid" || rc=$?
    app_pid=""
    if [ "$rc" -ne 0 ]; then
        echo "quorin exited with $rc" >&2
        return 1
    fi
}

run_until_main_window "Set security password"
step="checking quorin.db"
grep -q '^cpuid=' "$work/quorin.db" || { echo "quorin.db has no cpuid" >&2; exit 1; }
grep -q '^password=' "$work/quorin.db" || { echo "quorin.db has no password" >&2; exit 1; }
if grep -q 'smoke-Pw1' "$work/quorin.db"; then
    echo "the password is stored in clear" >&2
    exit 1
fi
[ "$SESSION" = 1 ] && add_known_device
run_until_main_window "Login" "$SESSION"
echo "smoke test passed"
