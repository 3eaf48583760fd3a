#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a bounded time.
# Environment: FUZZ_SECONDS per target (default 20), FUZZ_BUILD_DIR (default build-fuzz).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-"$here/build-fuzz"}
seconds=${FUZZ_SECONDS:-20}

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON -DQV_WERROR=ON
cmake --build "$build_dir" -j "$(nproc)"

work="$build_dir/fuzz-run"
rm -rf "$work"
mkdir -p "$work"
"$build_dir/make_fuzz_seeds" "$work/seeds"

failed=0
passed=0
for target in alphabet motif design_file dst_import byte_pair_import pes_import style \
    sign_code_import absolute_record_import absolute_word_import flag_byte_import dat_import escape_pair_import \
    outline_import stitch_recogniser bmp; do
  seeds="$work/seeds/${target%_file}"
  corpus="$work/corpus-$target"
  mkdir -p "$corpus" "$seeds"
  echo "fuzzing $target for ${seconds}s"
  if ! (cd "$work" && "$build_dir/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 "$corpus" "$seeds" > "$work/$target.log" 2>&1); then
    echo "fuzz target $target failed:" >&2
    tail -n 60 "$work/$target.log" >&2
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
    grep -E "stat::number_of_executed_units|Done" "$work/$target.log" | tail -n 2
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
