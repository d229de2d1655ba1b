# Sourced by test.sh: what cross-building for Windows and running under Wine need.
# shellcheck shell=bash disable=SC2154

windows_deps=$root/build/windows-deps

# Debian has no Windows build of pugixml, so its source package is fetched. The sources list is a
# private one, derived from the machine's own, which stays as it is.
fetch_pugixml() {
    [[ -d $windows_deps/pugixml ]] && return
    local apt=$windows_deps/apt list
    rm -rf "$apt"
    mkdir -p "$apt/parts" "$apt/lists/partial"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $list ]] || continue
        sed -E 's/^deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$apt/parts/${list##*/}"
    done
    local options=(-qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")

    # Some repositories have no sources; fetching will tell whether the one that matters does.
    apt-get "${options[@]}" update >"$apt/update.log" 2>&1 || true
    (cd "$apt" && apt-get "${options[@]}" source pugixml) || { cat "$apt/update.log" >&2 && false; }
    mv "$apt"/pugixml-*/ "$windows_deps/pugixml"
    rm -rf "$apt"
}

prepare_windows() {
    # Boost's headers alone, without the rest of the host's.
    mkdir -p "$windows_deps/include"
    ln -sfn /usr/include/boost "$windows_deps/include/boost"
    fetch_pugixml

    local dll folders=()
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        folders+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")")
    done
    export WINEPATH="${folders[0]};${folders[1]}"
    export WINEPREFIX=$windows_deps/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="

    # One server for all the tests, instead of one started and stopped for each.
    mkdir -p "$WINEPREFIX"
    wineserver --kill 2>/dev/null || true
    wineserver --wait
    wineserver --persistent
    trap 'wineserver --kill' EXIT
    wine wineboot >"$windows_deps/wineboot.log" 2>&1 || { cat "$windows_deps/wineboot.log" >&2 && false; }
}

# Each build reads a cache file that the other wrote, and adds to it.
exchange_cache_files() {
    local linux=("$root/build/dev/bin/cache_peer") windows=(wine "$root/build/windows/bin/cache_peer.exe")
    local files=$root/build/windows/exchange
    rm -rf "$files"
    mkdir "$files"
    "${linux[@]}" "$files/a" insert 0 60
    "${windows[@]}" "$files/a" expect 0 60
    "${windows[@]}" "$files/a" insert 60 120
    "${linux[@]}" "$files/a" expect 0 120

    "${windows[@]}" "$files/b" insert 0 60
    "${linux[@]}" "$files/b" expect 0 60
    "${linux[@]}" "$files/b" insert 60 120
    "${windows[@]}" "$files/b" expect 0 120
    cmp "$files/a" "$files/b"
    echo "The Linux and the Windows build read each other's cache files, and write the same bytes."
}
