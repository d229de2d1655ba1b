#!/usr/bin/env bash
# Installs a plain build without tests, then builds and runs an outside project against it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_packages build

work=$root/build/package
rm -rf "$work/prefix" "$work/consumer"
cmake -S "$root" -B "$work/library" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    --no-warn-unused-cli
cmake --build "$work/library"
cmake --install "$work/library" --prefix "$work/prefix" >/dev/null

cmake -S "$root/tests/package" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/consumer"

# The README shows that project's program, and its output.
readme_block() { awk -v fence="\`\`\`$1" '/^```$/ { inside = 0 } inside; $0 == fence { inside = 1 }' "$root/README.md"; }
readme_block cpp | diff - "$root/examples/first_program.cpp"
"$work/consumer/consumer" | diff <(readme_block text) -
