#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

preset=${1:-dev}
case $preset in
    dev | sanitize | threads) install_packages build test ;;
    *)
        echo "usage: $0 [sanitize | threads]" >&2
        exit 2
        ;;
esac

build "$preset"
ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --timeout 300 \
    --output-on-failure --no-tests=error
