#!/usr/bin/env bash
# Sets up, builds and starts the program; puts the lace library into the product folder.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
BUILD_DIR="$build_dir" bash "$here/scripts/setup.sh"
# The lace library goes into the product folder once; a library already there is the user's.
# The product folder lies in the documents folder the program uses: the one the user-dirs
# file names (unless that is the home folder itself), else ~/Documents.
documents="$HOME/Documents"
user_dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
if [[ -r "$user_dirs" ]]; then
  named=$(sed -n 's/^[[:space:]]*XDG_DOCUMENTS_DIR="\{0,1\}\([^"]*\)"\{0,1\}.*$/\1/p' "$user_dirs" | tail -n 1)
  named=${named/#\$HOME/$HOME}
  if [[ "$named" == /* && "${named%/}" != "$HOME" ]]; then documents=${named%/}; fi
fi
product_folder="$documents/Quorvane"
mkdir -p "$product_folder"
if [[ ! -e "$product_folder/LaceObjects.ldf" ]]; then
  cp -n "$build_dir/LaceObjects.ldf" "$product_folder/LaceObjects.ldf"
fi
exec "$build_dir/quorvane" "$@"
