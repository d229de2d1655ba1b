#!/usr/bin/env bash
# usage: example_test.sh PROGRAM EXAMPLES_FOLDER
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2/environment.conf" "$2/vocabulary.xml" "$work"
cd "$work"
set -x

"$program" environment.conf vocabulary.xml >out 2>err
cmp environment.conf "$2/environment.conf"
[[ $(xmllint --xpath 'string(/config/hostname)' out) == shop.orchard.example ]]
grep -q 'xsi:type="qbt:venv_configType"' out
grep -qx 'Violated: numproc.soft <= numproc.hard (soft limit above hard limit), reading numproc' err
grep -qx 'Changed onboot to no' err
grep -qx 'ONBOOT="no"    # start with the node' err

# refused CONFIG VOCABULARY CULPRIT
refused() {
    local status=0
    "$program" "$1" "$2" >out 2>err || status=$?
    [[ $status == 1 && ! -s out && $(wc -l <err) == 1 && $(<err) == "$3: "* ]]
}
echo 'NAME="open' >bad.conf
echo '<vocabulary>' >cut.xml
echo '<vocabulary/>' >empty.xml
sed 's/numproc.soft/((/' vocabulary.xml >formula.xml
mkdir folder
for config in missing bad.conf folder; do refused $config vocabulary.xml $config; done
for vocabulary in missing cut.xml empty.xml formula.xml folder; do refused environment.conf $vocabulary $vocabulary; done
