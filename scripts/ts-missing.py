#!/usr/bin/env python3
"""Lists the interface texts still to translate and writes translations back into the .ts files.

  scripts/ts-missing.py                    compact list: language, context, source
  scripts/ts-missing.py --lang de,ja       only these languages
  scripts/ts-missing.py --export todo.json one record per entry to translate, translation empty
  scripts/ts-missing.py --apply done.json  write the filled records into the .ts files
  scripts/ts-missing.py --apply done.tsv   the same from tab-separated lines

Refresh the files from the sources first (cmake --build build --target quorin_lupdate) so that
new texts are present as unfinished entries.

A record is {"context", "source", "lang", "translation"} (optionally "comment" for a
disambiguated text). A TSV line is context<TAB>source<TAB>lang<TAB>translation, with \\n, \\t,
\\r and \\\\ as escapes; lines starting with # are skipped. Applying marks the entry finished;
a record whose %1, %2... differ from its source, or whose entry is not in the file, is refused
and reported, and nothing is written for that language.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "resources", "translations")
PLACEHOLDER = re.compile(r"%\d+")


def ts_path(lang):
    return os.path.join(TS_DIR, "quorin_%s.ts" % lang)


def shipped_languages():
    langs = []
    for name in sorted(os.listdir(TS_DIR)):
        m = re.fullmatch(r"quorin_(.+)\.ts", name)
        if m:
            langs.append(m.group(1))
    return langs


def element_text(el):
    """The text of a <source> or <translation>, with <byte value="xd"/> turned into its char."""
    if el is None:
        return ""
    parts = [el.text or ""]
    for child in el:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value[:1] in "xX" else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_element_text(el, text):
    """Writes text into el; control characters other than newline and tab become <byte/>."""
    for child in list(el):
        el.remove(child)
    el.text = ""
    last = None
    for ch in text:
        if ord(ch) < 0x20 and ch not in "\n\t":
            last = ET.SubElement(el, "byte", value="x%x" % ord(ch))
            last.tail = ""
        elif last is None:
            el.text += ch
        else:
            last.tail += ch


def messages(root):
    for ctx in root.iter("context"):
        name = element_text(ctx.find("name"))
        for msg in ctx.iter("message"):
            yield name, msg


def message_key(context, msg):
    comment = msg.find("comment")
    return (context, element_text(msg.find("source")), element_text(comment) if comment is not None else "")


def to_translate(msg):
    """Why the entry needs work, or None when it is finished."""
    tr = msg.find("translation")
    if msg.get("numerus") == "yes":
        return "plural forms are not handled here"
    kind = tr.get("type", "") if tr is not None else "unfinished"
    if kind in ("vanished", "obsolete"):
        return None
    if kind == "unfinished":
        return "unfinished"
    if not element_text(tr):
        return "empty"
    return None


def find_tool(name):
    for d in ("/usr/lib/qt6/bin", "/usr/lib/x86_64-linux-gnu/qt6/bin"):
        p = os.path.join(d, name)
        if os.access(p, os.X_OK):
            return p
    return shutil.which(name) or shutil.which(name + "6")


def save(tree, path):
    """Writes the tree and lets lconvert give it the layout lupdate writes."""
    with tempfile.NamedTemporaryFile("wb", suffix=".ts", dir=os.path.dirname(path), delete=False) as f:
        tmp = f.name
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    lconvert = find_tool("lconvert")
    try:
        if lconvert:
            subprocess.run([lconvert, "-i", tmp, "-o", tmp], check=True)
        os.replace(tmp, path)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def list_missing(langs):
    todo = []
    for lang in langs:
        root = ET.parse(ts_path(lang)).getroot()
        for context, msg in messages(root):
            why = to_translate(msg)
            if why:
                ctx, source, comment = message_key(context, msg)
                rec = {"context": ctx, "source": source, "lang": lang, "translation": ""}
                if comment:
                    rec["comment"] = comment
                suggestion = element_text(msg.find("translation"))
                if suggestion:
                    rec["suggestion"] = suggestion
                todo.append(rec)
    return todo


def unescape(field):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)), field)


def read_records(path):
    if path.endswith(".json"):
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    records = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                sys.exit("%s:%d: expected 4 tab-separated fields, found %d" % (path, number, len(fields)))
            c, s, l, t = (unescape(x) for x in fields)
            records.append({"context": c, "source": s, "lang": l, "translation": t})
    return records


def apply(records):
    by_lang = {}
    for rec in records:
        by_lang.setdefault(rec["lang"], []).append(rec)
    failed = False
    for lang, recs in sorted(by_lang.items()):
        path = ts_path(lang)
        if not os.path.exists(path):
            print("%s: no file %s" % (lang, path), file=sys.stderr)
            failed = True
            continue
        tree = ET.parse(path)
        index = {message_key(c, m): m for c, m in messages(tree.getroot())}
        problems, written = [], 0
        for rec in recs:
            key = (rec["context"], rec["source"], rec.get("comment", ""))
            text = rec.get("translation", "")
            where = "%s: %s: %r" % (lang, rec["context"], rec["source"])
            msg = index.get(key)
            if msg is None:
                problems.append(where + ": no such entry")
            elif not text:
                problems.append(where + ": empty translation")
            elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(rec["source"])):
                problems.append(where + ": placeholders differ: %r" % text)
            else:
                tr = msg.find("translation")
                if tr is None:
                    tr = ET.SubElement(msg, "translation")
                set_element_text(tr, text)
                tr.attrib.pop("type", None)
                written += 1
        for p in problems:
            print(p, file=sys.stderr)
        if problems:
            failed = True
            print("%s: nothing written (%d problem(s))" % (lang, len(problems)), file=sys.stderr)
            continue
        save(tree, path)
        print("%s: %d translation(s) written" % (lang, written))
    return 1 if failed else 0


def main():
    global TS_DIR
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lang", help="comma-separated language codes (default: every shipped file)")
    ap.add_argument("--export", metavar="FILE.json", help="write the entries to translate as records")
    ap.add_argument("--apply", metavar="FILE", help="write translations from a .json or .tsv file")
    ap.add_argument("--dir", help="folder of the quorin_<code>.ts files (default: %s)" % TS_DIR)
    args = ap.parse_args()
    if args.dir:
        TS_DIR = os.path.abspath(args.dir)
    if args.apply:
        return apply(read_records(args.apply))
    langs = args.lang.split(",") if args.lang else shipped_languages()
    todo = list_missing(langs)
    if args.export:
        with open(args.export, "w", encoding="utf-8") as f:
            json.dump(todo, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("%d entr%s written to %s" % (len(todo), "y" if len(todo) == 1 else "ies", args.export))
        return 0
    for rec in todo:
        print("%-6s %-24s %s" % (rec["lang"], rec["context"], json.dumps(rec["source"], ensure_ascii=False)))
    print("%d entr%s to translate" % (len(todo), "y" if len(todo) == 1 else "ies"), file=sys.stderr)
    return 1 if todo else 0


if __name__ == "__main__":
    sys.exit(main())
