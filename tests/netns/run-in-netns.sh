#!/usr/bin/env bash
# Runs one command inside private network namespaces made for it, so that searches, broadcasts
# and multicasts never reach the machine's own network.
#
# Usage: run-in-netns.sh [options] [--] COMMAND [ARGS...]
#
#   --links N        tool-side links qt0..qt<N-1>, one separate segment each (default 1, max 8)
#   --devices N      device namespaces per link (default 1, max 30); with more than one, the link's
#                    segment is a bridge in a switch namespace of its own
#   --extra-addrs N  extra IPv4 and IPv6 addresses on every device interface (default 0, max 250),
#                    for a simulator that answers from one address per device
#   --down LIST      comma-separated link numbers whose tool-side interface is set down
#   --no-multicast LIST  link numbers whose tool-side interface has multicast switched off
#   --check          only tell (exit 0 or 77) whether namespaces can be made here
#
# As root the script re-executes itself under `unshare -n`; otherwise under `unshare -rn` (a user
# namespace with root mapped) where the kernel allows it. The command runs in the "tool"
# namespace: loopback plus the tool-side interfaces. Every device namespace holds loopback and
# one interface on its link. Nothing is left behind: the namespaces, interfaces and every process
# still running in them go when the command ends.
#
# Addresses (all from 198.18.0.0/15; link-local IPv6 without duplicate address detection and
# without kernel-generated addresses):
#   link i, tool side:    198.18.(32i).1/19        fe80::1/64
#   link i, device j:     198.18.(32i+j+1).1/19    fe80::<j+2>/64        (hex)
#   its extra address k:  198.18.(32i+j+1).(k+2)   fe80::<j+2>:<k+1>     (hex)
#
# Environment given to the command:
#   QUORIN_NETNS=1                  marks a run inside this harness
#   QUORIN_NETNS_HOST               the namespace the script was started in ("net:[inode]"), for
#                                   a test to check that its own differs
#   QUORIN_NETNS_LINKS, QUORIN_NETNS_DEVICES, QUORIN_NETNS_EXTRA_ADDRS   the topology's counts
#   QUORIN_NETNS_IF<i>              tool-side interface name (qt<i>)
#   QUORIN_NETNS_IF<i>_INDEX        its interface index
#   QUORIN_NETNS_IF<i>_IPV4         its IPv4 address (no prefix)
#   QUORIN_NETNS_IF<i>_IPV6         its link-local address with zone (fe80::1%qt<i>)
#   QUORIN_NETNS_IF<i>_UP           1, or 0 for a link named by --down
#   QUORIN_NETNS_IF<i>_MULTICAST    1, or 0 for a link named by --no-multicast
#   QUORIN_NETNS_DEV<i>_<j>_NETNS   the device namespace as a path: run a program there with
#                                   nsenter --net=$QUORIN_NETNS_DEV0_0_NETNS -- PROGRAM ...
#   QUORIN_NETNS_DEV<i>_<j>_PID     the process that holds that namespace
#   QUORIN_NETNS_DEV<i>_<j>_IF      the device's interface name there (qd<i>)
#   QUORIN_NETNS_DEV<i>_<j>_IPV4    its IPv4 address
#   QUORIN_NETNS_DEV<i>_<j>_IPV6    its link-local address with the tool-side zone
#                                   (fe80::2%qt<i>: the form the tool addresses it by)
#   QUORIN_NETNS_DEV<i>_<j>_EXTRA_IPV4, QUORIN_NETNS_DEV<i>_<j>_EXTRA_IPV6
#                                   its extra addresses, space-separated, without zones
#   QUORIN_NETNS_IF, QUORIN_NETNS_IPV4, QUORIN_NETNS_IPV6, QUORIN_NETNS_DEVNS,
#   QUORIN_NETNS_DEV_IF, QUORIN_NETNS_DEV_IPV4, QUORIN_NETNS_DEV_IPV6
#                                   shorthands for link 0 and device 0
#
# Exit status: the command's (128 + signal when it was killed); 77 when no private namespace can
# be made here (not root and no user namespaces, no ip/unshare/nsenter/tail, or no veth support):
# CTest's SKIP_RETURN_CODE; 2 for a usage error or a refused set-up.

set -u

readonly SKIP=77
me=$(readlink -f "$0")

skip() {
    echo "SKIP: $*" >&2
    exit "$SKIP"
}
fail() {
    echo "run-in-netns: $*" >&2
    exit 2
}

links=1
devices=1
extra=0
down=""
nomulticast=""
check_only=0
while [ $# -gt 0 ]; do
    case "$1" in
    --links) links=${2:-}; shift 2 || fail "--links needs a value" ;;
    --devices) devices=${2:-}; shift 2 || fail "--devices needs a value" ;;
    --extra-addrs) extra=${2:-}; shift 2 || fail "--extra-addrs needs a value" ;;
    --down) down=${2:-}; shift 2 || fail "--down needs a value" ;;
    --no-multicast) nomulticast=${2:-}; shift 2 || fail "--no-multicast needs a value" ;;
    --check) check_only=1; shift ;;
    --) shift; break ;;
    -*) fail "unknown option $1" ;;
    *) break ;;
    esac
done

is_count() { [[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }
is_count "$links" 1 8 || fail "--links must be 1 to 8"
is_count "$devices" 1 30 || fail "--devices must be 1 to 30"
is_count "$extra" 0 250 || fail "--extra-addrs must be 0 to 250"
for l in ${down//,/ } ${nomulticast//,/ }; do
    is_count "$l" 0 $((links - 1)) || fail "no link $l"
done
if [ "$check_only" = 0 ] && [ $# -eq 0 ]; then
    fail "no command given"
fi

for tool in ip unshare nsenter tail; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool not found; a private network namespace is needed"
done

own_ns() { readlink /proc/self/ns/net; }

# --- Outside: find a way into a fresh namespace and come back in it. -------------------------
if [ -z "${QUORIN_NETNS_INNER:-}" ]; then
    host_ns=$(own_ns) || skip "cannot read /proc/self/ns/net"
    if [ "$(id -u)" = 0 ] && unshare -n true 2>/dev/null; then
        mode=(-n)
    elif unshare -rn true 2>/dev/null; then
        mode=(-rn)
    else
        skip "cannot create a network namespace (needs root or unprivileged user namespaces)"
    fi
    [ "$check_only" = 1 ] && exit 0
    args=(--links "$links" --devices "$devices" --extra-addrs "$extra")
    [ -n "$down" ] && args+=(--down "$down")
    [ -n "$nomulticast" ] && args+=(--no-multicast "$nomulticast")
    QUORIN_NETNS_INNER=1 QUORIN_NETNS_HOST=$host_ns exec unshare "${mode[@]}" -- \
        "$BASH" "$me" "${args[@]}" -- "$@"
fi

# --- Inside the tool namespace. ----------------------------------------------------------------
unset QUORIN_NETNS_INNER
tool_ns=$(own_ns)
[ -n "${QUORIN_NETNS_HOST:-}" ] || fail "started without the outer step"
[ "$tool_ns" != "$QUORIN_NETNS_HOST" ] && [ -n "$tool_ns" ] ||
    fail "refusing to run: still in the machine's own network namespace"
# A fresh namespace has nothing but a loopback that is down.
if [ "$(ip -o link show | wc -l)" != 1 ]; then
    fail "refusing to run: the new namespace is not empty"
fi

holders=()   # processes that keep the device and switch namespaces alive
ns_ids=()    # "net:[inode]" of every namespace made here, the tool's included
ns_ids+=("$tool_ns")
child=""

kill_in_namespaces() {
    local sig=$1 path id p n
    while read -r path id; do
        p=${path#/proc/}
        p=${p%%/*}
        [ "$p" = "$$" ] && continue
        # Never the machine's own namespace, whatever went wrong before.
        [ "$id" = "$QUORIN_NETNS_HOST" ] && continue
        for n in "${ns_ids[@]}"; do
            if [ "$id" = "$n" ]; then
                kill "-$sig" "$p" 2>/dev/null
                break
            fi
        done
    done < <(find /proc/[0-9]*/ns/net -maxdepth 0 -printf '%p %l\n' 2>/dev/null)
}

teardown() {
    trap - EXIT INT TERM HUP
    local h left i
    # Everything the command left running in our namespaces, then the holders themselves.
    kill_in_namespaces TERM
    for i in 1 2 3 4 5 6 7 8 9 10; do
        left=0
        for h in "${holders[@]}"; do
            kill -0 "$h" 2>/dev/null && left=1
        done
        [ "$left" = 0 ] && break
        sleep 0.1
    done
    kill_in_namespaces KILL
    [ ${#holders[@]} -gt 0 ] && kill -KILL "${holders[@]}" 2>/dev/null
    [ ${#holders[@]} -gt 0 ] && wait "${holders[@]}" 2>/dev/null
    return 0
}

on_signal() {
    [ -n "$child" ] && kill -TERM "$child" 2>/dev/null
    teardown
    exit $((128 + $1))
}
trap teardown EXIT
trap 'on_signal 2' INT
trap 'on_signal 15' TERM
trap 'on_signal 1' HUP

setup_fail() {
    echo "SKIP: network set-up failed: $*" >&2
    exit "$SKIP"
}

# A namespace held by a process that ends by itself when this script is gone, even after a
# SIGKILL that skips the teardown.
new_namespace() {
    local pid id i
    unshare -n -- tail -s 0.5 --pid=$$ -f /dev/null </dev/null >/dev/null 2>&1 &
    pid=$!
    # Polled for as long as a busy machine may take to start a process (30 s).
    for i in $(seq 1 1500); do
        id=$(readlink "/proc/$pid/ns/net" 2>/dev/null) || setup_fail "namespace holder died"
        if [ "$id" != "$tool_ns" ] && [ "$id" != "$QUORIN_NETNS_HOST" ] &&
            [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = tail ]; then
            holders+=("$pid")
            ns_ids+=("$id")
            NEW_PID=$pid
            return 0
        fi
        sleep 0.02
    done
    setup_fail "namespace holder did not start"
}

in_ns() {
    local pid=$1
    shift
    nsenter --net="/proc/$pid/ns/net" -- "$@"
}

# Loopback up and no addresses that the kernel invents or delays (runs inside the namespace).
prepare_namespace() {
    ip link set lo up || return 1
    sysctl -qw net.ipv6.conf.all.accept_dad=0 net.ipv6.conf.default.accept_dad=0 \
        net.ipv6.conf.default.addr_gen_mode=1 >/dev/null 2>&1 || true
    return 0
}

# Interface settings before it goes up: no generated link-local address, no DAD.
quiet_if() {
    ip link set dev "$1" addrgenmode none 2>/dev/null || true
    sysctl -qw "net.ipv6.conf.$1.accept_dad=0" >/dev/null 2>&1 || true
}

hex() { printf '%x' "$1"; }

in_list() {
    local x
    for x in ${2//,/ }; do [ "$x" = "$1" ] && return 0; done
    return 1
}

prepare_namespace || setup_fail "loopback"
export QUORIN_NETNS=1 QUORIN_NETNS_LINKS=$links QUORIN_NETNS_DEVICES=$devices
export QUORIN_NETNS_EXTRA_ADDRS=$extra

for ((i = 0; i < links; i++)); do
    tif=qt$i
    dif=qd$i
    base=$((32 * i))   # third octet of the link's /19
    if [ "$devices" -gt 1 ]; then
        new_namespace
        sw=$NEW_PID
        in_ns "$sw" bash -c "$(declare -f prepare_namespace); prepare_namespace" ||
            setup_fail "switch namespace"
        ip link add "$tif" type veth peer name "qs${i}t" netns "$sw" ||
            setup_fail "veth pairs are not available"
        # The switch has no addresses of its own, so it never sends anything itself.
        in_ns "$sw" bash -e -c "
            ip link add qbr$i type bridge forward_delay 0 stp_state 0 mcast_snooping 0
            ip link set dev qbr$i addrgenmode none
            ip link set dev qs${i}t addrgenmode none
            ip link set qs${i}t master qbr$i
            ip link set qs${i}t up
            ip link set qbr$i up" || setup_fail "bridge"
    fi

    for ((j = 0; j < devices; j++)); do
        new_namespace
        dev=$NEW_PID
        in_ns "$dev" bash -c "$(declare -f prepare_namespace); prepare_namespace" ||
            setup_fail "device namespace"
        if [ "$devices" -gt 1 ]; then
            in_ns "$sw" ip link add "qs${i}d$j" type veth peer name "$dif" netns "$dev" ||
                setup_fail "veth pairs are not available"
            in_ns "$sw" bash -e -c "
                ip link set dev qs${i}d$j addrgenmode none
                ip link set qs${i}d$j master qbr$i
                ip link set qs${i}d$j up" || setup_fail "bridge port"
        else
            ip link add "$tif" type veth peer name "$dif" netns "$dev" ||
                setup_fail "veth pairs are not available"
        fi
        oct=$((base + j + 1))
        v6=$(hex $((j + 2)))
        extra4=""
        extra6=""
        # The primary address must be the one replies leave from: IPv4 takes the first address
        # of a subnet, IPv6 the newest.
        cmds="$(declare -f quiet_if); quiet_if $dif
            ip addr add 198.18.$oct.1/19 brd + dev $dif"
        for ((k = 0; k < extra; k++)); do
            extra4+="${extra4:+ }198.18.$oct.$((k + 2))"
            extra6+="${extra6:+ }fe80::$v6:$(hex $((k + 1)))"
            cmds+="
            ip addr add 198.18.$oct.$((k + 2))/19 brd + dev $dif
            ip -6 addr add fe80::$v6:$(hex $((k + 1)))/64 dev $dif nodad"
        done
        cmds+="
            ip -6 addr add fe80::$v6/64 dev $dif nodad
            ip link set $dif up"
        in_ns "$dev" bash -e -c "$cmds" || setup_fail "addresses in the device namespace"

        p=QUORIN_NETNS_DEV${i}_$j
        export "${p}_NETNS=/proc/$dev/ns/net" "${p}_PID=$dev" "${p}_IF=$dif"
        export "${p}_IPV4=198.18.$oct.1" "${p}_IPV6=fe80::$v6%$tif"
        export "${p}_EXTRA_IPV4=$extra4" "${p}_EXTRA_IPV6=$extra6"
    done

    quiet_if "$tif"
    ip addr add "198.18.$base.1/19" brd + dev "$tif" || setup_fail "address on $tif"
    ip -6 addr add fe80::1/64 dev "$tif" nodad || setup_fail "IPv6 address on $tif"
    up=1
    mc=1
    if in_list "$i" "$nomulticast"; then
        mc=0
        ip link set "$tif" multicast off || setup_fail "multicast off on $tif"
    fi
    if in_list "$i" "$down"; then
        up=0
    else
        ip link set "$tif" up || setup_fail "$tif up"
    fi
    p=QUORIN_NETNS_IF$i
    export "$p=$tif" "${p}_IPV4=198.18.$base.1" "${p}_IPV6=fe80::1%$tif" "${p}_UP=$up"
    export "${p}_MULTICAST=$mc"
    export "${p}_INDEX=$(ip -o link show dev "$tif" | cut -d: -f1)"
done

# Links that are meant to be up must have carrier on both sides before the command sends
# (polled for up to 30 s: a busy machine is slow to bring them up, never wrong).
wait_up() {
    local n
    for n in $(seq 1 1500); do
        "$@" | grep -q 'state UP' && return 0
        sleep 0.02
    done
    return 1
}
for ((i = 0; i < links; i++)); do
    in_list "$i" "$down" && continue
    wait_up ip -o link show dev "qt$i" || setup_fail "qt$i has no carrier"
    for ((j = 0; j < devices; j++)); do
        v=QUORIN_NETNS_DEV${i}_${j}_PID
        wait_up in_ns "${!v}" ip -o link show dev "qd$i" || setup_fail "qd$i has no carrier"
    done
done

export QUORIN_NETNS_IF=$QUORIN_NETNS_IF0 QUORIN_NETNS_IPV4=$QUORIN_NETNS_IF0_IPV4
export QUORIN_NETNS_IPV6=$QUORIN_NETNS_IF0_IPV6 QUORIN_NETNS_DEVNS=$QUORIN_NETNS_DEV0_0_NETNS
export QUORIN_NETNS_DEV_IF=$QUORIN_NETNS_DEV0_0_IF QUORIN_NETNS_DEV_IPV4=$QUORIN_NETNS_DEV0_0_IPV4
export QUORIN_NETNS_DEV_IPV6=$QUORIN_NETNS_DEV0_0_IPV6

"$@" <&0 &
child=$!
wait "$child"
rc=$?
# wait returns early when a trapped signal arrives; the trap handles that case.
child=""
exit "$rc"
