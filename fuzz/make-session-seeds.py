#!/usr/bin/env python3
"""Writes the seeds of the session fuzzers into fuzz/seeds/<target>/.

Every seed is a short conversation with a device in the framing of fuzz/SessionFeed.h (the
transport's target takes frames instead, see fuzz_sessionlogin.cpp). The reply bodies are
written as hex from the reply layouts, so that a seed says what a device sends; each target has
a few valid conversations and a few edge cases.  Run it again after changing a layout.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def h(text):
    """Bytes from hex written with spaces."""
    return bytes.fromhex(text)


def name48(text):
    raw = text.encode("utf-8")
    return raw + bytes(48 - len(raw))


# Replies in the feed's framing.
def ok(body=b"", echo=True):
    return bytes([4 if echo else 0]) + struct.pack("<H", len(body)) + body


def raw_ok(info):
    return ok(info, echo=False)


def code(c):
    return bytes([1, c])


NO_REPLY = bytes([2])
NOT_SENT = bytes([3])


def descriptor(name_en, type_, length=1, writable=1, lo=0.0, hi=65535.0, name=None):
    """The 108 descriptor bytes: name, English name, type, writable, length, min, max."""
    return (
        name48(name if name is not None else name_en)
        + name48(name_en)
        + struct.pack("<BBHff", type_, writable, length, lo, hi)
    )


def category(cid, name_en, main, subs, name=None):
    # After the echoed head: reserved, id, name, English name, main item count, sub count.
    return struct.pack("<HH", 0, cid) + name48(name or name_en) + name48(name_en) + struct.pack(
        "<HH", main, subs
    )


def sub_category(types, selector):
    return struct.pack("<HH", types, selector)


def class_type(items, tid, name_en):
    return struct.pack("<Hi", items, tid) + name48(name_en) + name48(name_en)


def write(target, name, data):
    d = os.path.join(HERE, "seeds", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def catalogue_seeds():
    t = "fuzz_catalogue"
    one = (
        ok(category(1, "Network", 3, 1, "网络"))
        + ok(sub_category(1, 0))
        + ok(class_type(2, 1, "DHCP"))
    )
    run_state = (
        ok(h("0100"))  # one run-state type
        + ok(name48("状态") + name48("State"))
        + h("0000")  # the type whose text is read
        + ok(h("00") + "web: up, ".encode())  # block 0, not the last
        + ok(h("01") + "lua: 2 threads".encode())
    )
    write(t, "one-category.bin", bytes([1, 1]) + one + run_state)
    # Two categories, the second refused; the run-state count never answered.
    write(
        t,
        "second-refused.bin",
        bytes([2, 0]) + ok(category(7, "Time", 1, 0)) + code(5) + NO_REPLY,
    )
    # A category reply too short for its layout.
    write(t, "short-reply.bin", bytes([1, 1]) + ok(h("0000 0100") + name48("x")[:20]))
    # More sub categories than one byte addresses; the first answers, the second not at all.
    write(
        t,
        "many-subs.bin",
        bytes([1, 1]) + ok(category(2, "Ports", 0, 300)) + ok(sub_category(0, 0)) + NOT_SENT,
    )
    # A run-state text whose blocks never end.
    blocks = b"".join(ok(h("00") + b"x" * 16) for _ in range(4))
    write(t, "endless-run-state.bin", bytes([0, 0]) + ok(h("0100")) + ok(name48("a") + name48("a")) + h("0000") + blocks)


def frame(cid1, cid2, info, lead=0):
    return bytes([lead & 0x7F, cid1, cid2]) + struct.pack("<H", len(info)) + info


def raw(data):
    return bytes([0x80, len(data)]) + data


def devinfo(result=1, categories=3, counts=(8, 4, 2, 1), items=(5, 6, 2, 3), features=(1, 1, 0, 1)):
    f = bytes(features) + bytes(8 - len(features))
    return struct.pack("<BBHHHHH", result, 0, categories, *counts) + bytes(items) + f


def login_seeds():
    t = "fuzz_sessionlogin"
    write(
        t,
        "login.bin",
        frame(0x00, 0x50, h("78563412"), lead=3)  # the challenge
        + frame(0x00, 0x01, devinfo(), lead=40)  # accepted, with the device record
        + frame(0x00, 0xEE, b"", lead=1)  # keep-alive
        + frame(0x53, 0x00, h("000400000009") + b"reply")  # a class 'S' reply
        + frame(0x5A, 0x00, h("0101") + b"mail sent"),  # the last mail piece
    )
    write(t, "refused.bin", frame(0x00, 0x50, h("01000000")) + frame(0x00, 0x01, h("00")))
    write(t, "short-result.bin", frame(0x00, 0x01, h("010002"), lead=2))
    write(
        t,
        "raw-lines.bin",
        raw(b"~0100EE000000FD95\r")  # a keep-alive as the device writes it
        + raw(b"garbage without a start\r~01")
        + frame(0x00, 0xEE, b"")
        + raw(b"~" + b"F" * 120),
    )
    write(t, "every-class.bin", b"".join(frame(c, 0x05, b"\x00" * 8) for c in (0x53, 0x58, 0x59, 0x5A, 0x77)))


def module_info(running, counts, items, name, read_all=1):
    # After the echoed head: running, read-all, then per kind a u16 count and a u8 item count.
    body = bytes([running, read_all])
    for c, i in zip(counts, items):
        body += struct.pack("<HB", c, i)
    return body + name.encode("utf-8") + b"\x00"


def module_item(name, type_, length, value, pieces=()):
    out = ok(descriptor(name, type_, length))
    for k, piece in enumerate(pieces):
        last = 1 if k == len(pieces) - 1 else 0
        out += ok(bytes([0, last]) + piece)
    return out + ok(value) + ok(b"")  # the value, then the write of it


def modules_seeds():
    t = "fuzz_modules"
    items = (
        ok(h("0300"))  # three items
        + module_item("Baud", 12, 2, h("8025"), [b"9600,9600;", b"19200,19200"])
        + module_item("Address", 2, 1, h("07"))
        + module_item("Label", 9, 16, b"pump 1\x00")
    )
    io = ok(b"1") + ok(b"0") + ok("温度".encode()) + code(3)
    write(
        t,
        "two-modules.bin",
        bytes([1]) + ok(h("00 01 02")) + ok(module_info(1, (2, 1, 0, 0), (3, 4, 0, 0), "DI8"))
        + ok(module_info(0, (0, 0, 1, 1), (0, 0, 2, 2), "Lua")) + items + io,
    )
    write(t, "short-record.bin", bytes([0]) + ok(h("05")) + ok(h("01 01 0000")))
    write(t, "refused-count.bin", bytes([1]) + ok(h("03")) + ok(module_info(1, (1, 0, 0, 0), (1, 0, 0, 0), "x")) + code(9))
    write(t, "no-list.bin", bytes([1]) + raw_ok(h("0004")))


def io_descriptor(name, type_, length, key):
    return ok(descriptor(name, type_, length) + key.encode() + b"\x00")


def iosettings_seeds():
    t = "fuzz_iosettings"
    # The main unit (from the login record) with one DIO point of two settings and one AIO point
    # of one, and bus module 1, which cannot read all values at once, with one DIO point.
    dev = devinfo(categories=0, counts=(1, 1, 0, 0), items=(2, 1, 0, 0))
    modules = ok(h("00 01")) + ok(module_info(1, (1, 0, 0, 0), (1, 0, 0, 0), "DI1", read_all=0))
    # The items of module 1: a count, then each descriptor and value.
    unit_items = ok(h("0200")) + ok(descriptor("Gain", 8, 4)) + ok(struct.pack("<f", 2.5)) + ok(descriptor("Tag", 9, 8)) + ok(b"tank\x00")
    unit_io = (
        io_descriptor("Name", 9, 8, "SPNAME")
        + io_descriptor("Control", 1, 1, "CANCTRL")
        + io_descriptor("Unit", 9, 4, "VALUEUNIT")
        # The all-values blocks: a byte not read, the last-block flag, the values.
        + ok(h("00 01") + b"Door\x00\x00\x00\x00" + h("01"))
        + ok(h("00 00") + b"de")
        + ok(h("00 01") + b"gC")
    )
    module_io = (
        io_descriptor("Mode", 12, 1, "MODE")
        + ok(h("00 01") + b"0,Off;1,On")  # the option piece of Mode, the last
        + ok(h("01"))  # its value, read on its own
    )
    write(t, "unit-and-module.bin", bytes([1]) + dev + modules + unit_items + unit_io + module_io)
    write(t, "chinese-ansi.bin", bytes([2]) + dev + modules + unit_items + unit_io[: len(unit_io) // 2])
    # The all-values data too short for the settings, then a device that falls silent.
    write(
        t,
        "short-values.bin",
        bytes([1]) + dev + ok(h("00")) + ok(h("0000")) + io_descriptor("Name", 9, 8, "SPNAME")
        + io_descriptor("Control", 1, 1, "CANCTRL") + io_descriptor("Unit", 9, 4, "VALUEUNIT")
        + ok(h("00 01") + b"Do") + NO_REPLY,
    )
    write(t, "refused-list.bin", bytes([0]) + dev + code(6))
    write(t, "short-descriptor.bin", bytes([1]) + dev + ok(h("00")) + ok(h("0000")) + ok(b"\x00" * 40))


def scripts_seeds():
    t = "fuzz_scripts"

    def setting(threads, triggers, conditions, max_conditions=100):
        return ok(bytes([0]) + struct.pack("<8i", 4, 16, 8, 8, max_conditions, threads, triggers, conditions))

    def condition(trigger, low, high):
        return struct.pack("<BHHHBBdd", 1, trigger, 2, 3, 1, 0, low, high)

    block = b"x = 1\nprint(x)\n"
    read = (
        setting(1, 2, 3)
        + ok(struct.pack("<i", 65536))  # stack size of thread 1
        + ok(b"a" * 512)  # a whole block: more follow
        + ok(block)  # a short one ends the script
        + ok(b"-- trigger 1\n")
        + ok(b"")  # an empty trigger script
        + ok(condition(0, 1.5, 9.0) + condition(1, -1, 1) + condition(7, 0, 0))
    )
    writes = ok(b"") * 8
    write(t, "read-write.bin", bytes([1]) + read + writes)
    write(t, "negative-counts.bin", bytes([1]) + setting(-1, -5, -7, -1) + ok(b""))
    write(t, "huge-counts.bin", bytes([0]) + setting(5000, 5000, 50000) + code(2) + NO_REPLY)
    write(t, "short-setting.bin", bytes([1]) + ok(h("00 01")))
    write(t, "conditions-short.bin", bytes([1]) + setting(0, 0, 12) + ok(condition(0, 1, 2)))


def json_seeds():
    t = "fuzz_jsonblocks"
    doc = (
        b'{"config":{"section_Config":{"host name":"unit-7","host ip":"198.18.0.7",'
        b'"net mask":"255.255.255.0","gate way":"198.18.0.1","DHCP":0,"BacnetID":17,'
        b'"EnableBacnet":1}}}'
    )
    blocks = [doc[i : i + 512] for i in range(0, len(doc), 512)]
    write(
        t,
        "read-write.bin",
        ok(struct.pack("<I", len(doc))) + b"".join(ok(b) for b in blocks) + ok(b"") * (len(blocks) + 1),
    )
    big = b'{"a":"' + b"z" * 600 + b'"}'
    write(
        t,
        "two-blocks.bin",
        ok(struct.pack("<I", len(big))) + ok(big[:512]) + ok(big[512:]) + ok(b"") * 3,
    )
    write(t, "size-too-large.bin", ok(struct.pack("<I", 0x7FFFFFFF)))
    write(t, "short-block.bin", ok(struct.pack("<I", 20)) + ok(b'{"a":1}'))
    write(t, "empty.bin", ok(struct.pack("<I", 0)) + ok(b""))
    write(t, "not-json.bin", ok(struct.pack("<I", 5)) + ok(b"{[}]\x00") + code(4))


def itempages_seeds():
    t = "fuzz_itempages"
    catalogue = (
        ok(category(300 & 0xFFFF, "Net", 4, 1))
        + ok(sub_category(2, 0))
        + ok(class_type(1, 1, "Static"))
        + ok(class_type(2, 2, "DHCP"))
    )

    def item(name, type_, length, value, hidden=0, pieces=(), file_info=None):
        out = ok(descriptor(name, type_, length) + bytes([hidden]))
        for k, piece in enumerate(pieces):
            out += ok(bytes([0, 1 if k == len(pieces) - 1 else 0]) + piece)
        if type_ == 13:  # information: its text is all there is
            return out
        out += ok(value)
        if file_info is not None:
            out += ok(file_info)
        return out

    main = (
        item("Mode", 4, 2, h("0100"), hidden=1)  # selects class type 1 of the sub page
        + item("Enable", 1, 1, h("01"))
        + item("Port", 12, 2, h("5000"), pieces=[b"80,HTTP;", b"443,HTTPS"])
        + item("Notes", 13, 0, b"", pieces=[b"Read only\r\ntext"])
    )
    sub = item("Address", 10, 4, h("c6120007"))
    reread = item("Address", 10, 4, h("c6120008"))
    module = ok(h("0200")) + ok(descriptor("Gain", 8, 4)) + ok(struct.pack("<f", 1.5)) + ok(descriptor("Tag", 9, 8)) + ok(b"tank\x00")
    click = ok(struct.pack("<H", 300))  # the device confirms the category
    write(t, "net-category.bin", bytes([1, 1]) + catalogue + click + main + sub + reread + bytes([3]) + module)
    write(t, "chinese.bin", bytes([2 | 4, 1]) + ok(category(5, "Time", 1, 0, "时间")) + ok(struct.pack("<H", 5)) + item("Zone", 19, 64, b"UTC+8\x00"))
    cells = (
        item("File", 14, 2, h("0300"), file_info=b'{"name":"a.txt","size":12,"type":"txt"}')
        + item("Fixed IP", 15, 12, h("c6120007 ffffff00 c6120001"))
        + item("SNMP users", 17, 64, b"user1;auth\x00")
        + item("Mail", 18, 1, h("00"))
    )
    write(t, "cells.bin", bytes([1, 1]) + ok(category(9, "Misc", 4, 0)) + ok(struct.pack("<H", 9)) + cells)
    write(t, "refused-select.bin", bytes([1, 1]) + ok(category(9, "Misc", 1, 0)) + code(7))
    write(t, "short-descriptor.bin", bytes([1, 1]) + ok(category(9, "Misc", 2, 0)) + ok(struct.pack("<H", 9)) + ok(b"\x00" * 50))


def main():
    catalogue_seeds()
    login_seeds()
    modules_seeds()
    iosettings_seeds()
    scripts_seeds()
    json_seeds()
    itempages_seeds()


if __name__ == "__main__":
    main()
