#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The first entry of CHANGELOG is the release the build makes: its version,
and its date (weekday included, which Debian's tools check) the release date.

    tests/changelog_current.py CHANGELOG VERSION YYYY-MM-DD
"""
import datetime
import email.utils
import re
import sys


def main():
    path, version, day = sys.argv[1:4]
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    problems = []
    head = re.match(r"quillet \(([^)]+)\) \S+; urgency=\w+$", lines[0])
    if not head:
        problems.append(f"first line is no entry heading: {lines[0]!r}")
    elif head.group(1) != version:
        problems.append(f"first entry is version {head.group(1)}, the build makes {version}")
    trailer = next((l for l in lines if l.startswith(" -- ")), None)
    sig = trailer and re.match(r" -- .+ <[^<>@\s]+@[^<>@\s]+>  (.+)$", trailer)
    if not sig:
        problems.append(f"first entry has no trailer ' -- Name <address>  DATE': {trailer!r}")
    else:
        stamp = email.utils.parsedate_to_datetime(sig.group(1))
        want = datetime.date.fromisoformat(day)
        if stamp.date() != want:
            problems.append(f"first entry is dated {stamp.date()}, the release date is {want}")
        if not sig.group(1).startswith(want.strftime("%a, ")):
            problems.append(f"the weekday of {sig.group(1)!r} is wrong")
    for p in problems:
        print(f"FAIL: {path}: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
