#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build tree the ways a user or a distribution does and checks
# what arrives:
#   tests/install_test.sh install BUILD_DIR    DESTDIR with the prefix chosen at install time
#   tests/install_test.sh deb BUILD_DIR PREFIX the Debian package made by CPack, unpacked with dpkg -x
#                                              (its manual pages compressed)
set -euo pipefail
mode=$1 build=$2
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
    "share/zsh/site-functions/_quillet"
    "share/fish/vendor_completions.d/quillet.fish"
    "share/fish/vendor_completions.d/ql.fish"
    "share/locale/de/LC_MESSAGES/brindlebox.mo"
    "share/doc/quillet/copyright"
)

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
    ;;
deb)
    prefix=$3
    cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack failed"; exit 1; }
    debs=("$work"/out/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { fail "cpack made no single .deb"; exit 1; }
    dpkg-deb -x "${debs[0]}" "$work/root"
    for i in "${!expected[@]}"; do
        [[ ${expected[i]} == share/man/* ]] && expected[i]=$(sed -E 's/\.1( |$)/.1.gz\1/g' <<<"${expected[i]}")
    done
    gzip -t "$work/root$prefix/share/man/man1/quillet.1.gz" || fail "the manual page is no gzip file"
    check_tree "$work/root" "$prefix"
    [[ $(dpkg-deb -f "${debs[0]}" Package) == quillet ]] || fail "the package is not named quillet"
    depends=$(dpkg-deb -f "${debs[0]}" Depends)
    [[ $depends == *libc6* ]] || fail "the package's dependencies ('$depends') lack the C library"
    ;;
*)
    echo "usage: $0 install BUILD_DIR | deb BUILD_DIR PREFIX" >&2
    exit 2
    ;;
esac
[[ $failures -eq 0 ]]
