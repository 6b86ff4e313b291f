#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Random layouts that can be read back, on random inputs: the dump of a
file read back with -r gives the file again, and a dump whose lossless
columns were edited gives exactly the edit.

    python3 tests/reverse_roundtrip.py --bin BUILD_DIR [--seed N] [--rounds N]
        [--emulator 'qemu-ARCH -L /usr/TRIPLET'] [--byte-order little|big]

Layouts: one to four format strings; the first shows every byte of the
block through integer units of one size (every conversion, flags, width and
precision) or character units, the others more views of the block, lossless
or not; an offset column or none, an end-of-data line or none. Squeezing
where the layout has an offset column; otherwise -v. --endian little or
big is given both ways; or only to -r, with the units' bytes swapped and
dumped in the machine's order, which is what the dump in the other order
shows.
"""

import argparse
import os
import random
import shlex
import subprocess
import sys
import tempfile

SEPARATORS = (",", ";", "|", "/", ":")
OFFSETS = ('"%08.8_ax: "', '"%_ad "', '"%07.7_ao  "', '"%#_ax|"', '"%_ao "')
ENDS = ('"%08.8_Ax\\n"', '"%_Ad\\n"', '"%#_Ao\\n"')


def integer_unit(rng, size, sep, empty_zero=True):
    letter = rng.choice("diouxX")
    flags = "".join(rng.sample("#-+0", rng.randrange(0, 3)))
    # A blank ends a unit only where its texts hold none.
    width = "" if sep == " " else rng.choice(("", "", str(rng.randrange(1, 24))))
    # A precision of 0 prints nothing for 0, as padding does: only an end
    # offset tells them apart at the end.
    prec = rng.choice(("", "", "." + str(rng.randrange(0 if empty_zero else 1, 6))))
    return '%d/%d "%%%s%s%s%s%s"' % (0, size, flags, width, prec, letter, sep)


class Layout:
    def __init__(self, rng, endian_ok):
        self.size = rng.choice((1, 1, 2, 4, 8))
        count = rng.choice((1, 2, 3, 4, 8, 16)) if self.size == 1 else rng.choice((1, 2, 3, 4))
        self.block = count * self.size
        self.offset = rng.random() < 0.6
        self.end = rng.random() < 0.6
        self.chars = False
        self.units = [(o, self.size) for o in range(0, self.block, self.size)]
        strings = []
        first = []
        if self.offset:
            first.append(rng.choice(OFFSETS))
        if self.size == 1 and rng.random() < 0.25:
            self.chars = True
            first.append('%d/1 "%s"' % (count, rng.choice(("%3_c ", "%c", "%4_c|"))))
        else:
            sep = rng.choice(SEPARATORS + (" ",))
            first.append(integer_unit(rng, self.size, sep, self.end).replace("0/", "%d/" % count, 1))
        first.append('"\\n"')
        strings.append(" ".join(first))
        self.lossy_strings = []
        for _ in range(rng.randrange(0, 4)):
            kind = rng.randrange(3)
            if kind == 0:
                strings.append('"  |" %d/1 "%%_p" "|\\n"' % self.block)
                self.lossy_strings.append(len(strings) - 1)
            elif kind == 1 and self.block % 4 == 0:
                strings.append('%d/4 "%%14.6e " "\\n"' % (self.block // 4))
                self.lossy_strings.append(len(strings) - 1)
            else:
                # Another lossless view of the first bytes of the block.
                size = rng.choice([s for s in (1, 2, 4, 8) if s <= self.block and self.block % s == 0])
                if endian_ok and size != self.size and self.size != 1:
                    size = self.size
                n = rng.randrange(1, self.block // size + 1)
                strings.append(integer_unit(rng, size, rng.choice(SEPARATORS), self.end).replace("0/", "%d/" % n, 1)
                               + ' "\\n"')
                self.units += [(o * size, size) for o in range(n)]
                if size != self.size:
                    self.mixed = True
        if self.end:
            at = rng.randrange(len(strings) + 1)
            strings.insert(at, rng.choice(ENDS))
            self.lossy_strings = [i + (i >= at) for i in self.lossy_strings]
        self.strings = strings

    def args(self):
        out = []
        for s in self.strings:
            out += ["-e", s]
        return out


def make_input(rng, layout):
    bs = layout.block
    pool = [bytes(rng.randrange(256) for _ in range(bs)) for _ in range(2)] + [bytes(bs)]
    data = bytearray()
    for _ in range(rng.randrange(0, 7)):
        data += rng.choice(pool) * rng.choice((1, 1, 2, 3))
    tail = rng.randrange(0, bs) if rng.random() < 0.6 else 0
    data += bytes(rng.randrange(256) for _ in range(tail))
    return bytes(data)


def zero_fill(layout, data):
    """What -r gives without an end-of-data line: the data up to the end of
    the last unit shown."""
    if layout.end:
        return data
    rest = len(data) % layout.block
    if rest == 0:
        return data
    end = max(o + c for o, c in layout.units if o < rest)
    return data + bytes(max(end, rest) - rest)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--rounds", type=int, default=150)
    ap.add_argument("--emulator")
    ap.add_argument("--byte-order", choices=("little", "big"), default=sys.byteorder)
    opts = ap.parse_args()
    exe = os.path.join(os.path.abspath(opts.bin), "quillet")
    command = (shlex.split(opts.emulator) if opts.emulator else []) + [exe]
    env = dict(os.environ, LC_ALL="C")
    rng = random.Random(opts.seed)
    failures = 0

    def run(args, data):
        return subprocess.run(command + args, input=data, capture_output=True, env=env, timeout=20)

    def run_file(args, data):
        # A file, as the skip needs an input it can position.
        with tempfile.NamedTemporaryFile() as f:
            f.write(data)
            f.flush()
            return subprocess.run(command + args + [f.name], capture_output=True, env=env, timeout=20)

    def report(what, layout_args, data, got, expected):
        nonlocal failures
        failures += 1
        print("FAIL (%s, seed %d): quillet %s" % (what, opts.seed, shlex.join(layout_args)))
        print("  input    %s" % data.hex())
        print("  expected %s" % expected.hex())
        print("  got      %s (status %d) %s" % (got.stdout.hex(), got.returncode, got.stderr.decode(errors="replace")))

    for _ in range(opts.rounds):
        # --endian given both ways, or only to -r on the dump of the units'
        # bytes swapped (which shows what the dump in the other order shows).
        mode = rng.choice(("host", "host", "direct", "direct", "swapped"))
        layout = Layout(rng, mode == "swapped")
        endian = mode == "swapped" and not (getattr(layout, "mixed", False) or layout.chars or layout.size == 1)
        args = layout.args()
        if mode == "direct":
            args = ["--endian", rng.choice(("little", "big", "BIG"))] + args
        # A run at the end comes back only when an end-of-data offset says
        # how far it goes.
        squeeze = layout.offset and layout.end and rng.random() < 0.7
        if not squeeze:
            args = ["-v"] + args
        data = make_input(rng, layout)
        if layout.chars and not layout.end and data and data[-1] == 0x20:
            data = data[:-1] + b"!"
        shown = data
        rev_args = list(args)
        if endian:
            # The dump in the other order, as the machine's order shows it.
            data = data[:len(data) - len(data) % layout.size]
            shown = b"".join(data[i:i + layout.size][::-1] for i in range(0, len(data), layout.size))
            rev_args = ["--endian", "big" if opts.byte_order == "little" else "little"] + rev_args
        dump = run(args, shown)
        if dump.returncode != 0:
            report("forward", args, shown, dump, b"")
            continue
        back = run(["-r"] + rev_args, dump.stdout)
        expected = zero_fill(layout, data)
        if back.stdout != expected or back.returncode != 0:
            report("round trip", ["-r"] + rev_args, data, back, expected)
            print("  dump:\n" + dump.stdout.decode(errors="replace"))
            continue

        # Skip and length, where the end line tells where the data ends.
        if layout.end and len(data) > 2 and not endian:
            s = rng.randrange(len(data))
            n = rng.randrange(1, len(data) - s + 1)
            part = run_file(["-s", str(s), "-n", str(n)] + args, data)
            back = run(["-r", "-s", str(s)] + args, part.stdout)
            if back.stdout != data[s:s + n] or back.returncode != 0:
                report("skip %d length %d" % (s, n), args, data, back, data[s:s + n])

        # An edit of one byte in the lossless column; the lossy columns are
        # left as they were.
        if data and not squeeze and not endian and len(layout.strings) - layout.end == 1 + len(layout.lossy_strings):
            k = rng.randrange(len(data))
            edited = bytearray(data)
            edited[k] = (edited[k] + rng.randrange(1, 256)) % 256
            edited = bytes(edited)
            if layout.chars and not layout.end and edited[-1] == 0x20:
                continue
            # A line feed shown as itself would split the lines spliced below.
            if layout.chars and (0x0A in data or 0x0A in edited):
                continue
            new = run(args, edited).stdout.split(b"\n")
            old = dump.stdout.split(b"\n")
            order = [i for i, s in enumerate(layout.strings) if s not in ENDS]
            per_block = len(order)
            block_lines = per_block * -(-len(data) // layout.block)
            mixed = [old[i] if i < block_lines and order[i % per_block] in layout.lossy_strings else new[i]
                     for i in range(len(new))]
            back = run(["-r"] + args, b"\n".join(mixed))
            if back.stdout != zero_fill(layout, edited) or back.returncode != 0:
                report("edit of byte %d" % k, args, edited, back, zero_fill(layout, edited))
    failures += check_into(command, env)
    return 1 if failures else 0


def check_into(command, env):
    """--into: bytes land at their offsets, bytes not shown stay, a missing
    file is made, and a dump that does not fit changes nothing."""
    failures = 0
    layout = ["-e", '"%08.8_ax: " 16/1 "%02x " "\n"']
    original = bytes(range(48))
    cases = [
        # (what, dump text, extra arguments, expected file, status)
        ("one byte patched", b"00000010: ff\n", layout, original[:16] + b"\xff" + original[17:], 0),
        ("whole blocks left out, the file extended",
         b"00000000: " + b"61 " * 15 + b"62\n00000040: 63\n", layout, b"a" * 15 + b"b" + original[16:] + bytes(16) + b"c",
         0),
        ("a bad dump from a pipe changes nothing", b"00000000: 61 62\n00000010: 6g\n", layout, original, 1),
        ("without offsets, bytes go to -s and on", b"41 42 43\n", ["-s", "5", "-e", '16/1 "%02x " "\n"'],
         original[:5] + b"ABC" + original[8:], 0),
    ]
    for what, text, args, expected, status in cases:
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, "target")
            with open(target, "wb") as f:
                f.write(original)
            run = subprocess.run(command + ["-r"] + args + ["--into", target], input=text, capture_output=True,
                                 env=env, timeout=20)
            with open(target, "rb") as f:
                got = f.read()
            if got != expected or run.returncode != status or os.listdir(tmp) != ["target"]:
                failures += 1
                print("FAIL (--into: %s): status %d %s" % (what, run.returncode, run.stderr.decode(errors="replace")))
                print("  expected %s\n  got      %s" % (expected.hex(), got.hex()))
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, "new")
        run = subprocess.run(command + ["-r", "-C", "--into", target], input=b"00000000  41  |A|\n00000001\n",
                             capture_output=True, env=env, timeout=20)
        if run.returncode != 0 or not os.path.exists(target) or open(target, "rb").read() != b"A":
            failures += 1
            print("FAIL (--into a missing file): status %d %s" % (run.returncode, run.stderr.decode(errors="replace")))
    return failures


if __name__ == "__main__":
    sys.exit(main())
