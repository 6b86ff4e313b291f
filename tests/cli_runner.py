#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end runner for quillet case files (format: tests/cli/README.md).

    python3 tests/cli_runner.py --bin BUILD_DIR [--only TEXT] [--keep]
        [--emulator 'qemu-ARCH -L /usr/TRIPLET'] [--byte-order little|big] CASEFILE...

Runs every case of every file, prints each failing case with a diff of what
was expected against what arrived, and exits with 1 when any case failed.
Standard library only.
"""

import argparse
import difflib
import errno
import os
import pty
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

CASE_TIMEOUT = 10.0

STDIN_MODES = ("input", "file", "null", "closed")
STDOUT_MODES = ("pipe", "terminal", "full", "closed", "broken")

# Directives whose value may be a content block (or an inline value).
BLOCK_KEYS = ("input", "stdout", "stderr", "fifo-input")
BYTE_ORDERS = ("little", "big")


class CaseFileError(Exception):
    pass


# ---------------------------------------------------------------- parsing

def unescape(text, lineno):
    """Case-file escapes -> bytes. Returns (bytes, no_line_feed)."""
    out = bytearray()
    i = 0
    no_lf = False
    raw = text.encode("utf-8", "surrogateescape")
    n = len(raw)
    while i < n:
        c = raw[i]
        if c != 0x5C:  # backslash
            out.append(c)
            i += 1
            continue
        if i + 1 >= n:
            raise CaseFileError(f"line {lineno}: lone backslash at end of line (write \\\\)")
        e = chr(raw[i + 1])
        simple = {"\\": 0x5C, "n": 0x0A, "t": 0x09, "r": 0x0D, "e": 0x1B, "0": 0x00}
        if e in simple:
            out.append(simple[e])
            i += 2
        elif e == "x":
            hh = raw[i + 2:i + 4].decode("ascii", "replace")
            if not re.fullmatch(r"[0-9A-Fa-f]{2}", hh):
                raise CaseFileError(f"line {lineno}: \\x needs two hex digits")
            out.append(int(hh, 16))
            i += 4
        elif e == "c":
            if i + 2 != n:
                raise CaseFileError(f"line {lineno}: \\c is allowed only at the end of a line")
            no_lf = True
            i += 2
        else:
            raise CaseFileError(f"line {lineno}: unknown escape \\{e} (write \\\\ for a backslash)")
    return bytes(out), no_lf


def parse_hex(words, lineno):
    try:
        return bytes(int(w, 16) for w in words)
    except ValueError:
        raise CaseFileError(f"line {lineno}: bad hex byte in {' '.join(words)!r}") from None


def inline_bytes(value, lineno):
    """An inline value: 'hex HH ...', 'repeat N HH ...' or escaped text."""
    words = value.split()
    if words and words[0] == "hex":
        return parse_hex(words[1:], lineno)
    if words and words[0] == "repeat":
        if len(words) < 3 or not words[1].isdigit():
            raise CaseFileError(f"line {lineno}: repeat needs a count and hex bytes")
        return parse_hex(words[2:], lineno) * int(words[1])
    return unescape(value, lineno)[0]


class Case:
    def __init__(self, title, lineno):
        self.title = title
        self.lineno = lineno
        self.argv = []
        self.argv0 = "quillet"
        self.env = []          # ("set", name, value) / ("unset", name)
        self.stdin = ("input", None)
        self.stdout_mode = "pipe"
        self.sigpipe_ignore = False
        self.setup = []        # filesystem actions in order
        self.input = b""
        self.fifo_input = b""
        self.expect_stdout = b""
        self.expect_stderr = b""
        self.stdout_by_order = {}  # byte order -> expected stdout
        self.status = 0


def parse_case_file(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    cases = []
    case = None
    i = 0

    def block(start):
        """Content block lines from index start; returns (bytes, next index)."""
        out = bytearray()
        j = start
        while j < len(lines) and lines[j].startswith("|"):
            data, no_lf = unescape(lines[j][1:], j + 1)
            out += data
            if not no_lf:
                out += b"\n"
            j += 1
        return bytes(out), j

    while i < len(lines):
        line = lines[i]
        lineno = i + 1
        i += 1
        stripped = line.strip()
        if not stripped or line.startswith("#"):
            continue
        if line.startswith("==="):
            case = Case(line[3:].strip(), lineno)
            case.earlier = {c.title: c for c in cases}
            cases.append(case)
            continue
        if line.startswith("|"):
            raise CaseFileError(f"{path}:{lineno}: content line without a directive before it")
        if case is None:
            raise CaseFileError(f"{path}:{lineno}: directive before the first '=== title'")
        try:
            i = parse_directive(case, line, lineno, i, block)
        except CaseFileError as e:
            raise CaseFileError(f"{path}:{e}") from None
    for c in cases:
        if c.stdout_by_order and len(c.stdout_by_order) != len(BYTE_ORDERS):
            raise CaseFileError(f"{path}:{c.lineno}: a case with 'stdout little-endian' needs "
                                "'stdout big-endian' too, and the other way round")
    return cases


def parse_directive(case, line, lineno, i, block):
    """Applies one directive to case; returns the index of the next line."""
    first = line.split(None, 1)[0]
    rest = line[len(first):].strip()

    # Directives without a colon.
    if first == "mkdir":
        case.setup.append(("mkdir", rest))
        return i
    if first == "fifo":
        case.setup.append(("fifo", rest))
        return i
    if first == "chmod":
        parts = rest.split(None, 1)
        if len(parts) != 2 or not re.fullmatch(r"[0-7]{3,4}", parts[0]):
            raise CaseFileError(f"{lineno}: chmod needs an octal MODE and a NAME")
        case.setup.append(("chmod", int(parts[0], 8), parts[1]))
        return i
    if first in ("file", "sparse"):
        name, colon, value = rest.partition(":")
        if not colon or not name.strip():
            raise CaseFileError(f"{lineno}: expected '{first} NAME: ...'")
        name = name.strip()
        value = value.strip()
        if first == "sparse":
            case.setup.append(("sparse", name, parse_size(value, lineno)))
            return i
        if value:
            case.setup.append(("file", name, inline_bytes(value, lineno)))
            return i
        data, i = block(i)
        case.setup.append(("file", name, data))
        return i

    key, colon, value = line.partition(":")
    key = key.strip()
    value = value.strip()
    if not colon:
        raise CaseFileError(f"{lineno}: not a directive: {line!r}")

    if key == "args":
        try:
            case.argv += shlex.split(value)
        except ValueError as e:
            raise CaseFileError(f"{lineno}: args: {e}") from None
    elif key == "arg":
        case.argv.append(unescape(value, lineno)[0].decode("utf-8", "surrogateescape"))
    elif key == "argv0":
        if not value:
            raise CaseFileError(f"{lineno}: argv0 needs a name")
        case.argv0 = value
    elif key == "env":
        name, eq, val = value.partition("=")
        if not eq or not name:
            raise CaseFileError(f"{lineno}: env needs NAME=VALUE")
        case.env.append(("set", name, val))
    elif key == "unset":
        case.env.append(("unset", value))
    elif key == "sigpipe":
        if value != "ignore":
            raise CaseFileError(f"{lineno}: sigpipe: only 'ignore' is known")
        case.sigpipe_ignore = True
    elif key in ("stdout-from", "stderr-from"):
        other = case.earlier.get(value)
        if other is None:
            raise CaseFileError(f"{lineno}: {key}: no earlier case titled {value!r}")
        attr = "expect_" + key[:6]
        setattr(case, attr, getattr(other, attr))
    elif key == "status":
        if not re.fullmatch(r"\d+", value):
            raise CaseFileError(f"{lineno}: status needs a number")
        case.status = int(value)
    elif key == "stdin":
        words = value.split(None, 1)
        if not words or words[0] not in STDIN_MODES:
            raise CaseFileError(f"{lineno}: stdin: one of {', '.join(STDIN_MODES)}")
        if words[0] == "file":
            if len(words) != 2:
                raise CaseFileError(f"{lineno}: stdin: file needs a NAME")
            case.stdin = ("file", words[1].strip())
        else:
            if len(words) != 1:
                raise CaseFileError(f"{lineno}: stdin: {words[0]} takes nothing after it")
            case.stdin = (words[0], None)
    elif key.startswith("stdout ") and key.endswith("-endian"):
        order = key[len("stdout "):-len("-endian")]
        if order not in BYTE_ORDERS:
            raise CaseFileError(f"{lineno}: expected 'stdout little-endian' or 'stdout big-endian'")
        if value:
            data = inline_bytes(value, lineno)
        else:
            data, i = block(i)
        case.stdout_by_order[order] = data
    elif key == "stdout" and value in STDOUT_MODES:
        case.stdout_mode = value
    elif key in BLOCK_KEYS:
        if value:
            data = inline_bytes(value, lineno)
        else:
            data, i = block(i)
        attr = {"input": "input", "stdout": "expect_stdout", "stderr": "expect_stderr",
                "fifo-input": "fifo_input"}[key]
        setattr(case, attr, data)
    else:
        raise CaseFileError(f"{lineno}: unknown directive {key!r}")
    return i


def parse_size(text, lineno):
    m = re.fullmatch(r"(\d+)([KMGT]?)", text)
    if not m:
        raise CaseFileError(f"{lineno}: sparse size like 100, 4K, 5G expected")
    return int(m.group(1)) * 1024 ** " KMGT".index(m.group(2) or " ")


# ---------------------------------------------------------------- running

class Result:
    def __init__(self):
        self.stdout = b""
        self.stderr = b""
        self.status = None
        self.timed_out = False
        self.pid = None
        self.error = None


def substitute(text, tmp):
    return text.replace("$TMP", tmp)


def make_env(case, tmp):
    env = dict(os.environ)
    env["LC_ALL"] = "C"
    env.pop("TERMINAL_COLORS_DEBUG", None)
    env.pop("XDG_CONFIG_HOME", None)
    env["HOME"] = os.path.join(tmp, "home")
    for item in case.env:
        if item[0] == "set":
            env[item[1]] = substitute(item[2], tmp)
        else:
            env.pop(item[1], None)
    return env


def set_up_files(case, tmp):
    os.mkdir(os.path.join(tmp, "home"))
    for action in case.setup:
        kind = action[0]
        path = os.path.join(tmp, action[-1] if kind in ("mkdir", "fifo", "chmod") else action[1])
        if kind != "chmod":
            os.makedirs(os.path.dirname(path), exist_ok=True)
        if kind == "mkdir":
            os.makedirs(path, exist_ok=True)
        elif kind == "fifo":
            os.mkfifo(path)
        elif kind == "chmod":
            os.chmod(path, action[1])
        elif kind == "file":
            with open(path, "wb") as f:
                f.write(action[2])
        elif kind == "sparse":
            with open(path, "wb") as f:
                f.truncate(action[2])


def reader_thread(fd, sink):
    def run():
        chunks = []
        while True:
            try:
                data = os.read(fd, 65536)
            except OSError as e:
                if e.errno == errno.EIO:  # pty: the other side is gone
                    break
                raise
            if not data:
                break
            chunks.append(data)
        os.close(fd)
        sink.append(b"".join(chunks))
    t = threading.Thread(target=run, daemon=True)
    return t


def writer_thread(fd, data):
    def run():
        try:
            view = memoryview(data)
            while view:
                n = os.write(fd, view)
                view = view[n:]
        except OSError:
            pass  # the program stopped reading: that is its business
        finally:
            os.close(fd)
    return threading.Thread(target=run, daemon=True)


def fifo_thread(path, data, done):
    """Opens the named pipe for writing once the program opens it for reading."""
    def run():
        fd = None
        while not done.is_set():
            try:
                fd = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
                break
            except OSError as e:
                if e.errno != errno.ENXIO:
                    return
                time.sleep(0.002)
        if fd is None:
            return
        os.set_blocking(fd, True)
        writer_thread(fd, data).run()
    return threading.Thread(target=run, daemon=True)


def run_case(case, bin_dir, emulator, tmp):
    res = Result()
    set_up_files(case, tmp)
    env = make_env(case, tmp)
    argv = [substitute(a, tmp) for a in case.argv]
    exe = os.path.join(bin_dir, "ql" if os.path.basename(case.argv0) == "ql" else "quillet")
    if not os.access(exe, os.X_OK):
        res.error = f"no program at {exe}"
        return res

    close_in_child = []
    parent_close = []     # child's ends, closed in the parent after the start
    threads = []
    out_sink, err_sink = [], []

    # Standard input.
    mode, name = case.stdin
    stdin_writer = None
    if mode == "input":
        r, w = os.pipe()
        child_in = r
        parent_close.append(r)
        stdin_writer = w
    elif mode == "file":
        child_in = os.open(os.path.join(tmp, name), os.O_RDONLY)
        parent_close.append(child_in)
    elif mode == "null":
        child_in = os.open(os.devnull, os.O_RDONLY)
        parent_close.append(child_in)
    else:  # closed
        child_in = os.open(os.devnull, os.O_RDONLY)
        parent_close.append(child_in)
        close_in_child.append(0)

    # Standard output.
    out_reader = None
    om = case.stdout_mode
    if om == "pipe":
        r, w = os.pipe()
        child_out = w
        parent_close.append(w)
        out_reader = r
    elif om == "terminal":
        master, slave = pty.openpty()
        tty.setraw(slave, termios.TCSANOW)
        child_out = slave
        parent_close.append(slave)
        out_reader = master
    elif om == "full":
        child_out = os.open("/dev/full", os.O_WRONLY)
        parent_close.append(child_out)
    elif om == "closed":
        child_out = os.open(os.devnull, os.O_WRONLY)
        parent_close.append(child_out)
        close_in_child.append(1)
    else:  # broken: nobody will ever read it
        r, w = os.pipe()
        os.close(r)
        child_out = w
        parent_close.append(w)

    err_r, err_w = os.pipe()
    parent_close.append(err_w)

    ignore_sigpipe = case.sigpipe_ignore or om == "broken"

    # Runs in the child between fork and exec; no thread of the runner is
    # alive at that moment (threads start after the fork).
    def child_setup():
        if ignore_sigpipe:
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        for fd in close_in_child:
            os.close(fd)

    try:
        if emulator:
            # qemu-user runs the program and gives it the argv[0] asked for.
            cmd, exe = emulator + ["-0", case.argv0, exe] + argv, shutil.which(emulator[0])
        else:
            cmd = [case.argv0] + argv
        proc = subprocess.Popen(cmd, executable=exe, cwd=tmp, env=env,
                                stdin=child_in, stdout=child_out, stderr=err_w,
                                preexec_fn=child_setup, close_fds=True)
    finally:
        for fd in parent_close:
            os.close(fd)
    res.pid = proc.pid

    done = threading.Event()
    if stdin_writer is not None:
        threads.append(writer_thread(stdin_writer, case.input))
    if out_reader is not None:
        threads.append(reader_thread(out_reader, out_sink))
    threads.append(reader_thread(err_r, err_sink))
    for action in case.setup:
        if action[0] == "fifo":
            threads.append(fifo_thread(os.path.join(tmp, action[1]), case.fifo_input, done))
    for t in threads:
        t.start()

    try:
        res.status = proc.wait(timeout=CASE_TIMEOUT)
    except subprocess.TimeoutExpired:
        res.timed_out = True
        proc.kill()
        res.status = proc.wait()
    done.set()
    deadline = time.monotonic() + 2.0
    for t in threads:
        t.join(max(0.0, deadline - time.monotonic()))
    res.stdout = out_sink[0] if out_sink else b""
    res.stderr = err_sink[0] if err_sink else b""
    return res


# ---------------------------------------------------------------- reporting

def render_lines(data):
    """Bytes as case-file content lines, so a diff reads like the case file."""
    if not data:
        return []
    lines = []
    parts = data.split(b"\n")
    ends_with_lf = parts[-1] == b""
    if ends_with_lf:
        parts.pop()
    for k, part in enumerate(parts):
        text = []
        for b in part:
            if b == 0x5C:
                text.append("\\\\")
            elif 0x20 <= b < 0x7F:
                text.append(chr(b))
            else:
                text.append({0x09: "\\t", 0x0D: "\\r", 0x1B: "\\e", 0x00: "\\0"}.get(b, f"\\x{b:02x}"))
        last = k == len(parts) - 1
        lines.append("|" + "".join(text) + ("\\c" if last and not ends_with_lf else ""))
    return lines


def describe_diff(what, expected, actual):
    out = [f"  {what} differs (expected {len(expected)} bytes, got {len(actual)} bytes):"]
    first = next((k for k in range(min(len(expected), len(actual)))
                  if expected[k] != actual[k]), min(len(expected), len(actual)))
    out.append(f"  first difference at byte {first}: expected {expected[first:first + 16]!r}, "
               f"got {actual[first:first + 16]!r}")
    diff = list(difflib.unified_diff(render_lines(expected), render_lines(actual),
                                     "expected", "actual", lineterm="", n=2))
    if len(diff) > 120:
        diff = diff[:120] + [f"... ({len(diff) - 120} more diff lines)"]
    out += ["    " + d for d in diff]
    return out


def check(case, res, byte_order, tmp):
    problems = []
    if res.error:
        return [f"  {res.error}"]
    if res.timed_out:
        problems.append(f"  did not finish within {CASE_TIMEOUT:.0f} seconds (killed)")

    def expected_text(data):
        return data.replace(b"{PID}", str(res.pid).encode()).replace(b"{TMP}", tmp.encode())

    if case.stdout_mode in ("pipe", "terminal"):
        exp = expected_text(case.stdout_by_order.get(byte_order, case.expect_stdout))
        if exp != res.stdout:
            problems += describe_diff("stdout", exp, res.stdout)
    exp = expected_text(case.expect_stderr)
    if exp != res.stderr:
        problems += describe_diff("stderr", exp, res.stderr)
    if res.status != case.status:
        got = (f"killed by signal {-res.status} ({signal.Signals(-res.status).name})"
               if res.status is not None and res.status < 0 else str(res.status))
        problems.append(f"  status: expected {case.status}, got {got}")
    return problems


def remove_tree(path):
    def unlock(func, p, _exc):
        try:
            os.chmod(os.path.dirname(p), 0o700)
            if os.path.isdir(p) and not os.path.islink(p):
                os.chmod(p, 0o700)
        except OSError:
            pass
        func(p)
    if sys.version_info >= (3, 12):
        shutil.rmtree(path, onexc=unlock)
    else:
        shutil.rmtree(path, onerror=unlock)


def main():
    ap = argparse.ArgumentParser(description="Run quillet end-to-end case files.")
    ap.add_argument("--bin", required=True, help="build directory holding quillet and ql")
    ap.add_argument("--only", help="run only the cases whose title contains this text")
    ap.add_argument("--keep", action="store_true", help="keep the temporary directories")
    ap.add_argument("--emulator", help="command that runs the program built for another machine")
    ap.add_argument("--byte-order", choices=BYTE_ORDERS, default=sys.byteorder,
                    help="byte order of the machine the program is built for")
    ap.add_argument("files", nargs="+")
    opts = ap.parse_args()
    bin_dir = os.path.abspath(opts.bin)
    emulator = shlex.split(opts.emulator) if opts.emulator else []

    failed = ran = 0
    for path in opts.files:
        try:
            cases = parse_case_file(path)
        except (CaseFileError, OSError) as e:
            print(f"ERROR in case file {e}", flush=True)
            failed += 1
            continue
        if not cases:
            print(f"ERROR: {path} holds no case", flush=True)
            failed += 1
        for case in cases:
            if opts.only and opts.only not in case.title:
                continue
            ran += 1
            tmp = tempfile.mkdtemp(prefix="quillet-case-")
            try:
                res = run_case(case, bin_dir, emulator, tmp)
                problems = check(case, res, opts.byte_order, tmp)
            except Exception as e:  # a broken case must not stop the others
                problems = [f"  runner error: {e!r}"]
            finally:
                if opts.keep:
                    print(f"kept {tmp} for '{case.title}'")
                else:
                    remove_tree(tmp)
            if problems:
                failed += 1
                where = f"{path}:{case.lineno}"
                cmd = " ".join(shlex.quote(w) for w in [case.argv0] + case.argv)
                print(f"FAIL: {case.title}  ({where})\n  command: {cmd}", flush=True)
                print("\n".join(problems), flush=True)
    if failed:
        print(f"{failed} of {ran} cases failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
