#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a shell's completion of quillet offers for a command line with the
# cursor at its end, through that shell's own completion system:
#   tests/completion_test.sh bash FILE     the bash completion, sourced into this shell
#   tests/completion_test.sh zsh DIR...    zsh after compinit, with DIR... ahead of its fpath
#   tests/completion_test.sh fish DIR...   fish, with DIR... ahead of its fish_complete_path
# The completion must be found there by the shell itself. A shell that is
# not installed makes the test skipped (status 77).
set -uo pipefail
shell=$1
shift
if ! command -v "$shell" >/dev/null; then
    echo "skipped: $shell is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" "$work/home"
touch "$work/files/fmt-a" "$work/files/fmt-b" "$work/files/other"
files=$work/files
failures=0

# complete_bash LINE: the words the bash completion offers, one a line.
complete_bash() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    # The words as bash splits them with its default COMP_WORDBREAKS, where
    # "=" is a word of its own.
    read -ra COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *[[:space:]] || $line == *= ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quillet "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    [[ ${#COMPREPLY[@]} -eq 0 ]] || printf '%s\n' "${COMPREPLY[@]}"
}

# complete_zsh LINE: an interactive zsh on a pseudo-terminal is given LINE
# and a Tab; every match the completion system adds is written to a file, as
# it would stand on the command line, and the shell ends after completing.
complete_zsh() {
    local out=$work/zsh.out
    rm -f "$out"
    HOME=$work/home timeout 20 zsh -f -c '
        out=$1 line=$2
        shift 2
        zmodload zsh/zpty || exit 1
        zpty z zsh -f -i
        zpty -w z "PS1=; fpath=(${(j: :)${(q)@}} \$fpath); autoload -Uz compinit; compinit -u -d ${(q)out}.dump"
        zpty -w z "out=${(q)out}"
        zpty -w z '\''compadd() {
            if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
            local -a hits; local -A o; local h
            builtin compadd -A hits "$@"
            zparseopts -E -A o P: p: s: S:
            for h in $hits; do print -r -- "$IPREFIX${o[-P]}${o[-p]}$h${o[-s]}" >>$out; done
            builtin compadd "$@"
        }'\''
        zpty -w z "comppostfuncs=(exit); bindkey \"^I\" complete-word"
        zpty -w -n z "$line"$'\''\t'\''
        while zpty -r z chunk; do :; done
    ' zsh "$out" "$1" "${dirs[@]}" >/dev/null 2>&1
    [[ -f $out ]] && cat "$out"
}

# complete_fish LINE: what fish's complete -C offers, without descriptions.
# fish loads the completion of a command only when there is such a command:
# functions stand in for the program.
complete_fish() {
    HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data fish -c '
        function quillet; end
        function ql; end
        set fish_complete_path $argv[2..] $fish_complete_path
        complete -C $argv[1]' "$1" "${dirs[@]}" | cut -f1
}

# offers LINE EXPECTED...: completing at the end of LINE offers exactly EXPECTED.
offers() {
    local line=$1
    shift
    local got want
    got=$("complete_$shell" "$line" | sort -u)
    want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
    if [[ $got != "$want" ]]; then
        printf 'FAIL (%s): %q offers:\n%s\nexpected:\n%s\n' "$shell" "$line" "$got" "$want" >&2
        failures=$((failures + 1))
    fi
}

short=(-b -c -C -d -o -x -e -f -L -n -s -v -r -h -V)
long=(--one-byte-octal --one-byte-char --canonical --two-bytes-decimal --two-bytes-octal --two-bytes-hex
    --format --format-file --color --length --skip --no-squeezing --help --version --reverse --into --endian)
case $shell in
bash)
    source "$1"
    complete -p quillet ql >/dev/null || { echo "FAIL: quillet and ql have no completion" >&2; exit 1; }
    offers "quillet -" "${short[@]}"
    offers "quillet --co" --color --color=
    offers "ql --co" --color --color=
    # Readline puts back only what follows the "=" it broke the word at.
    offers "quillet --color=" auto never always
    offers "quillet --color=n" never
    offers "ql -L" -Lauto -Lnever -Lalways
    offers "quillet --en" --endian --endian=
    offers "quillet --endian=" little big
    offers "quillet --endian=l" little
    offers "quillet -r --into=$files/o" "$files/other"
    ;;
zsh | fish)
    dirs=("$@")
    offers "quillet -" "${short[@]}" "${long[@]}"
    offers "quillet --co" --color
    offers "ql --co" --color
    offers "quillet --color=" --color=auto --color=never --color=always
    offers "quillet --color=n" --color=never
    offers "quillet --en" --endian
    offers "quillet --endian=" --endian=little --endian=big
    offers "quillet --endian=l" --endian=little
    offers "quillet -r --into=$files/o" "--into=$files/other"
    if [[ $shell == fish ]]; then
        # The option itself is offered too: fish takes no option argument
        # glued to a short option it knows.
        offers "ql -L" -L -Lauto -Lnever -Lalways
    else
        offers "ql -L" -Lauto -Lnever -Lalways
    fi
    ;;
*)
    echo "usage: $0 bash FILE | zsh DIR... | fish DIR..." >&2
    exit 2
    ;;
esac
offers "quillet --ca" --canonical
offers "quillet --two-bytes-" --two-bytes-decimal --two-bytes-octal --two-bytes-hex
offers "quillet --format" --format --format-file
offers "quillet -La" -Lauto -Lalways
offers "quillet -f $files/fmt" "$files/fmt-a" "$files/fmt-b"
offers "quillet --format-file $files/o" "$files/other"
offers "quillet -C $files/fmt-" "$files/fmt-a" "$files/fmt-b"
offers "quillet --re" --reverse
offers "quillet -r --into $files/o" "$files/other"
offers "quillet -e "
offers "quillet -n "
offers "quillet --skip "
offers "quillet --endian " little big
offers "quillet --endian b" big
if [[ $shell == bash ]]; then
    offers "quillet --format-file=$files/o" "$files/other"
else
    offers "quillet --format-file=$files/o" "--format-file=$files/other"
fi
[[ $failures -eq 0 ]]
