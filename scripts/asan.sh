#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (or
# $BUILD_DIR) and runs every test under them. Not part of the default CI: run it by hand or from a
# nightly job. LeakSanitizer reads tests/lsan.supp, which lists the allocations that Qt, fontconfig
# and the graphics stack keep for the life of the process; any other leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-asan}
JOBS=${JOBS:-3}
# GCC's -fsanitize=undefined leaves out the checks of a floating value converted to an integer it
# does not fit (a number read from a file) and of a floating division by zero: both are named.
SANITIZERS="address,undefined,float-cast-overflow,float-divide-by-zero"
FLAGS="-fsanitize=$SANITIZERS -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMOR_BUILD_TESTS=ON \
  -DVELMOR_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$SANITIZERS" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$SANITIZERS" "$@"
# The build runs our own data generators (sanitized too): their leaks at exit do not matter, and
# what UBSan finds in them is printed without stopping the build. TARGETS="charts_tests texts_tests"
# builds and runs those test programs only (the CTest tests of the same names).
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=0 \
  cmake --build "$BUILD_DIR" --parallel "$JOBS" ${TARGETS:+--target $TARGETS}
SUPP="$(pwd)/tests/lsan.supp"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$SUPP:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD_DIR"
if [ -n "${TARGETS:-}" ]; then
  ctest --output-on-failure --parallel "$JOBS" --timeout 1200 -R "^($(echo $TARGETS | tr ' ' '|'))"
else
  ctest --output-on-failure --parallel "$JOBS" --timeout 1200
fi
