#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""On a terminal every block shows as soon as it is read, as on a
line-buffered standard output, not when the input ends: quillet's standard
output is a pseudo-terminal, its input a pipe that stays open, and each
line must arrive while the next block has not been written yet.

    terminal_flush.py --bin DIR [--emulator 'CMD ARGS']
"""
import argparse
import os
import select
import shlex
import subprocess
import sys
import time
import tty

WAIT = 10  # seconds a line may take to arrive before the test fails

# Two blocks of the canonical layout, each written on its own.
BLOCKS = [b"0123456789abcdef", b"ABCDEFGHIJKLMNOP"]
LINES = [
    b"00000000  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|\n",
    b"00000010  41 42 43 44 45 46 47 48  49 4a 4b 4c 4d 4e 4f 50  |ABCDEFGHIJKLMNOP|\n",
]
END = b"00000020\n"


def read_until(fd, want, seen):
    """Reads from fd until `seen` ends with `want`; False on a timeout."""
    deadline = time.monotonic() + WAIT
    while not seen.endswith(want):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return False
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # the terminal's other side closed
            return False
        if not chunk:
            return False
        seen.extend(chunk)
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--emulator", default="")
    opts = ap.parse_args()
    cmd = shlex.split(opts.emulator) + [os.path.join(opts.bin, "quillet"), "-C"]
    master, slave = os.openpty()
    tty.setraw(slave)  # the bytes as written, no line feed turned into CR LF
    env = dict(os.environ, LC_ALL="C", TERM="dumb")
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=slave, stderr=subprocess.PIPE, env=env)
    os.close(slave)
    seen = bytearray()
    failures = []
    try:
        for i, (block, line) in enumerate(zip(BLOCKS, LINES)):
            p.stdin.write(block)
            p.stdin.flush()
            if not read_until(master, line, seen):
                failures.append(f"block {i + 1} did not show while the input stayed open; shown: {bytes(seen)!r}")
                break
        p.stdin.close()
        if not failures and not read_until(master, END, seen):
            failures.append(f"the end offset did not show; shown: {bytes(seen)!r}")
        status = p.wait(timeout=WAIT)
        err = p.stderr.read()
        if status != 0 or err:
            failures.append(f"status {status}, stderr {err!r}")
        if not failures and bytes(seen) != b"".join(LINES) + END:
            failures.append(f"shown {bytes(seen)!r}")
    finally:
        if p.poll() is None:
            p.kill()
            p.wait()
        os.close(master)
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
