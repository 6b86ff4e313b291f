# SPDX-License-Identifier: MIT
# Sourced by the scripts: makes sure the Debian packages named in $1... are
# installed, installing them when running as root.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "installing: ${missing[*]}" >&2
        DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
    else
        echo "missing packages; run:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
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
