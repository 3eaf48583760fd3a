#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
BUILD_DIR="$build_dir" bash "$here/scripts/setup.sh"
exec "$build_dir/quorvane" "$@"
