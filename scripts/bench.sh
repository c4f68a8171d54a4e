#!/usr/bin/env bash
# The benchmarks: set-up (the native group of scripts/setup.sh, plus OpenCV's image processing for the
# template-matching baseline, needed by the benchmarks only), a Release build in build/bench, one
# run of every benchmark (well within five minutes), then the summary of ratios and goals.
# Google Benchmark's JSON results are left in build/bench/bench.json. Arguments are passed to the
# bench, e.g. --benchmark_filter=ReadCardRow.
set -euo pipefail
cd "$(dirname "$0")/.."

# OpenCV's image processing is for the template-matching baseline only: the tests never need it.
bash scripts/setup.sh native libopencv-imgproc-dev

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON \
  -DVANTREL_TESTS=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" --target vantrel_bench
# Fifteen repetitions of at least 0.1 s each, those of all benchmarks shuffled together so that
# a change of load on the machine falls on every figure alike; the summary takes medians.
build/bench/bench/vantrel_bench --benchmark_min_time=0.1 --benchmark_repetitions=15 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out=build/bench/bench.json --benchmark_out_format=json "$@"
