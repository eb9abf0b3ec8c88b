#!/usr/bin/env bash
# Fuzzes every libFuzzer target built in BUILD_DIR/fuzz for SECONDS each, all at
# once, each on a working corpus of its own seeded from fuzz/corpus/<target>/ (the
# repository's seeds are never written). Prints the runs of each target; fails
# when any target reports a finding, whose input libFuzzer leaves in the working
# folder. FUZZ_TARGETS, when set, names the targets to run (space-separated).
#   run_fuzzers.sh BUILD_DIR SECONDS [WORKERS_PER_TARGET]
set -u
build_dir=$(cd "$1" && pwd)
seconds=$2
workers=${3:-1}
source_dir=$(cd "$(dirname "$0")" && pwd)
work_dir="$build_dir/fuzz-work"
# The targets that make a device per run write its data folder each time; in
# memory that costs little.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Shorter allocation stacks in reports; recording them is most of a run's cost
# in the targets that build a device per run.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=5}
mkdir -p "$work_dir"

pids=()
names=()
for program in "$build_dir"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  mkdir -p "$work_dir/$name/corpus" "$work_dir/$name/findings"
  fork=()
  [ "$workers" -gt 1 ] && fork=(-fork="$workers" -ignore_crashes=0)
  (cd "$work_dir/$name" &&
   "$program" -max_total_time="$seconds" "${fork[@]}" -timeout=10 -rss_limit_mb=4096 \
     -print_final_stats=1 -artifact_prefix=findings/ corpus "$source_dir/corpus/$name" > log.txt 2>&1)  &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}"
  status=$?
  log="$work_dir/${names[$i]}/log.txt"
  # A single process prints its final stats; a fork run prints its cumulative runs.
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  [ -n "$runs" ] || runs=$(grep -o '#[0-9]*' "$log" | tail -1 | tr -d '#')
  findings=$(find "$work_dir/${names[$i]}/findings" -type f | wc -l)
  printf '%-24s runs %12s  findings %d  exit %d\n' "${names[$i]}" "${runs:-?}" "$findings" "$status"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then failed=1; fi
done
exit $failed
