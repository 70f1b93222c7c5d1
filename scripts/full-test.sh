#!/usr/bin/env bash
# `make test`: everything CI checks, in stages, each timed:
#   corpus            the picture corpus ../shared/corpus is there; without it the corpus tests
#                     skip, which fails the run under CI=true
#   build             the program, its tests and benchmarks with g++ (CMAKE_FLAGS: -Werror)
#   unit/integration  that build's tests but the end-to-end ones
#   end-to-end        the real program under Xvfb and weston, the program in-process on
#                     Wayland, the staged installation, the Debian package
#   sanitizer build   clang with AddressSanitizer, LeakSanitizer, UBSan and the fuzz targets
#   sanitizers        every test again, in the sanitizer build
#   fuzz              each fuzz target for FUZZ_SECONDS over its corpus (scripts/fuzz-targets.sh)
#   static analysis   clang-tidy and cppcheck (scripts/static-analysis.sh)
# A stage whose build failed is skipped; the others still run, and the run fails at the end
# naming every stage that failed. The Makefile passes BUILD, SANITIZE_BUILD, JOBS,
# FUZZ_SECONDS and CMAKE_FLAGS.
set -uo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build}
SANITIZE_BUILD=${SANITIZE_BUILD:-build-sanitize}
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
read -r -a cmake_flags <<<"${CMAKE_FLAGS:-}"
export QT_QPA_PLATFORM=offscreen

build() {
    cmake -S . -B "$BUILD" -G Ninja "${cmake_flags[@]}" >/dev/null &&
        cmake --build "$BUILD" -j "$JOBS"
}

# -O1 keeps the build quick and the reports exact; line tables name every frame.
sanitizer_build() {
    cmake -S . -B "$SANITIZE_BUILD" -G Ninja "${cmake_flags[@]}" \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DRUVIMO_FUZZ=ON >/dev/null &&
        cmake --build "$SANITIZE_BUILD" -j "$JOBS"
}

# ctest in build folder $1 with the further arguments.
tests_of() {
    local folder=$1
    shift
    (cd "$folder" && ctest --output-on-failure --no-tests=error -j "$JOBS" --timeout 300 "$@")
}

sanitized_tests() {
    # shellcheck source=../tests/sanitizer/options.sh
    (. tests/sanitizer/options.sh && tests_of "$SANITIZE_BUILD")
}

# The corpus tests skip without the corpus; CI must run them.
corpus() {
    local folder=../shared/corpus
    if [ -d "$folder" ]; then
        echo "picture corpus: $folder"
    elif [ "${CI:-}" = true ]; then
        echo "!!! no picture corpus at $folder: CI runs the corpus tests" >&2
        return 1
    else
        echo "no picture corpus at $folder: the corpus tests skip"
    fi
}

names=()
declare -A outcome took

minutes() {
    printf '%dm %02ds' $(($1 / 60)) $(($1 % 60))
}

# stage NAME NEEDS COMMAND...: runs COMMAND as stage NAME unless stage NEEDS did not pass.
stage() {
    local name=$1 needs=$2
    shift 2
    names+=("$name")
    took[$name]=0
    if [ -n "$needs" ] && [ "${outcome[$needs]}" != passed ]; then
        outcome[$name]="skipped: $needs did not pass"
        printf '\n==> %s: skipped, %s did not pass\n' "$name" "$needs"
        return
    fi
    printf '\n==> %s\n' "$name"
    local start=$SECONDS code=0
    "$@" || code=$?
    took[$name]=$((SECONDS - start))
    if [ "$code" -eq 0 ]; then
        outcome[$name]=passed
        printf '==> %s passed in %s\n' "$name" "$(minutes "${took[$name]}")"
    else
        outcome[$name]="FAILED (exit $code)"
        printf '\n!!! %s FAILED (exit %d) after %s: its output is above\n' \
            "$name" "$code" "$(minutes "${took[$name]}")"
    fi
}

stage corpus "" corpus
stage build "" build
stage unit/integration build tests_of "$BUILD" -LE '^e2e$'
stage end-to-end build tests_of "$BUILD" -L '^e2e$'
stage "sanitizer build" "" sanitizer_build
stage sanitizers "sanitizer build" sanitized_tests
stage fuzz "sanitizer build" scripts/fuzz-targets.sh "$SANITIZE_BUILD" "$FUZZ_SECONDS"
stage "static analysis" "sanitizer build" scripts/static-analysis.sh "$SANITIZE_BUILD"

printf '\n%-18s %-8s %s\n' stage time result
failed=()
for name in "${names[@]}"; do
    printf '%-18s %-8s %s\n' "$name" "$(minutes "${took[$name]}")" "${outcome[$name]}"
    [ "${outcome[$name]}" = passed ] || failed+=("$name")
done
printf '%-18s %s\n' total "$(minutes "$SECONDS")"
if [ ${#failed[@]} -gt 0 ]; then
    printf '\nmake test FAILED in: %s\n' "$(IFS=,; echo "${failed[*]}" | sed 's/,/, /g')"
    exit 1
fi
