# SPDX-License-Identifier: MIT
# Sourced by the scripts. ensure_packages makes sure the Debian packages
# named in its arguments are installed, installing them when running as
# root; those after --optional are installed when that is possible and
# otherwise left out with a note (the tests that need them say they were
# skipped).
#
# Nothing that is installed already changes: a package that would need a
# newer version of an installed one (a newer C library, say) is installed
# with the installed version kept, or not at all. Recommended packages are
# not installed either (qemu-user's would register binary formats with the
# kernel).
ensure_packages() {
    local -a required=() optional=()
    local pkg into=required
    for pkg in "$@"; do
        if [ "$pkg" = --optional ]; then
            into=optional
        elif ! package_installed "$pkg"; then
            if [ $into = required ]; then required+=("$pkg"); else optional+=("$pkg"); fi
        fi
    done
    [ ${#required[@]} -eq 0 ] && [ ${#optional[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        if [ ${#required[@]} -gt 0 ]; then
            echo "missing packages; run:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${required[*]} ${optional[*]}" >&2
            exit 1
        fi
        echo "not installed, so their tests are skipped: ${optional[*]}" >&2
        return 0
    fi
    local status=0
    [ ${#required[@]} -eq 0 ] || install_fresh "${required[@]}" || status=$?
    case $status in
    0) ;;
    2) echo "cannot install ${required[*]} without changing installed packages; install them by hand" >&2; exit 1 ;;
    *) echo "apt-get cannot install ${required[*]}" >&2; exit 1 ;;
    esac
    for pkg in "${optional[@]}"; do
        status=0
        install_fresh "$pkg" || status=$?
        case $status in
        0) ;;
        2) echo "$pkg left out: it cannot be installed without changing installed packages" >&2 ;;
        *) echo "$pkg left out: apt-get cannot install it" >&2 ;;
        esac
    done
}

# install_fresh PKG...: install_keeping_installed, again after updating the
# package lists when apt found no way with the lists there are (not when
# the way would change installed packages: newer lists do not help there).
install_fresh() {
    local status=0
    install_keeping_installed "$@" || status=$?
    [ "$status" -eq 1 ] || return "$status"
    apt_get update -qq >&2 || true
    install_keeping_installed "$@"
}

package_installed() {
    dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

apt_get() {
    # Other users of the machine may hold the dpkg lock for a while.
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# install_keeping_installed PKG...: installs the packages when apt can do it
# without upgrading or removing any installed package. An upgrade apt plans
# only because it prefers the newest version is held back by asking for the
# installed version; one that a new package really needs makes it fail.
# Status 1: apt knows no way to install them; 2: only by changing installed
# packages.
install_keeping_installed() {
    local -a keep=() changes=()
    local plan attempt name
    for attempt in 1 2 3; do
        if ! plan=$(apt_get -s --no-install-recommends install "$@" "${keep[@]}" 2>&1); then
            [ ${#keep[@]} -eq 0 ] && return 1
            return 2
        fi
        # "Inst NAME [INSTALLED] (NEW ...)" upgrades NAME; "Remv NAME" removes it.
        mapfile -t changes < <(sed -n -e 's/^Inst \([^ ]*\) \[\([^]]*\)\].*/\1=\2/p' \
            -e 's/^Remv \([^ ]*\).*/\1/p' <<<"$plan")
        [ ${#changes[@]} -eq 0 ] && break
        for name in "${changes[@]}"; do
            [[ $name == *=* ]] || return 2
            keep+=("$name")
        done
    done
    [ ${#changes[@]} -eq 0 ] || return 2
    # Naming a package to keep it would mark it as installed by hand.
    local -a auto=()
    for name in "${keep[@]}"; do
        apt-mark showauto "${name%%=*}" | grep -q . && auto+=("${name%%=*}")
    done
    echo "installing: $*" >&2
    apt_get install -y -qq --no-install-recommends "$@" "${keep[@]}" >&2 || return 1
    [ ${#auto[@]} -eq 0 ] || apt-mark auto "${auto[@]}" >/dev/null
}

# Parallel jobs: QUILLET_JOBS when set (on a shared machine), else every core.
build_jobs() {
    echo "${QUILLET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# configure_build DIR CMAKE_ARGS...: configures DIR with Ninja when it holds
# no build yet; a build that is there keeps its generator (a plain
# `cmake -S . -B build` makes one for Make), and only the given settings
# change. A tree that cannot be reused is named, with what to do.
configure_build() {
    local dir=$1
    shift
    local generator=()
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    if ! cmake -S "$root" -B "$dir" "${generator[@]}" "$@" >&2; then
        echo "$dir holds a build that cannot be reused; remove it (rm -rf '$dir') and run again" >&2
        exit 1
    fi
}

# The compiler and linker flags of a Debian package build with every
# hardening feature, as debhelper passes them.
distribution_flags() {
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
    export CXXFLAGS CFLAGS LDFLAGS
}

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libncurses-dev gettext)
