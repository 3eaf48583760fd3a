#!/usr/bin/env bash
# Builds the program and draws the sample sheets of the bundled alphabets into
# docs/alphabet-samples/ (each alphabet's characters laid out, sewn and drawn headless).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
BUILD_DIR="$build_dir" bash "$here/scripts/setup.sh"
mkdir -p "$here/docs/alphabet-samples"
"$build_dir/sample_sheet" "$build_dir" "$here/docs/alphabet-samples"
ls "$here/docs/alphabet-samples"
