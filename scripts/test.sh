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
# A configure that changes nothing (every run of scripts/run-editor.sh makes one) must leave
# the build with nothing to compile or link.
step "configure again: nothing to rebuild"
cmake -S . -B build >/dev/null
if cmake --build build -j "$jobs" | grep -E '(Building|Linking) '; then
  echo "a second configure left the above to rebuild"; exit 1
fi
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
# Each target runs for the whole $seconds on a core of its own, as many at once as there
# are cores; its last lines are shown in the targets' order once all have ended.
seconds=${FUZZ_SECONDS:-30}
# fuzz_one <target> <log>: one run, its output in <log> and its exit status beside it
# (<name>.status).
fuzz_one() {
  local name corpus seeds=()
  name=$(basename "$1")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  local status=0
  ASAN_OPTIONS=detect_leaks=1 "$1" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" "${seeds[@]}" > "$2" 2>&1 || status=$?
  echo "$status" > "${2%.log}.status"
}
targets=()
for target in build-fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  targets+=("$target")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" "build-fuzz/$(basename "$target").log" &
done
wait
for target in "${targets[@]}"; do
  name=$(basename "$target")
  echo "--- $name for ${seconds}s"
  tail -n 12 "build-fuzz/$name.log"
  [ "$(cat "build-fuzz/$name.status")" -eq 0 ] || { echo "fuzz target $name failed"; exit 1; }
done
step "all green"
