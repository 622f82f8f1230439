# What every script shares. Source it; it changes to the repository's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

announce() {
    printf '\n== %s\n' "$*" >&2
}

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    announce "Installing ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
    as_root apt-get -qq update >&2
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq install --no-install-recommends "${missing[@]}" >&2
}

# What configuring and compiling any of the presets takes.
install_toolchain() {
    install_packages cmake ninja-build g++ g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
        googletest libgtest-dev libgmock-dev nlohmann-json3-dev
}

# build_preset PRESET [TARGET...]: builds the targets, or everything, in build/PRESET.
build_preset() {
    local configured=()
    announce "Building $*"
    # Only the first configure of a tree reads the preset's toolchain file: a later one would call
    # it an unused variable.
    [[ ! -f build/$1/CMakeCache.txt ]] || configured=(--no-warn-unused-cli)
    cmake --preset "$1" --log-level=WARNING "${configured[@]}" >/dev/null
    ninja -C "build/$1" "${@:2}" >&2
}
