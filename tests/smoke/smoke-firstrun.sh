#!/usr/bin/env bash
# The real binary as a user meets it: first run sets the password, the second run asks for it.
# Runs under Xvfb in a fresh application directory; sends no datagram.
set -euo pipefail

BIN="$1"
SKIP=77
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp "$BIN" "$work/quorin"
# A port of its own so that it never meets a running tool.
port=$(( 20000 + RANDOM % 20000 ))
printf '[Config]\nSvrPort=%s\n' "$port" > "$work/quorin.ini"

# The server picks a free display itself and writes its number, so parallel runs never share one.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
unset QT_QPA_PLATFORM

# Waits for a visible window with exactly this title and prints its id.
wait_window() {
    local title="$1" id=""
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            echo "quorin ended while waiting for \"$title\"" >&2
            return 1
        fi
        sleep 0.2
    done
    echo "no window \"$title\"" >&2
    return 1
}

type_into() {
    local id="$1"; shift
    # No window manager runs: focus the window directly, then send keys through XTEST.
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 0.3
    for keys in "$@"; do
        case "$keys" in
            key:*) xdotool key "${keys#key:}" ;;
            *) xdotool type --delay 20 "$keys" ;;
        esac
        sleep 0.1
    done
}

dismiss_certificate_notice() {
    local id
    id=$(wait_window "Information")
    type_into "$id" "key:Return"
}

run_until_main_window() {
    local title="$1" id
    "$work/quorin" >"$work/out.log" 2>&1 &
    app_pid=$!
    dismiss_certificate_notice
    id=$(wait_window "$title")
    echo "saw \"$title\""
    if [ "$title" = "Set security password" ]; then
        type_into "$id" "smoke-Pw1" "key:Tab" "smoke-Pw1" "key:Tab" "key:space"
    else
        type_into "$id" "smoke-Pw1" "key:Tab" "key:space"
    fi
    id=$(wait_window "Device configuration tool")
    echo "saw the main window"
    type_into "$id" "key:ctrl+q"
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        echo "quorin did not end after Ctrl+Q" >&2
        return 1
    fi
    local rc=0
    wait "$app_pid" || rc=$?
    app_pid=""
    if [ "$rc" -ne 0 ]; then
        echo "quorin exited with $rc" >&2
        cat "$work/out.log" >&2
        return 1
    fi
}

run_until_main_window "Set security password"
grep -q '^cpuid=' "$work/quorin.db" || { echo "quorin.db has no cpuid" >&2; exit 1; }
grep -q '^password=' "$work/quorin.db" || { echo "quorin.db has no password" >&2; exit 1; }
if grep -q 'smoke-Pw1' "$work/quorin.db"; then
    echo "the password is stored in clear" >&2
    exit 1
fi
run_until_main_window "Login"
echo "smoke test passed"
