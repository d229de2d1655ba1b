#!/usr/bin/env bash
# Times the library beside its peers, and fails if a goal is missed. Wants an idle machine.
# Arguments go to Google Benchmark, such as --benchmark_filter=xml.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages build test bench
build bench qbt_bench
"$root/build/bench/bin/qbt_bench" --benchmark_min_time=0.05 --benchmark_repetitions=15 \
    --benchmark_enable_random_interleaving "$@"
