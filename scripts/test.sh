#!/usr/bin/env bash
# Installs, builds and runs every test, then lists the tests that skipped with their reasons (a
# test skips when the machine lacks what it needs; the list keeps that visible in the CI output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The test build leaves out the libraries' debug information (about a fifth of their compile time):
# the tests are compiled without it already, and their executables are linked without it. The
# benchmarks are not run by the tests and are left out too (forty-odd executables, a sixteenth of
# the build): `bash scripts/build.sh` builds them. The libraries of windows, dialogs and texts are
# compiled at -O1 (VELMOR_TEST_BUILD_LIGHT, cmake/Velmor.cmake).
bash scripts/build.sh -DVELMOR_BUILD_TESTS=ON -DVELMOR_BUILD_BENCH=OFF -DVELMOR_TEST_BUILD_LIGHT=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
cd "${BUILD_DIR:-build}"
rapport="$PWD/Testing/ctest-junit.xml"
mkdir -p Testing
rm -f "$rapport"
# Each test process writes its GoogleTest report here (cmake/SuitesGTest.cmake): the skipped tests
# and their reasons are read from them at the end.
rm -rf Testing/gtest
mkdir -p Testing/gtest
etat=0
# The tests that run a program of the tree (TableauCommande, RechercheDates, the previews) keep its
# desktop settings here, not in the user's own configuration folder; the test executables make a
# folder of their own for each process.
mkdir -p Testing/reglages
export XDG_CONFIG_HOME="$PWD/Testing/reglages"
# The tests run under eatmydata: the program writes every user file through the checked writer,
# whose flush to the disk (fdatasync) a test never needs, and those flushes were most of the time the
# tests spent waiting (the natal text's end-to-end suite made 1,911 of them; on a loaded machine it
# took 21 s instead of 43, and the date searches' suite 23 s instead of 127). Only the durability
# goes: every write, rename and failure the tests look at stays.
QT_QPA_PLATFORM=offscreen eatmydata ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --output-junit "$rapport" ||
  etat=$?
bash ../scripts/tests_sautes.sh Testing/gtest || true
exit "$etat"
