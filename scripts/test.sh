#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the full suite (core, command
# line, window on the offscreen platform, benchmark smoke runs), then the core tests once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzzing harness for a few
# seconds. It stays under 20 minutes on a 2-core machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Line tables only: stack traces keep their files and lines, and the builds take a third less
# time than with full debug information.
line_tables=-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
export KALVERO_FUZZ_CXX_FLAGS="-O2 -g1 -DNDEBUG"

echo "== Build and test"
scripts/build.sh build "$line_tables"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-sanitize "$line_tables" -DKALVERO_SANITIZE=ON -DKALVERO_BUILD_GUI=OFF \
    -DKALVERO_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== Every fuzzing harness for a short run (clang, AddressSanitizer, UndefinedBehaviorSanitizer)"
scripts/fuzz.sh 5
