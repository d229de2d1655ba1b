#!/usr/bin/env bash
# Installs what is missing, builds the example and runs it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

if (($# > 2)); then
    echo "usage: $0 [CONFIG [VOCABULARY]]" >&2
    exit 2
fi

install_packages build test
[[ -x $root/build/dev/bin/inspect_environment ]] || [[ ! -t 2 ]] || echo "Building..." >&2
if ! output=$(build dev inspect_environment 2>&1); then
    echo "$output" >&2
    exit 1
fi

exec "$root/build/dev/bin/inspect_environment" \
    "${1-$root/examples/environment.conf}" "${2-$root/examples/vocabulary.xml}"
