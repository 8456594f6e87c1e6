#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ (and only what they link) with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz/, then runs each for SECONDS seconds (default 5),
# two at a time, from the seed corpus in fuzz/corpus/ (new inputs go to build-fuzz/corpus/, the
# repository's seeds are only read). A failing input is kept in build-fuzz/artifacts/.
#   scripts/fuzz.sh            the short run of scripts/test.sh
#   scripts/fuzz.sh 3600       an hour each
#   scripts/fuzz.sh 600 fuzz_date_text    one harness
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true

if (($# > 0)); then
    names=("$@")
    targets=("$@")
else
    names=()
    for seeds in fuzz/corpus/*/; do
        names+=("$(basename "$seeds")")
    done
    targets=(kalvero_fuzzers)
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="${KALVERO_FUZZ_CXX_FLAGS:--O2 -g -DNDEBUG}" \
    -DKALVERO_FUZZ=ON -DKALVERO_BUILD_GUI=OFF -DKALVERO_BUILD_BENCH=OFF -DBUILD_TESTING=OFF \
    >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

mkdir -p build-fuzz/artifacts
run_one() {
    local name=$1 seconds=$2
    mkdir -p "build-fuzz/corpus/$name"
    if ! build-fuzz/fuzz/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=0 -artifact_prefix="build-fuzz/artifacts/$name-" \
        "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"build-fuzz/$name.log" 2>&1; then
        echo "FAILED: $name (build-fuzz/$name.log)"
        tail -n 30 "build-fuzz/$name.log"
        return 1
    fi
    echo "ok: $name, $(grep -Eo 'stat::number_of_executed_units: [0-9]+|#[0-9]+' \
        "build-fuzz/$name.log" | tail -n 1) runs"
}
export -f run_one
printf '%s\n' "${names[@]}" | xargs -P 2 -I{} bash -c "run_one {} $seconds"
