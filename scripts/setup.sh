# Sourced by the other scripts: installs what is missing, and builds.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every Debian package that the project uses, by purpose.
declare -A packages=(
    [build]="g++ cmake ninja-build libboost-dev libpugixml-dev"
    [test]="libgtest-dev libgmock-dev libxml2-utils"
    [windows]="g++-mingw-w64-x86-64-posix wine wine64 googletest dpkg-dev"
    [bench]="libbenchmark-dev libboost-serialization-dev libcereal-dev libinih-dev liblmdb-dev
             libmuparser-dev pkg-config"
    [fuzz]="clang libclang-rt-dev"
    [lint]="clang-format clang-tidy git"
)

# install_packages PURPOSE...
install_packages() {
    local purpose package missing=()
    for purpose in "$@"; do
        for package in ${packages[$purpose]}; do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Going on, in the hope that the equivalents of these" \
            "Debian packages are installed: ${missing[*]}" >&2
        return 0
    fi
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}" >&2
    # A source that is out of reach need not be one of ours; the installation will tell.
    "${sudo[@]}" apt-get update -qq >&2 || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
