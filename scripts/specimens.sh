#!/usr/bin/env bash
# Builds the program and draws the specimen pictures of the bundled alphabets into
# docs/specimens/ (each alphabet's characters laid out, sewn and drawn headless).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
BUILD_DIR="$build_dir" bash "$here/scripts/setup.sh"
mkdir -p "$here/docs/specimens"
"$build_dir/specimen" "$build_dir" "$here/docs/specimens"
ls "$here/docs/specimens"
