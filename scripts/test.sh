#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

preset=${1:-dev}
case $preset in
    dev | sanitize | threads) install_packages build test ;;
    windows)
        install_packages build test windows
        source "$root/scripts/windows.sh"
        prepare_windows
        ;;
    *)
        echo "usage: $0 [sanitize | threads | windows]" >&2
        exit 2
        ;;
esac

build "$preset"
ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --timeout 300 \
    --output-on-failure --no-tests=error

if [[ $preset == windows ]]; then
    build dev cache_peer
    exchange_cache_files
fi
