#!/usr/bin/env bash
# Checks the formatting.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_packages lint
cd "$root"

git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
