#!/usr/bin/env python3
"""Every text the sources hold has a finished English translation.

  check_translations.py LUPDATE TS_FILE LIST_FILE [INCLUDE_DIR...]

Runs lupdate over the sources named in LIST_FILE into a copy of TS_FILE, so a
text added to the code and never translated counts as missing even before
anyone refreshes the .ts file. Fails on a message that is unfinished, has an
empty form, keeps a Chinese source as its English, or holds a Chinese character.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CHINESE = re.compile("[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")


def faults(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            forms = ([form.text or "" for form in translation.iter("numerusform")]
                     if message.get("numerus") == "yes" else [translation.text or ""])
            if kind == "unfinished":
                found.append(f"unfinished: {where}")
            elif any(not form for form in forms):
                found.append(f"missing: {where}")
            elif CHINESE.search(source) and source in forms:
                found.append(f"same as its Chinese source: {where}")
            elif any(CHINESE.search(form) for form in forms):
                found.append(f"Chinese in the English: {where} -> {forms}")
    return found


def main():
    lupdate, ts_file, list_file = sys.argv[1:4]
    # The headers tell lupdate which namespace a class is in, and so its context.
    includes = [f"-I{directory}" for directory in sys.argv[4:]]
    with tempfile.TemporaryDirectory() as work:
        copy = f"{work}/pellix_en.ts"
        shutil.copy(ts_file, copy)
        run = subprocess.run([lupdate, "-silent", "-source-language", "zh_CN", "-locations",
                              "none", "-no-obsolete", *includes, f"@{list_file}", "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        found = faults(copy)
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} texts lack an English translation"
              " (cmake --build build --target update_translations, then translate them)")
        return 1
    print("every text has its English translation")
    return 0


sys.exit(main())
