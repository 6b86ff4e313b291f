#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""quillet under valgrind's memory checker: no error of any kind (an
invalid read or write, a use of uninitialised bytes, memory released by
another family of calls than the one that gave it, a leak) in the canonical
layouts, floats, strings, wide fields and colors of every kind of rule, and
input that arrives a few bytes at a time.

    valgrind_check.py --bin DIR --valgrind PATH
    valgrind_check.py --skip REASON        # prints the reason, exit status 77
"""
import argparse
import os
import subprocess
import sys
import tempfile

SKIP = 77

DATA = bytes(range(256)) + b"ABCDEFGHIJKLMNOP" * 4 + b"\0\0\0\0\0\0\xf0\x3f" * 8 + bytes(5)

LAYOUTS = [
    ["-Lalways", "-e", '1/1 "%02x_L[red:0x41,!green@3-9]"'],
    ["-C"],
    ["-c"],
    ["-b", "-d", "-o", "-x"],
    ["-e", '"%_ad " 2/8 "%e " "\\n"', "-e", '"%_ad " 4/4 "%g " "\\n"', "-e", '1/8 "%10.3f|" "\\n"'],
    ["-e", '"%_Ax\\n"', "-e", '1/16 "%s|" "\\n"', "-e", '"%9000.3000_ad\\n"'],
    ["-Lalways", "-C", "-e", '16/1 "%_p_L[blue@2-3,red:0x41,green:A@16-17,magenta@0-0]" "\\n"'],
    ["-Lalways", "-s", "3", "-n", "300", "-e", '"%07_ax_L[cyan@32-63] " 8/2 "%04x_L[red:0x4241] " "\\n"'],
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin")
    ap.add_argument("--valgrind")
    ap.add_argument("--skip")
    opts = ap.parse_args()
    if opts.skip:
        print(f"skipped: {opts.skip}")
        return SKIP
    binary = os.path.join(opts.bin, "quillet")
    # A valgrind older than the compiler's debug information gives up on the
    # whole program (valgrind 3.19 with clang 14's DWARF 5): nothing can be
    # checked then, which is not a fault of the program.
    probe = subprocess.run([opts.valgrind, "-q", binary, "--version"], capture_output=True, timeout=120)
    if b"unhandled dwarf2" in probe.stderr or b"cannot read debug info" in probe.stderr.lower():
        print("skipped: this valgrind cannot read the program's debug information")
        return SKIP
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "data")
        with open(data, "wb") as f:
            f.write(DATA)
        env = dict(os.environ, LC_ALL="C")
        for layout in LAYOUTS:
            cmd = [opts.valgrind, "-q", "--error-exitcode=99", "--leak-check=full", "--errors-for-leak-kinds=definite",
                   binary] + layout + [data]
            p = subprocess.run(cmd, env=env, capture_output=True, timeout=120)
            if p.returncode != 0 or p.stderr:
                failures += 1
                print(f"FAIL {' '.join(layout)}: status {p.returncode}")
                print(p.stderr.decode(errors="replace")[:4000])
        # Files of a few bytes each, read one after the other into the same
        # buffer: the compares of repeated blocks look past the end of every
        # read, not only the first. Zero bytes, so that the blocks past the
        # end compare equal as far as they are defined.
        pieces = []
        for i, piece in enumerate([bytes(40), bytes(7), bytes(33), bytes(16), bytes(90), bytes(21), b"B" * 3]):
            pieces.append(os.path.join(tmp, f"piece{i}"))
            with open(pieces[-1], "wb") as f:
                f.write(piece)
        cmd = [opts.valgrind, "-q", "--error-exitcode=99", binary, "-C"] + pieces
        p = subprocess.run(cmd, env=env, capture_output=True, timeout=120)
        if p.returncode != 0 or p.stderr:
            failures += 1
            print(f"FAIL -C over files of a few bytes: status {p.returncode}")
            print(p.stderr.decode(errors="replace")[:4000])
    print(f"{len(LAYOUTS) + 1 - failures} of {len(LAYOUTS) + 1} runs clean")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
