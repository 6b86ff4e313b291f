# SPDX-License-Identifier: MIT
# bash completion for quillet and its alias ql.
#
# The word being completed is taken from the command line up to the cursor,
# so that --color=MODE is seen whole whatever COMP_WORDBREAKS splits it into.
_quillet() {
    local line=${COMP_LINE:0:COMP_POINT}
    local cur=${line##*[[:space:]]}
    local before=${line%"$cur"}
    before=${before%"${before##*[![:space:]]}"}
    local prev=${before##*[[:space:]]}
    local -a words=()

    case $prev in
        --into)
            _quillet_files "$cur"
            return
            ;;
        -f | --format-file)
            _quillet_files "$cur"
            return
            ;;
        -e | --format | -n | --length | -s | --skip)
            COMPREPLY=()
            return
            ;;
        --endian)
            COMPREPLY=($(compgen -W "little big" -- "$cur"))
            return
            ;;
    esac

    case $cur in
        --color=*)
            words=(--color=auto --color=never --color=always)
            ;;
        --endian=*)
            words=(--endian=little --endian=big)
            ;;
        --format-file=*)
            _quillet_files "${cur#*=}"
            return
            ;;
        --into=*)
            _quillet_files "${cur#*=}"
            return
            ;;
        -L*)
            words=(-Lauto -Lnever -Lalways)
            ;;
        --*)
            words=(--one-byte-octal --one-byte-char --canonical --two-bytes-decimal --two-bytes-octal
                --two-bytes-hex --format --format-file --color --color= --length --skip --no-squeezing
                --help --version --reverse --into --endian --endian=)
            ;;
        -*)
            words=(-b -c -C -d -o -x -e -f -L -n -s -v -r -h -V)
            ;;
        *)
            _quillet_files "$cur"
            return
            ;;
    esac

    COMPREPLY=($(compgen -W "${words[*]}" -- "$cur"))
    # Readline replaces only the part of the word after the last '=' when '='
    # breaks words.
    if [[ $cur == *=* && $COMP_WORDBREAKS == *=* ]]; then
        local i
        for i in "${!COMPREPLY[@]}"; do COMPREPLY[i]=${COMPREPLY[i]#"${cur%=*}="}; done
    fi
}

_quillet_files() {
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$1"))
}

complete -F _quillet quillet ql
