#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (-DRUVIMO_FUZZ=ON) for SECONDS over its corpus, as
# fuzz/corpora.txt describes it, up to JOBS targets at a time: every BUILD/fuzz/NAME_fuzz the
# build makes (fuzz/CMakeLists.txt: one per fuzz/NAME_fuzz.cpp). What a run finds new
# is kept in BUILD/fuzz/corpus/TARGET/ for the next run. A crash, leak, timeout or memory
# limit fails its target, with its input in BUILD/fuzz/crashes/ and its log printed.
#   usage: scripts/fuzz-targets.sh BUILD SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD SECONDS" >&2
    exit 2
fi
build=$1
seconds=$2
jobs=${JOBS:-$(nproc)}
corpus_root=../shared/corpus
work=$build/fuzz
# shellcheck source=../tests/sanitizer/options.sh
. tests/sanitizer/options.sh

# The fuzz targets the build makes, as its Ninja files name them.
targets() {
    ninja -C "$build" -t targets all | sed -n 's|^fuzz/\([A-Za-z0-9_]*_fuzz\): .*|\1|p' | sort -u
}

# The words of target $1's row in fuzz/corpora.txt, and whether it has one.
row_of() {
    awk -v target="$1" '$1 == target { $1 = ""; print; found = 1 } END { exit !found }' \
        fuzz/corpora.txt
}

# Prints the libFuzzer arguments for target $1 (options, then corpus folders, the first one
# being where new inputs go), or says why it cannot run and fails.
arguments_of() {
    local target=$1 name=${1%_fuzz} words folders=() options=()
    if words=$(row_of "$target"); then
        for word in $words; do
            if [[ $word == -* ]]; then
                options+=("$word")
            elif [ -d "$corpus_root" ] && [ ! -d "$corpus_root/$word" ]; then
                echo "$target: fuzz/corpora.txt names $corpus_root/$word, which is missing" >&2
                return 1
            elif [ -d "$corpus_root" ]; then
                folders+=("$corpus_root/$word")
            fi
        done
    elif [ -d "$corpus_root/$name" ]; then
        folders+=("$corpus_root/$name")
    fi
    [ -d "fuzz/seeds/$name" ] && folders=("fuzz/seeds/$name" "${folders[@]}")
    if [ ${#folders[@]} -eq 0 ] && [ -d "$corpus_root" ]; then
        echo "$target: no corpus; give it seeds in fuzz/seeds/$name/ or a row in fuzz/corpora.txt" >&2
        return 1
    fi
    mkdir -p "$work/corpus/$target"
    printf '%s\n' -timeout=10 "${options[@]}" "$work/corpus/$target" "${folders[@]}"
}

# The report in log $1: from the sanitizer's or libFuzzer's first error line up to the shadow
# memory map, and where the input was written; the log's end when it holds no such report.
report_of() {
    if grep -qE 'ERROR:|runtime error:' "$1"; then
        awk '/ERROR:|runtime error:/ { on = 1 } /^Shadow bytes around/ { on = 0 }
             on || /Test unit written/' "$1" | head -n 80
    else
        tail -n 20 "$1"
    fi
}

# Runs target $1, its log in $work/logs/$1.log, its exit code in $work/logs/$1.code.
fuzz_one() {
    local target=$1 log=$work/logs/$1.log args
    echo 1 >"$work/logs/$target.code"
    rm -f "$work/crashes/$target"-*
    if [ ! -x "$work/$target" ]; then
        echo "$target: not built; is $build a -DRUVIMO_FUZZ=ON build?" >"$log"
        return
    fi
    if ! args=$(arguments_of "$target" 2>"$log"); then
        return
    fi
    mapfile -t args <<<"$args"
    "$work/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/crashes/$target-" "${args[@]}" >"$log" 2>&1
    echo $? >"$work/logs/$target.code"
}

mkdir -p "$work/logs" "$work/crashes"
[ -d "$corpus_root" ] || echo "note: $corpus_root is missing; fuzzing from the seeds alone"
mapfile -t all < <(targets)
if [ ${#all[@]} -eq 0 ]; then
    echo "$build makes no fuzz targets; is it a -DRUVIMO_FUZZ=ON build?" >&2
    exit 1
fi
echo "fuzzing ${all[*]} for ${seconds}s each, $jobs at a time"
for target in "${all[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    fuzz_one "$target" &
done
wait

failed=0
for target in "${all[@]}"; do
    code=$(cat "$work/logs/$target.code")
    stats=$(grep -E '^stat::number_of_executed_units' "$work/logs/$target.log" | awk '{print $2}')
    if [ "$code" -eq 0 ]; then
        echo "$target: ${stats:-0} inputs, no fault"
        continue
    fi
    failed=1
    echo
    echo "!!! $target FAILED (exit $code); from $work/logs/$target.log:"
    report_of "$work/logs/$target.log"
    for input in "$work/crashes/$target"-*; do
        [ -e "$input" ] && echo "reproduce: $work/$target $input"
    done
done
exit $failed
