#!/usr/bin/env bash
# Checks the formatting of everything, and the libraries and examples with clang-tidy.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_packages build test fuzz lint
cd "$root"

git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

# That preset compiles with clang, so clang-tidy understands all its flags.
cmake --preset fuzz --log-level=WARNING >/dev/null
git ls-files -z 'src/*.cpp' 'examples/*.cpp' ':!*/windows.cpp' |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/fuzz --quiet 2> >(grep -v ' generated\.$' >&2)
