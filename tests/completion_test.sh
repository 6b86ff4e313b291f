#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion, sourced into this shell: what it offers for a command
# line with the cursor at its end.
#   tests/completion_test.sh completions/quillet.bash
set -uo pipefail
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/fmt-a" "$work/fmt-b" "$work/other"
failures=0

# offers LINE EXPECTED...: completing at the end of LINE offers exactly EXPECTED.
offers() {
    local line=$1
    shift
    COMP_LINE=$line
    COMP_POINT=${#line}
    # The words as bash splits them with its default COMP_WORDBREAKS, where
    # "=" is a word of its own.
    read -ra COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *[[:space:]] || $line == *= ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quillet "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    want=$(printf '%s\n' "$@" | sort)
    if [[ $got != "$want" ]]; then
        printf 'FAIL: %q offers:\n%s\nexpected:\n%s\n' "$line" "$got" "$want" >&2
        failures=$((failures + 1))
    fi
}

complete -p quillet ql >/dev/null || { echo "FAIL: quillet and ql have no completion" >&2; exit 1; }

offers "quillet -" -b -c -C -d -o -x -e -f -L -n -s -v -h -V -r
offers "quillet --co" --color --color=
offers "quillet --ca" --canonical
offers "quillet --two-bytes-" --two-bytes-decimal --two-bytes-octal --two-bytes-hex
offers "quillet --format" --format --format-file
offers "quillet --color=" auto never always
offers "quillet --color=n" never
offers "ql -L" -Lauto -Lnever -Lalways
offers "quillet -La" -Lauto -Lalways
offers "quillet -f $work/fmt" "$work/fmt-a" "$work/fmt-b"
offers "quillet --format-file $work/o" "$work/other"
offers "quillet --format-file=$work/o" "$work/other"
offers "quillet -C $work/fmt-" "$work/fmt-a" "$work/fmt-b"
offers "quillet --re" --reverse
offers "quillet -r --into $work/o" "$work/other"
offers "quillet -r --into=$work/o" "$work/other"
offers "quillet -e "
offers "quillet -n "
offers "quillet --skip "
[[ $failures -eq 0 ]]
