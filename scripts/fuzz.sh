#!/usr/bin/env bash
# Builds the fuzz targets and replays their seeds. With SECONDS, then fuzzes with each for that long;
# inputs that fail are left in build/fuzz/work.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
seconds=${1:-0}
doors=(cache config formula xml)

install_packages build test fuzz
build fuzz cache_peer "${doors[@]/#/fuzz_}"
bin=$root/build/fuzz/bin
mkdir -p "$root/build/fuzz/work" && cd "$root/build/fuzz/work"

rm -rf seeds
cp -r "$root/fuzz/seeds" seeds
mkdir seeds/cache
for items in 3 9; do "$bin/cache_peer" seeds/cache/$items insert 0 $items; done
for door in "${doors[@]}"; do "$bin/fuzz_$door" "seeds/$door"/*; done
((seconds > 0)) || exit 0

declare -A running
for door in "${doors[@]}"; do
    mkdir -p "$door"
    "$bin/fuzz_$door" -max_total_time="$seconds" -artifact_prefix="$door-" "$door" "seeds/$door" >"$door.log" 2>&1 &
    running[$door]=$!
done
status=0
for door in "${doors[@]}"; do
    wait "${running[$door]}" || status=1
    echo "$door: $(tail -n 1 "$door.log")"
done
exit $status
