#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (a test that passes twenty minutes fails).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
BUILD_DIR="$build_dir" bash "$here/scripts/setup.sh"
ctest --test-dir "$build_dir" --output-on-failure --timeout 1200 -j "$(nproc)"
