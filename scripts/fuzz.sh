#!/usr/bin/env bash
# Fuzzing: set-up (the native group of scripts/setup.sh, plus clang and libFuzzer's runtime), the
# libFuzzer targets built in build/fuzz with AddressSanitizer and UndefinedBehaviorSanitizer,
# then each target run for SECONDS seconds, one after the other:
#   scripts/fuzz.sh SECONDS [TARGET...]
#     targets: bmp_reader png_reader row_reader tracker_steps label_file
# Each target starts from its seed corpus (fuzz/corpus/<target>/) and its kept regressions
# (fuzz/regressions/<target>/); what it learns goes to build/fuzz/corpus/<target>/. An input that
# crashes, breaks a rule, leaks, hangs or exhausts memory is written to build/fuzz/findings/
# <target>/, and the run fails. Once the fault is fixed, keep the input in
# fuzz/regressions/<target>/, so that the test command replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(bmp_reader png_reader row_reader tracker_steps label_file)
fi

# clang and libFuzzer's runtime are for the fuzzers only: the tests never need them.
bash scripts/setup.sh native clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_FUZZ=ON -DVANTREL_TESTS=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Any sanitizer report ends the target's run as a finding.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in "${targets[@]}"; do
  work=build/fuzz/corpus/$target findings=build/fuzz/findings/$target log=build/fuzz/logs/$target.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  inputs=("$work" "fuzz/corpus/$target")
  if [ -d "fuzz/regressions/$target" ]; then inputs+=("fuzz/regressions/$target"); fi
  options=(-max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1
           -artifact_prefix="$findings/")
  if [ -f "fuzz/dictionaries/$target.dict" ]; then options+=(-dict="fuzz/dictionaries/$target.dict"); fi
  echo "== fuzz $target for $seconds s (log: $log)" >&2
  if "build/fuzz/fuzz/fuzz_$target" "${options[@]}" "${inputs[@]}" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done " "$log" >&2 || true
  else
    status=1
    echo "== fuzz $target FOUND A FAULT; the input is in $findings/:" >&2
    grep -v "^#[0-9]" "$log" | tail -n 40 >&2
  fi
done
if [ "$status" -eq 0 ]; then echo "== fuzz: no target found anything" >&2; fi
exit "$status"
