#!/usr/bin/env python3
"""Japanese output of honegumi.exe in a console under Wine.

Runs the commands on a terminal of their own (a pseudo-terminal, so that
Wine gives the program a console) and through a pipe, and compares: every
character the pipe gets must reach the console too, none as U+FFFD. Wine's
console draws the screen with escape sequences and breaks long lines, so
the texts are compared without escapes and line breaks.

    console_test.py WINE HONEGUMI_EXE SAMPLE_FOLDER
"""
import os
import pty
import re
import select
import subprocess
import sys

wine, exe, samples = sys.argv[1:4]
ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07")


def on_console(args):
    master, slave = pty.openpty()
    p = subprocess.Popen([wine, exe] + args, stdin=slave, stdout=slave, stderr=slave, cwd=samples)
    os.close(slave)
    out = b""
    while True:
        ready, _, _ = select.select([master], [], [], 120)
        if not ready:
            break
        try:
            data = os.read(master, 65536)
        except OSError:
            break
        if not data:
            break
        out += data
    p.wait()
    os.close(master)
    return ESCAPES.sub(b"", out).decode("utf-8", "replace"), p.returncode


def on_pipe(args):
    p = subprocess.run([wine, exe] + args, capture_output=True, cwd=samples)
    return (p.stdout + p.stderr).decode("utf-8", "replace"), p.returncode


def flat(text):
    return re.sub(r"\s+", "", text)


failed = False
for args in (["--version"], ["calc", "gable.yrm"], ["combos", "portal.mrm"], ["calc", "存在しない 骨組.mrm"]):
    console, rc1 = on_console(args)
    piped, rc2 = on_pipe(args)
    name = " ".join(args)
    if "\ufffd" in console:
        print(f"FAILED: {name}: U+FFFD on the console: {console[:200]!r}")
        failed = True
    elif flat(piped) not in flat(console) or rc1 != rc2:
        print(f"FAILED: {name}: the console shows\n{console[:400]}\nthe pipe gets\n{piped[:400]}")
        failed = True
    else:
        first = piped.strip().splitlines()[0] if piped.strip() else ""
        print(f"console: {name}: {len(flat(piped))} characters as through a pipe, exit {rc1} ({first})")
sys.exit(1 if failed else 0)
