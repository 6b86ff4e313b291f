#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build tree the ways a user or a distribution does and checks
# what arrives:
#   tests/install_test.sh install BUILD_DIR    DESTDIR with the prefix chosen at install time
#   tests/install_test.sh deb BUILD_DIR PREFIX the Debian package made by CPack, unpacked with dpkg -x
#                                              (its manual pages and changelog compressed, the zsh
#                                              completion where Debian's zsh reads it), and lintian
# The completions are tried in the shells that are installed, found where
# the shell looks: in the directories of a plain install, and for the
# package in the shell's own search path under the unpacked root.
set -euo pipefail
mode=$1 build=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every installed path, relative to the prefix; "LINK -> TARGET" for links.
expected=(
    "bin/quillet"
    "bin/ql -> quillet"
    "share/man/man1/quillet.1"
    "share/man/man1/ql.1 -> quillet.1"
    "share/bash-completion/completions/quillet"
    "share/bash-completion/completions/ql -> quillet"
    "${QUILLET_ZSH_COMPLETION_DIR:-share/zsh/site-functions}/_quillet"
    "share/fish/vendor_completions.d/quillet.fish"
    "share/fish/vendor_completions.d/ql.fish"
    "share/locale/de/LC_MESSAGES/brindlebox.mo"
    "share/doc/quillet/copyright"
    "share/doc/quillet/changelog"
)

# completions SHELL ARGS...: the completion test in SHELL, when it is installed.
completions() {
    local status=0
    "$here/completion_test.sh" "$@" >"$work/completion.log" 2>&1 || status=$?
    case $status in
    0) ;;
    77) echo "not checked: $(cat "$work/completion.log")" ;;
    *) cat "$work/completion.log" >&2; fail "the installed $1 completion does not complete" ;;
    esac
}

# The directories a shell of this machine searches, each under ROOT.
rerooted() {
    local root=$1 dir
    shift
    "$@" 2>/dev/null | while read -r dir; do [[ -n $dir ]] && echo "$root$dir"; done
}

# check_tree ROOT PREFIX: exactly the expected files under ROOT/PREFIX, the
# links pointing where they should, and the installed ql runs.
check_tree() {
    local root=$1 prefix=$2 entry path target
    local -a want=() got=()
    for entry in "${expected[@]}"; do
        path=${entry%% -> *}
        want+=("$path")
        if [[ $entry == *" -> "* ]]; then
            target=${entry##* -> }
            [[ -L $root$prefix/$path ]] || { fail "$prefix/$path is not a symbolic link"; continue; }
            [[ $(readlink "$root$prefix/$path") == "$target" ]] ||
                fail "$prefix/$path points to $(readlink "$root$prefix/$path"), not $target"
        else
            [[ -f $root$prefix/$path && ! -L $root$prefix/$path ]] || fail "$prefix/$path is not a file"
        fi
    done
    mapfile -t got < <(cd "$root$prefix" && find . ! -type d | sed 's|^\./||' | sort)
    diff <(printf '%s\n' "${want[@]}" | sort) <(printf '%s\n' "${got[@]}") >&2 ||
        fail "installed files under $prefix differ from the expected ones (< expected, > installed)"
    local version
    # QUILLET_EMULATOR: the command that runs a program built for another
    # machine (split into words).
    version=$(${QUILLET_EMULATOR:-} "$root$prefix/bin/ql" -V) || fail "the installed ql -V failed"
    [[ $version == "ql from brindlebox "* ]] || fail "the installed ql -V printed '$version'"
}

case $mode in
install)
    # The prefix is chosen when installing, not when configuring; the links
    # must land under it and DESTDIR, and be listed in the manifest.
    for prefix in /usr /opt/quillet; do
        rm -rf "$work/root"
        if ! out=$(DESTDIR=$work/root cmake --install "$build" --prefix "$prefix" 2>&1); then
            echo "$out" >&2
            fail "cmake --install --prefix $prefix failed"
            continue
        fi
        grep -i 'fail\|error\|warning' <<<"$out" >&2 && fail "cmake --install --prefix $prefix complained"
        check_tree "$work/root" "$prefix"
        for entry in "${expected[@]}"; do
            grep -qxF "$prefix/${entry%% -> *}" "$build/install_manifest.txt" ||
                fail "the manifest lacks $prefix/${entry%% -> *}"
        done
    done
    share=$work/root/opt/quillet/share
    completions bash "$share/bash-completion/completions/quillet"
    completions zsh "$work/root/opt/quillet/${QUILLET_ZSH_COMPLETION_DIR:-share/zsh/site-functions}"
    completions fish "$share/fish/vendor_completions.d"
    ;;
deb)
    prefix=$3
    cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack failed"; exit 1; }
    debs=("$work"/out/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { fail "cpack made no single .deb"; exit 1; }
    dpkg-deb -x "${debs[0]}" "$work/root"
    for i in "${!expected[@]}"; do
        case ${expected[i]} in
        share/man/*) expected[i]=$(sed -E 's/\.1( |$)/.1.gz\1/g' <<<"${expected[i]}") ;;
        share/doc/quillet/changelog) expected[i]+=.gz ;;
        */_quillet)
            [[ $prefix == /usr && -z ${QUILLET_ZSH_COMPLETION_DIR:-} ]] &&
                expected[i]=share/zsh/vendor-completions/_quillet
            ;;
        esac
    done
    gzip -t "$work/root$prefix/share/man/man1/quillet.1.gz" || fail "the manual page is no gzip file"
    gzip -t "$work/root$prefix/share/doc/quillet/changelog.gz" || fail "the changelog is no gzip file"
    check_tree "$work/root" "$prefix"
    [[ $(dpkg-deb -f "${debs[0]}" Package) == quillet ]] || fail "the package is not named quillet"
    depends=$(dpkg-deb -f "${debs[0]}" Depends)
    [[ $depends == *libc6* ]] || fail "the package's dependencies ('$depends') lack the C library"
    if readelf -S "$work/root$prefix/bin/quillet" | grep -qF .comment; then
        fail "the packaged program keeps its .comment section"
    fi

    share=$work/root$prefix/share
    if [[ $prefix == /usr && -z ${QUILLET_ZSH_COMPLETION_DIR:-} ]]; then
        # What a distribution ships must be found by its own shells.
        mapfile -t zsh_dirs < <(rerooted "$work/root" zsh -fc 'print -l $fpath')
        mapfile -t fish_dirs < <(rerooted "$work/root" env HOME="$work" XDG_CONFIG_HOME="$work/config" \
            XDG_DATA_HOME="$work/data" fish -c 'printf "%s\n" $fish_complete_path')
    else
        zsh_dirs=("$work/root$prefix/${QUILLET_ZSH_COMPLETION_DIR:-share/zsh/site-functions}")
        fish_dirs=("$share/fish/vendor_completions.d")
    fi
    completions zsh "${zsh_dirs[@]}"
    completions fish "${fish_dirs[@]}"

    # The tags that matter where the package is one a distribution would
    # ship: installed under /usr.
    if ! command -v lintian >/dev/null; then
        echo "not checked: lintian is not installed"
    elif [[ $prefix != /usr ]]; then
        echo "not checked with lintian: the package installs under $prefix, not /usr"
    else
        lintian --fail-on error,warning "${debs[0]}" >"$work/lintian.log" 2>&1 ||
            { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
        cat "$work/lintian.log"
    fi
    ;;
*)
    echo "usage: $0 install BUILD_DIR | deb BUILD_DIR PREFIX" >&2
    exit 2
    ;;
esac
[[ $failures -eq 0 ]]
