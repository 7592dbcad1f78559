#!/usr/bin/env bash
# Shows that the pictures artgen draws do not depend on the compiler: builds only the artgen
# tool twice, with GCC and with Clang, in throw-away build folders, runs both into two folders and
# compares every generated file byte for byte. Lists each file that differs or exists on one side
# only; exits 1 when there is any, 0 when every file is the same.
#
#   tools/artgen_compilers.sh [--keep]     (JOBS=3 by default; CC/CXX pairs below)
#
# --keep leaves the build and output folders behind and prints where they are. A random draw
# whose order the compiler chooses (two draws as arguments of one call, or as the operands of one
# operator) is what this catches; artgen takes every draw into a named local, in a fixed order.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-3}"
keep=0
[[ "${1:-}" == "--keep" ]] && keep=1

work="$(mktemp -d "${TMPDIR:-/tmp}/artgen-compilers.XXXXXX")"
if ((keep == 0)); then
    trap 'rm -rf "$work"' EXIT
fi

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# build_and_draw <name> <c compiler> <c++ compiler>
build_and_draw() {
    local name="$1" cc="$2" cxx="$3"
    local build="$work/build-$name" out="$work/out-$name"
    echo "== $name: $("$cxx" --version | head -n 1)"
    cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_CXX_COMPILER="$cxx" "${launcher[@]}" > "$work/configure-$name.log" 2>&1 ||
        { cat "$work/configure-$name.log"; return 1; }
    cmake --build "$build" -j"$jobs" --target artgen > "$work/build-$name.log" 2>&1 ||
        { tail -n 50 "$work/build-$name.log"; return 1; }
    mkdir -p "$out/resources" "$out/Skins" "$out/pickhue"
    QT_QPA_PLATFORM=offscreen "$build/tools/artgen/artgen" --resources "$out/resources" --skins "$out/Skins" \
        --picker "$out/pickhue" --sheet "$out/contact_sheet.png" --source "$source_dir"
}

build_and_draw gcc "${GCC_CC:-gcc}" "${GCC_CXX:-g++}"
build_and_draw clang "${CLANG_CC:-clang}" "${CLANG_CXX:-clang++}"

differing=0
same=0
while IFS= read -r file; do
    if [[ ! -f "$work/out-gcc/$file" ]]; then
        echo "only with clang: $file"
        differing=$((differing + 1))
    elif [[ ! -f "$work/out-clang/$file" ]]; then
        echo "only with gcc: $file"
        differing=$((differing + 1))
    elif ! cmp -s "$work/out-gcc/$file" "$work/out-clang/$file"; then
        echo "differs: $file"
        differing=$((differing + 1))
    else
        same=$((same + 1))
    fi
done < <({ (cd "$work/out-gcc" && find . -type f) && (cd "$work/out-clang" && find . -type f); } | sort -u)

((keep)) && echo "kept: $work"
echo "$same files the same, $differing differing"
((differing == 0))
