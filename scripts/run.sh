#!/usr/bin/env bash
# Sets up, builds and starts the program; puts the lace library into the product folder.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
BUILD_DIR="$build_dir" bash "$here/scripts/setup.sh"
# The lace library goes into the product folder once; a library already there is the user's.
product_folder="$HOME/Documents/Quorvane"
mkdir -p "$product_folder"
if [[ ! -e "$product_folder/LaceObjects.ldf" ]]; then
  cp -n "$build_dir/LaceObjects.ldf" "$product_folder/LaceObjects.ldf"
fi
exec "$build_dir/quorvane" "$@"
