#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program speaks German through its catalogue: help, version and usage
errors in a de_DE.UTF-8 locale, with the catalogue of the build tree; and
messages, values and size arguments under locale settings that mix German
with other locales. The locale is the one under --locpath, or else an
installed one; without either (or without the catalogue) the test is
skipped, with the reason.

    tests/german_messages.py --bin BUILD_DIR --catalogue MO_FILE [--locpath DIR]
"""
import argparse
import locale
import os
import shlex
import subprocess
import sys

HELP = """
Aufruf:
 ql [Optionen] <Datei>...

Dateiinhalte hexadezimal, dezimal, oktal oder als ASCII anzeigen.

Optionen:
 -b, --one-byte-octal      oktale Anzeige einzelner Bytes
 -c, --one-byte-char       Anzeige einzelner Bytes als Zeichen
 -C, --canonical           kanonische Anzeige: hexadezimal und ASCII
 -d, --two-bytes-decimal   dezimale Anzeige von Zwei-Byte-Werten
 -o, --two-bytes-octal     oktale Anzeige von Zwei-Byte-Werten
 -x, --two-bytes-hex       hexadezimale Anzeige von Zwei-Byte-Werten
 -L, --color[=<Modus>]     Farbangaben der Formate auswerten
                             Farben sind standardmäßig eingeschaltet
 -e, --format <Format>     Formatzeichenkette für die Anzeige der Daten
 -f, --format-file <Datei> Datei mit Formatzeichenketten
 -n, --length <Länge>      nur <Länge> Bytes der Eingabe auswerten
 -s, --skip <Versatz>      <Versatz> Bytes am Anfang überspringen
 -v, --no-squeezing        gleiche Zeilen einzeln ausgeben
 -r, --reverse             eine Ausgabe zurück in Bytes wandeln
     --into <Datei>        mit -r: an Ort und Stelle in die Datei schreiben
     --endian <Folge>      Bytefolge von 2-, 4- und 8-Byte-Einheiten: little oder big

 -h, --help                diese Hilfe anzeigen
 -V, --version             Version anzeigen

Argumente:
 Auf die Argumente <Länge> und <Versatz> können die Suffixe für
   GiB, TiB, PiB, EiB, ZiB und YiB folgen (das »iB« ist optional)

Weitere Informationen finden Sie in quillet(1).
"""

# (title, argv0, arguments, expected stdout (the version number left off),
# expected last line of stderr or None for an empty stderr, expected status)
CASES = [
    ("help", "ql", ["--help"], HELP, None, 0),
    ("version", "quillet", ["-V"], "quillet aus brindlebox ", None, 0),
    ("unknown option", "quillet", ["--bogus"], "", "»quillet --help« zeigt weitere Informationen.", 1),
    ("missing argument", "ql", ["-e"], "", "»ql --help« zeigt weitere Informationen.", 1),
    ("bad color mode", "quillet", ["-Lpurple"], "", "quillet: nicht unterstützter Farbmodus: 'purple'", 1),
    ("bad format", "quillet", ["-e", '"%_q"'], "", "quillet: ungültiges Umwandlungszeichen %_q", 1),
]


def installed_locale(name):
    try:
        locale.setlocale(locale.LC_ALL, name)
    except locale.Error:
        return False
    locale.setlocale(locale.LC_ALL, "C")
    return True


# The language of messages, the decimal point of values and of size
# arguments each follow their own category, whether the categories are set
# all alike or each its own way. (title, environment, arguments, standard
# input, expected stdout, expected last line of stderr or None, status)
DE = "de_DE.UTF-8"
# Bytes that read as the double 1.0 plus a little in either byte order.
ONE = bytes.fromhex("3ff000000000f03f")
LONG = bytes(2000)
LOCALE_CASES = [
    ("LANG alone: value", {"LANG": DE}, ["-e", '1/8 "%.3f\\n"'], ONE, "1,000\n", None, 0),
    ("LANG alone: size", {"LANG": DE}, ["-v", "-n", "1,5K", "-e", '1/1 "" "%_Ad\\n"'], LONG, "1536\n", None, 0),
    ("LANG alone: message", {"LANG": DE}, ["-Lpurple"], b"", "", "quillet: nicht unterstützter Farbmodus: 'purple'", 1),
    ("empty LC_ALL", {"LC_ALL": "", "LANG": DE}, ["-e", '1/8 "%e\\n"'], ONE, "1,000000e+00\n", None, 0),
    ("messages only", {"LANG": "C", "LC_CTYPE": DE, "LC_MESSAGES": DE}, ["-e", '1/8 "%.3f\\n"', "-Lpurple"],
     ONE, "", "quillet: nicht unterstützter Farbmodus: 'purple'", 1),
    ("messages only: value", {"LANG": "C", "LC_CTYPE": DE, "LC_MESSAGES": DE}, ["-e", '1/8 "%.3f\\n"'], ONE,
     "1.000\n", None, 0),
    ("numbers in C", {"LANG": DE, "LC_NUMERIC": "C"}, ["-n", "1,5K"], b"", "",
     "quillet: Länge konnte nicht ausgewertet werden: '1,5K': Das Argument ist ungültig", 1),
    ("numbers only", {"LANG": "C", "LC_NUMERIC": DE}, ["-v", "-n", "1,5K", "-e", '1/1 "" "%_Ad\\n"'], LONG,
     "1536\n", None, 0),
    ("numbers only: message", {"LANG": "C", "LC_NUMERIC": DE}, ["-Lpurple"], b"", "",
     "quillet: unsupported color mode: 'purple'", 1),
    ("an unused category apart", {"LANG": DE, "LC_TIME": "C"}, ["-e", '1/8 "%.3f\\n"', "-Lpurple"], ONE, "",
     "quillet: nicht unterstützter Farbmodus: 'purple'", 1),
    ("LC_ALL over the rest", {"LC_ALL": "C", "LANG": DE, "LC_MESSAGES": DE}, ["-e", '1/8 "%.3f\\n"'], ONE,
     "1.000\n", None, 0),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--catalogue", required=True, help="the German catalogue the program reads")
    ap.add_argument("--locpath", help="directory holding the de_DE.UTF-8 locale (default: the installed ones)")
    ap.add_argument("--emulator", help="command that runs the program built for another machine")
    args = ap.parse_args()
    skipped = None
    if not os.path.isfile(args.catalogue):
        skipped = f"no German catalogue {args.catalogue} (it is built with msgfmt, Debian: gettext)"
    elif args.locpath:
        if not os.path.isdir(os.path.join(args.locpath, "de_DE.UTF-8")):
            skipped = f"no de_DE.UTF-8 locale in {args.locpath}"
    elif not installed_locale("de_DE.UTF-8"):
        skipped = ("de_DE.UTF-8 is not installed, and the build tree could not make it "
                   "(it needs localedef and the locale sources, Debian: locales)")
    if skipped:
        print(f"skipped: {skipped}")
        return 77
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "LOCPATH")}
    env.update(LC_ALL="de_DE.UTF-8")
    if args.locpath:
        env.update(LOCPATH=args.locpath)
    failed = 0
    for title, argv0, argv, want_out, want_err, want_status in CASES:
        exe = os.path.join(args.bin, argv0)
        if args.emulator:
            # qemu-user runs the program and gives it the argv[0] asked for.
            cmd = shlex.split(args.emulator) + ["-0", argv0, exe, *argv]
            p = subprocess.run(cmd, env=env, capture_output=True, timeout=10)
        else:
            p = subprocess.run([argv0, *argv], executable=exe, env=env, capture_output=True, timeout=10)
        out, err = p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
        ok_out = out == want_out or (title == "version" and out.startswith(want_out) and out.count("\n") == 1)
        last = err.rstrip("\n").split("\n")[-1] if err else None
        if not ok_out or last != want_err or p.returncode != want_status:
            failed += 1
            print(f"FAIL {title}: status {p.returncode} (expected {want_status})\n"
                  f"--- stdout\n{out}--- expected\n{want_out}\n"
                  f"--- stderr\n{err}--- expected last line\n{want_err}\n", file=sys.stderr)
    base = {k: v for k, v in env.items() if k != "LC_ALL"}
    for title, extra, argv, stdin, want_out, want_err, want_status in LOCALE_CASES:
        exe = os.path.join(args.bin, "quillet")
        cmd = shlex.split(args.emulator) + ["-0", "quillet", exe, *argv] if args.emulator else ["quillet", *argv]
        p = subprocess.run(cmd, executable=None if args.emulator else exe, env={**base, **extra}, input=stdin,
                           capture_output=True, timeout=10)
        out, err = p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
        last = err.rstrip("\n").split("\n")[-1] if err else None
        if out != want_out or last != want_err or p.returncode != want_status:
            failed += 1
            print(f"FAIL {title} ({extra}): status {p.returncode} (expected {want_status})\n"
                  f"--- stdout\n{out}--- expected\n{want_out}\n"
                  f"--- stderr\n{err}--- expected last line\n{want_err}\n", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
