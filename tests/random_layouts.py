#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Random inputs through the canonical (-C) and the default layout, the
latter in the host's byte order and with --endian little and big, the
former also with a skip, which standard input, a pipe, drops; and through
colored layouts of small blocks.

    python3 tests/random_layouts.py --bin BUILD_DIR [--seed N]
        [--emulator 'qemu-ARCH -L /usr/TRIPLET'] [--byte-order little|big]

The expected text is built here from the layout rules (blocks of 16 bytes,
blank columns after the last real byte, "*" for a run of repeated complete
blocks, the final offset line), not taken from the program. Inputs have
fixed lengths around the block boundaries and a few random ones, with runs
of repeated 16-byte lines so that squeezing is exercised. The colored
layouts have blocks of 1 to 4 bytes and offset-range rules that start,
end or have no length on block edges or a byte beside them; a unit takes a
rule's color when the rule's bytes lie inside its own.
"""

import argparse
import os
import random
import shlex
import subprocess
import sys

BLOCK = 16


def blocks(data, skip=0):
    """Yields (offset, block bytes, real byte count) for each block that is
    shown after the skip, or (offset, None, 0) where the line "*" stands for
    a run."""
    state = "first"
    prev = None
    for off in range(skip, len(data), BLOCK):
        chunk = data[off:off + BLOCK]
        if len(chunk) < BLOCK:  # the partial last block is always shown
            yield off, chunk + bytes(BLOCK - len(chunk)), len(chunk)
            return
        if state != "first" and chunk == prev:
            if state == "watch":
                yield off, None, 0
            state = "run"
            continue
        state = "watch"
        prev = chunk
        yield off, chunk, BLOCK


def default_layout(data, byte_order):
    out = []
    for off, block, real in blocks(data):
        if block is None:
            out.append("*\n")
            continue
        fields = []
        for pos in range(0, BLOCK, 2):
            if pos >= real:
                fields.append("    ")
            else:
                fields.append("%04x" % int.from_bytes(block[pos:pos + 2], byte_order))
        out.append("%07x " % off + " ".join(fields) + "\n")
    if data:
        out.append("%07x\n" % len(data))
    return "".join(out).encode()


def canonical_layout(data, skip=0):
    out = []
    for off, block, real in blocks(data, skip):
        if block is None:
            out.append("*\n")
            continue
        hexes = ["%02x" % block[i] if i < real else "  " for i in range(BLOCK)]
        chars = "".join(chr(b) if 0x20 <= b < 0x7F else "." for b in block[:real])
        out.append("%08x  " % off + " ".join(hexes[:8]) + "  " + " ".join(hexes[8:])
                   + "  |" + chars + "|\n")
    if data:
        out.append("%08x\n" % len(data))
    return "".join(out).encode()


COLORS = {"red": "\x1b[31m", "green": "\x1b[32m", "blue": "\x1b[34m", "yellow": "\x1b[1;33m"}
RESET = "\x1b[0m"


def random_rules(rng, block, size):
    """(name, offset, range or None) for one bracket: offsets on block edges
    or beside them, ranges of length zero, of a unit, of blocks, or to an
    edge."""
    rules = []
    for _ in range(rng.randint(1, 3)):
        edge = block * rng.randrange(0, size // block + 2)
        offset = max(0, edge + rng.choice((0, 0, 0, -1, 1)))
        length = rng.choice((0, 0, 1, block, 2 * block, edge + block - offset, rng.randint(1, 9), None))
        if length == 0 and offset == 0:
            offset = 1  # its end would be -1
        rules.append((rng.choice(sorted(COLORS)), offset, length))
    return rules


def value_rules(rng, data):
    """(name, None, number) for up to 8 rules on the value of a byte, most
    of them on bytes the data holds."""
    numbers = [rng.choice(data) if data and rng.random() < 0.8 else rng.randrange(256)
               for _ in range(rng.choice((0, 1, 2, 3, 5, 8)))]
    return [(rng.choice(sorted(COLORS)), None, n) for n in numbers]


def bracket(rules):
    units = []
    for name, offset, length in rules:
        if offset is None:
            units.append(f"{name}:{length:#04x}")
        else:
            units.append(f"{name}@{offset}" + ("" if length is None else f"-{offset + length - 1}"))
    return "_L[" + ",".join(units) + "]"


def rule_color(rules, address, count, value=None):
    """The color of a unit of `count` bytes at `address` (holding `value`):
    the first rule with a piece that lies inside the unit, or whose number
    the value is. A rule longer than the unit is cut into pieces of the
    unit's size; an offset column's rule stays whole."""
    for name, offset, length in rules:
        if offset is None:
            if value == length:
                return COLORS[name]
            continue
        if length is None:
            length = count
        pieces = [(offset, length)] if length <= count or count == 0 else \
            [(offset + i, 1) for i in range(length)]
        if any(start >= address and start + n <= address + count for start, n in pieces):
            return COLORS[name]
    return None


def colored_layout(rng, data):
    """The arguments of a colored layout and what it prints for data:
    "OFFSET:" then " %02x" for each byte of a block, a line each."""
    block = rng.randint(1, 4)
    column, values = random_rules(rng, block, len(data)), random_rules(rng, block, len(data))
    # Rules on the bytes' values, before or after those on offsets; with
    # hexadecimal offsets the lines are the line renderers' to print.
    on_values = value_rules(rng, data)
    values = on_values + values if rng.random() < 0.5 else values + on_values
    offset_form, offset_text = rng.choice((("%_ad", str), ("%08.8_ax", lambda off: "%08x" % off)))
    fmt = f'"{offset_form}{bracket(column)}:" {block}/1 " %02x{bracket(values)}" "\\n"'
    out = []
    for off in range(0, len(data), block):
        line = []
        color = rule_color(column, off, 0)
        line.append(f"{color}{offset_text(off)}{RESET}" if color else offset_text(off))
        line.append(":")
        for a in range(off, off + block):
            text = " %02x" % data[a] if a < len(data) else "   "  # blanks past the end
            # The bytes past the end are compared as zeros.
            color = rule_color(values, a, 1, data[a] if a < len(data) else 0)
            line.append(f"{color}{text}{RESET}" if color else text)
        out.append("".join(line) + "\n")
    return ["-v", "-Lalways", "-e", fmt], "".join(out).encode(), data


def make_inputs(rng):
    def noise(n):
        return bytes(rng.randrange(256) for _ in range(n))

    def with_runs(n):
        # Lines drawn from a small pool, often repeated, so that runs of
        # equal blocks start, end and restart; then a random tail.
        pool = [noise(BLOCK), bytes(BLOCK), b"A" * BLOCK, noise(BLOCK)]
        data = bytearray()
        while len(data) + BLOCK <= n:
            line = rng.choice(pool)
            data += line * rng.choice((1, 1, 2, 3, 5))
        return bytes(data[:n - n % BLOCK]) + noise(n % BLOCK)

    inputs = [b"", noise(1), noise(15), noise(16), noise(17), noise(100),
              bytes(48), b"A" * 32 + b"A" * 5, bytes(range(256)) * 2]
    for n in (160, 255, 300, 512, 777):
        inputs.append(with_runs(n))
    for _ in range(4):
        inputs.append(with_runs(rng.randrange(1, 700)))
    return inputs


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--seed", type=int, default=20240611)
    ap.add_argument("--emulator", help="command that runs the program built for another machine")
    ap.add_argument("--byte-order", choices=("little", "big"), default=sys.byteorder)
    opts = ap.parse_args()
    exe = os.path.join(os.path.abspath(opts.bin), "quillet")
    command = (shlex.split(opts.emulator) if opts.emulator else []) + [exe]
    env = dict(os.environ, LC_ALL="C")
    rng = random.Random(opts.seed)

    failures = 0
    for data in make_inputs(rng):
        # The offsets and the end line count the bytes dropped, however few
        # the pipe held.
        skip = rng.randrange(0, len(data) + 20)
        layouts = [([], default_layout(data, opts.byte_order), data), (["-C"], canonical_layout(data), data),
                   (["--endian", "little"], default_layout(data, "little"), data),
                   (["--endian", "big"], default_layout(data, "big"), data),
                   (["-s", str(skip), "-C"], canonical_layout(data, skip), data)]
        layouts += [colored_layout(rng, data[:rng.randint(0, 96)]) for _ in range(4)]
        for args, expect, data in layouts:
            run = subprocess.run(command + args, input=data, capture_output=True, env=env, timeout=10)
            if run.stdout != expect or run.stderr or run.returncode != 0:
                failures += 1
                print(f"FAIL: quillet {' '.join(args)} on {len(data)} bytes (seed {opts.seed})")
                print(f"  input: {data.hex()}")
                if run.returncode != 0 or run.stderr:
                    print(f"  status {run.returncode}, stderr {run.stderr!r}")
                exp_lines = expect.split(b"\n")
                got_lines = run.stdout.split(b"\n")
                for k in range(max(len(exp_lines), len(got_lines))):
                    e = exp_lines[k] if k < len(exp_lines) else None
                    g = got_lines[k] if k < len(got_lines) else None
                    if e != g:
                        print(f"  line {k + 1}: expected {e!r}\n  {' ' * len(str(k + 1))}       got {g!r}")
                        break
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
