#!/usr/bin/env bash
# clang-tidy (.clang-tidy) and cppcheck (.cppcheck-suppressions) over our own sources, each
# file compiled as BUILD's compile_commands.json says (a clang build: the sanitizer build).
# Every finding fails; each is printed once, however many files include its header.
#   usage: scripts/static-analysis.sh BUILD
set -uo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || [ ! -f "$1/compile_commands.json" ]; then
    echo "usage: $0 BUILD (a configured build folder with compile_commands.json)" >&2
    exit 2
fi
build=$1
root=$(pwd -P) # as CMake names the sources
jobs=${JOBS:-$(nproc)}
out=$build/static-analysis
rm -rf "$out"
mkdir -p "$out/tidy"

# The tracked sources that the build compiles (not what CMake generates).
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u >"$out/compiled"
git ls-files '*.cpp' | sed "s|^|$root/|" | sort | comm -12 - "$out/compiled" >"$out/sources"
if [ ! -s "$out/sources" ]; then
    echo "!!! no tracked source of $root is in $build/compile_commands.json" >&2
    exit 1
fi

# Findings, each block (a finding and its notes) once.
unique_findings() {
    awk '/^[0-9]+ warnings? generated\.$/ { next }
         /^[^ ].*:[0-9]+:[0-9]+: (warning|error):/ { keep = !seen[$0]++ }
         /^[^ ].*: (warning|error):/ && !/:[0-9]+:[0-9]+: / { keep = !seen[$0]++ }
         keep' "$@"
}

tidy_failed=0
echo "clang-tidy: $(wc -l <"$out/sources") files, $jobs at a time"
# Each file's findings go to a file of their own, so that parallel runs do not interleave.
xargs -a "$out/sources" -P "$jobs" -I{} sh -c \
    'clang-tidy -p "$1" --quiet "$2" >"$3/$(echo "$2" | tr / _).log" 2>&1' \
    _ "$build" {} "$out/tidy" || tidy_failed=1
unique_findings "$out/tidy"/*.log >"$out/clang-tidy.txt"
if [ -s "$out/clang-tidy.txt" ] || [ "$tidy_failed" -ne 0 ]; then
    tidy_failed=1
    cat "$out/clang-tidy.txt"
    echo "!!! clang-tidy: $(grep -cE ': (warning|error):' "$out/clang-tidy.txt") findings"
else
    echo "clang-tidy: no findings"
fi

cppcheck_failed=0
echo "cppcheck: the same files"
mkdir -p "$out/cppcheck-work"
cppcheck --project="$build/compile_commands.json" -i"$root/$build" \
    --library=googletest,qt,posix --enable=warning,performance,portability,style \
    --suppressions-list=.cppcheck-suppressions --inline-suppr --error-exitcode=1 \
    --cppcheck-build-dir="$out/cppcheck-work" -j "$jobs" --quiet \
    --template='{file}:{line}:{column}: {severity}: {message} [{id}]' \
    2>"$out/cppcheck.txt" >/dev/null || cppcheck_failed=1
if [ -s "$out/cppcheck.txt" ] || [ "$cppcheck_failed" -ne 0 ]; then
    cppcheck_failed=1
    cat "$out/cppcheck.txt"
    echo "!!! cppcheck: $(grep -cE ': [a-z]+: ' "$out/cppcheck.txt") findings"
else
    echo "cppcheck: no findings"
fi

exit $((tidy_failed | cppcheck_failed))
