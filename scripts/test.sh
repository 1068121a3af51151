#!/usr/bin/env bash
# Sets up and runs every test: installs what is missing, builds everything, runs the
# tests, builds and runs them again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs each fuzz target for a bounded time (FUZZ_SECONDS, default 30).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh"

jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export QT_QPA_PLATFORM=offscreen

step() { echo; echo "=== $* ($(date +%T))"; }
# An empty folder in which one test run keeps the fixture databases it makes: CTest starts
# a test program once per case, and each case copies them instead of deriving their keys
# again (tests/support/fixture_cache.h).
fixture_cache() { rm -rf "$1" && mkdir -p "$1" && echo "$1"; }

step "build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build -j "$jobs"
step "test"
KWZ_TEST_FIXTURE_CACHE=$(fixture_cache "$root/build/fixture-cache") \
  ctest --test-dir build --output-on-failure -j "$jobs"

step "build under sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKWZ_SANITIZE=ON -DKWZ_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" "${launcher[@]}"
cmake --build build-asan -j "$jobs"
step "test under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
KWZ_TEST_FIXTURE_CACHE=$(fixture_cache "$root/build-asan/fixture-cache") \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

step "fuzz"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKWZ_FUZZ=ON -DKWZ_TESTS=OFF -DKWZ_BENCH=OFF \
  -DKWZ_EDITOR=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" "${launcher[@]}"
cmake --build build-fuzz -j "$jobs"
seconds=${FUZZ_SECONDS:-30}
for target in build-fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "--- $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 12
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz target $name failed"; exit 1; }
done
step "all green"
