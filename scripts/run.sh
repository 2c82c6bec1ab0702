#!/usr/bin/env bash
# Installs, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh -DVELMOR_BUILD_TESTS=OFF -DVELMOR_BUILD_BENCH=OFF
exec "${BUILD_DIR:-build}/bin/Qor11" "$@"
