#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fault injection: quillet (a build without sanitizers) runs with the
preload library of tests/faults/ making chosen reads, writes, opens,
positionings and allocations fail or misbehave.

An interrupted or short call must lose and duplicate nothing: the output is
that of a clean run. A real failure must end with its message and status 1,
never as success; an allocation message names the size that was asked for.

    fault_injection.py --bin DIR --preload LIB
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

random.seed(9)
DATA = bytes(random.randrange(256) for _ in range(300_000))
SMALL = DATA[:1000]
# Repeated blocks, for squeezing.
REPEATS = b"A" * 64 + b"B" * 16 + b"A" * 48 + b"tail"

CANONICAL = ["-C"]
SEVEN = ["-e", '"%_ad " 7/1 "%02x" "\\n"']  # blocks of 7 bytes across reads and files

# What a clean run must show again when calls are interrupted or cut short.
# (title, args, files, stdin, faults)
SAME_AS_CLEAN = [
    ("first read interrupted", CANONICAL + ["a"], {"a": SMALL}, None, "read:1:eintr"),
    ("second read interrupted", SEVEN + ["a", "b"], {"a": SMALL, "b": SMALL[:33]}, None, "read:2:eintr"),
    ("one-byte reads", CANONICAL + ["a"], {"a": SMALL}, None, "read:1+:short"),
    ("one-byte reads, skip and length", ["-s", "3", "-n", "700"] + CANONICAL + ["a"], {"a": SMALL}, None,
     "read:1+:short"),
    ("one-byte reads across files", SEVEN + ["a", "b", "c"], {"a": SMALL[:10], "b": SMALL[:1], "c": SMALL[:40]},
     None, "read:1+:short"),
    ("one-byte reads from a pipe", ["-x"], {}, SMALL, "read:1+:short"),
    ("a skip dropped from a pipe in short and interrupted reads", ["-s", "300"] + CANONICAL, {}, SMALL,
     "read:2:eintr,read:1+:short"),
    ("one-byte reads of repeated blocks", CANONICAL + ["a"], {"a": REPEATS}, None, "read:1+:short"),
    ("one-byte reads, a length across files", ["-n", "15"] + SEVEN + ["a", "b"], {"a": SMALL[:9], "b": SMALL},
     None, "read:1+:short"),
    ("first write interrupted", CANONICAL + ["a"], {"a": DATA}, None, "write:1:eintr"),
    ("a later write interrupted", CANONICAL + ["a"], {"a": DATA}, None, "write:3:eintr"),
    ("short writes", CANONICAL + ["a"], {"a": DATA}, None, "write:1+:short"),
    ("short writes of one small output", ["-b", "a"], {"a": SMALL[:100]}, None, "write:1+:short"),
    ("interrupted and short calls together", SEVEN + ["a"], {"a": DATA[:50_000]}, None,
     "read:2:eintr,read:1+:short,write:2:eintr,write:1+:short"),
]

OOM = ": Cannot allocate memory\n"

# Fields far wider than the output buffer are streamed: with every large
# request failing they still print whole, as in a clean run.
# (title, args, files, stdin, faults)
WIDE_FIELDS = [
    ("one wide field", ["-e", '1/1 "%200000x"', "a"], {"a": SMALL}, None, "alloc:1+:enomem:100000"),
    ("a wide end line, after the data was shown", ["-e", '"%300000_Ad"', "-e", '1/1 "%02x\\n"', "a"],
     {"a": SMALL[:20]}, None, "alloc:1+:enomem:100000"),
    ("a long precision", ["-e", '1/8 "%.300000f\\n"', "a"], {"a": SMALL[:64]}, None, "alloc:1+:enomem:100000"),
]

# Real failures. expect: (stdout as the clean run of these args and files, or
# None when what reached the output does not matter; stderr, where {N} is
# the size the failed allocation asked for; status).
# (title, args, files, stdin, faults, (clean_args, clean_files) or None, stderr, status)
FAILURES = [
    ("a read error in the middle of a file", CANONICAL + ["a"], {"a": DATA}, None, "read:11:eio,read:1+:short",
     (CANONICAL + ["a"], {"a": DATA[:10]}), "quillet: a: Input/output error\n", 1),
    ("a read error, then the next file", SEVEN + ["a", "b"], {"a": SMALL, "b": SMALL[:20]}, None,
     "read:6:eio,read:1+:short", (SEVEN + ["a"], {"a": SMALL[:5] + SMALL[:20]}), "quillet: a: Input/output error\n", 1),
    ("standard input not ready (EAGAIN)", ["-x"], {}, SMALL, "read:6:eagain,read:1+:short",
     (["-x", "a"], {"a": SMALL[:5]}), "quillet: stdin: Resource temporarily unavailable\n", 1),
    ("a file that cannot be opened", SEVEN + ["a", "b"], {"a": SMALL, "b": SMALL[:20]}, None, "open:1:eio",
     (SEVEN + ["b"], {"b": SMALL[:20]}), "quillet: a: Input/output error\n", 1),
    ("the only file cannot be opened", SEVEN + ["a"], {"a": SMALL}, None, "open:1:eio",
     (SEVEN + ["a"], {"a": b""}), "quillet: a: Input/output error\nquillet: all input file arguments failed\n", 1),
    ("the skip cannot be positioned", ["-s", "5"] + CANONICAL + ["a"], {"a": SMALL}, None, "lseek:1:eio",
     None, "quillet: a: Input/output error\n", 1),
    ("a read error while a pipe's skip is dropped", ["-s", "500"] + CANONICAL, {}, SMALL, "read:1:eio",
     (CANONICAL + ["a"], {"a": b""}), "quillet: stdin: Input/output error\n", 1),
    ("the output device is full at the end", CANONICAL + ["a"], {"a": SMALL}, None, "write:1:enospc",
     None, "quillet: write error: No space left on device\n", 1),
    ("the output fails with EIO at the end", CANONICAL + ["a"], {"a": SMALL}, None, "write:1:eio",
     None, "quillet: write error: Input/output error\n", 1),
    ("the output is not ready (EAGAIN)", CANONICAL + ["a"], {"a": SMALL}, None, "write:1:eagain",
     None, "quillet: write error: Resource temporarily unavailable\n", 1),
    ("the output device fills during the run", CANONICAL + ["a"], {"a": DATA}, None, "write:2:enospc",
     None, "quillet: write error\n", 1),
    ("the block buffer, read ahead and with slack past the block", ["-e", '100000/1 "%02x"', "a"], {"a": SMALL},
     None, "alloc:1:enomem:100000", None, "quillet: cannot allocate {N} bytes" + OOM, 1),
    ("the buffer of the block shown before", ["-e", '100000/1 "%02x"', "a"], {"a": SMALL}, None,
     "alloc:2:enomem:100000", None, "quillet: cannot allocate 100000 bytes" + OOM, 1),
]


def run(binary, args, files, stdin, faults, tmp, log):
    for name, content in files.items():
        with open(os.path.join(tmp, name), "wb") as f:
            f.write(content)
    env = {k: v for k, v in os.environ.items() if k not in ("QUILLET_FAULTS", "QUILLET_FAULTS_LOG")}
    env["LC_ALL"] = "C"
    if faults:
        env.update(LD_PRELOAD=PRELOAD, QUILLET_FAULTS=faults, QUILLET_FAULTS_LOG=log)
    p = subprocess.run([binary] + args, cwd=tmp, env=env, capture_output=True, timeout=20,
                       input=stdin if stdin is not None else b"")
    for name in files:
        os.unlink(os.path.join(tmp, name))
    return p


def shorten(value):
    return value[:300] if isinstance(value, (bytes, str)) else value


# The size of the last allocation that failed: the one that ended the run.
def failed_size(log):
    size = "?"
    try:
        with open(log) as f:
            for line in f:
                call, asked, _ = line.split()
                if call == "alloc":
                    size = asked
    except FileNotFoundError:
        pass
    return size


def main():
    global PRELOAD
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--preload", required=True)
    opts = ap.parse_args()
    binary = os.path.abspath(os.path.join(opts.bin, "quillet"))
    PRELOAD = os.path.abspath(opts.preload)
    failures = 0

    def check(title, what, want, got):
        nonlocal failures
        if want != got:
            failures += 1
            print(f"FAIL {title}: {what}\n  want: {shorten(want)!r}\n  got:  {shorten(got)!r}")

    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "faults.log")
        for title, args, files, stdin, faults in SAME_AS_CLEAN:
            clean = run(binary, args, files, stdin, None, tmp, log)
            got = run(binary, args, files, stdin, faults, tmp, log)
            if not os.path.exists(log):
                check(title, "a fault applied", "yes", "no")
            else:
                os.unlink(log)
            check(title, "stdout", clean.stdout, got.stdout)
            check(title, "stderr", clean.stderr, got.stderr)
            check(title, "status", clean.returncode, got.returncode)
        for title, args, files, stdin, faults in WIDE_FIELDS:
            clean = run(binary, args, files, stdin, None, tmp, log)
            got = run(binary, args, files, stdin, faults, tmp, log)
            check(title, "stdout", clean.stdout, got.stdout)
            check(title, "stderr", b"", got.stderr)
            check(title, "status", 0, got.returncode)
            if os.path.exists(log):
                os.unlink(log)
        for title, args, files, stdin, faults, clean_run, stderr, status in FAILURES:
            got = run(binary, args, files, stdin, faults, tmp, log)
            check(title, "stderr", stderr.replace("{N}", failed_size(log)), got.stderr.decode(errors="replace"))
            check(title, "status", status, got.returncode)
            if clean_run is not None:
                clean = run(binary, clean_run[0], clean_run[1], None, None, tmp, log)
                check(title, "stdout", clean.stdout, got.stdout)
            if os.path.exists(log):
                os.unlink(log)
    total = len(SAME_AS_CLEAN) + len(WIDE_FIELDS) + len(FAILURES)
    print(f"{total - failures} passed, {failures} failed" if failures else f"{total} passed, 0 failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
