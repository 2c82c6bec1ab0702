#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz/ as libFuzzer targets with the address and undefined
# behaviour sanitizers (clang, in build-fuzz/ or $BUILD_DIR) and runs each one for a while.
#
#   scripts/fuzz.sh [seconds per harness (300)] [harness names, e.g. zones ete; all by default]
#
# At most $FUZZ_JOBS harnesses (3) run at once. Each one starts from its committed corpus
# (tests/fuzz/corpus/<reader>/) and grows a working corpus in build-fuzz/fuzz/work/<reader>/;
# a crash is written to build-fuzz/fuzz/crashes/<reader>/. The script exits with status 1 when any
# harness stopped on a finding. Once a crash is mended, copy the input into the committed corpus
# so that the plain corpus run of CTest keeps it as a regression case.
#
# FUZZ_SANS_CONSTRUCTION=1 runs the harnesses already built.
# Needs clang and its libFuzzer runtime (Debian 12: apt-get install clang libclang-rt-14-dev);
# the default build and CI do not.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDES=${1:-300}
shift || true
BUILD_DIR=${BUILD_DIR:-build-fuzz}
JOBS=${FUZZ_JOBS:-3}
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi
if [ -z "${FUZZ_SANS_CONSTRUCTION:-}" ]; then
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$SAN" \
  -DVELMOR_BUILD_TESTS=ON -DVELMOR_BUILD_BENCH=OFF -DVELMOR_FUZZ_LIBFUZZER=ON
cmake --build "$BUILD_DIR" --parallel "$JOBS" --target fuzz_harnesses
fi

if [ "$#" -eq 0 ]; then
  set -- $(ls tests/fuzz/fuzz_*.cpp | sed 's|.*/fuzz_||; s|\.cpp$||')
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# A harness that stops (a crash, a leak, a time-out or a sanitizer report) leaves its name here;
# the script then exits with status 1 once every harness has run.
ARRETS="$BUILD_DIR/fuzz/stopped"
rm -rf "$ARRETS"
mkdir -p "$ARRETS"
lancer() {
  local r=$1
  local travail="$BUILD_DIR/fuzz/work/$r" crashs="$BUILD_DIR/fuzz/crashes/$r"
  mkdir -p "$travail" "$crashs"
  local corpus=()
  [ -d "tests/fuzz/corpus/$r" ] && corpus=("tests/fuzz/corpus/$r")
  "$BUILD_DIR/fuzz/fuzz_$r" -max_total_time="$SECONDES" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
    -artifact_prefix="$crashs/" "$travail" "${corpus[@]}" >"$BUILD_DIR/fuzz/$r.log" 2>&1 \
    && echo "$r: no crash" || {
      echo "$r: stopped, see $BUILD_DIR/fuzz/$r.log and $crashs/"
      touch "$ARRETS/$r"
    }
}
for r in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
  lancer "$r" &
done
wait
if [ -n "$(ls -A "$ARRETS")" ]; then
  echo "stopped on a finding: $(ls "$ARRETS" | tr '\n' ' ')" >&2
  exit 1
fi
