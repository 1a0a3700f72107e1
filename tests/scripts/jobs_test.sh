#!/usr/bin/env bash
# The build scripts take their job count from $JOBS, else the cores; a count
# that is no whole number of 1 or more is refused before anything runs.
set -u
cd "$(dirname "$0")/../.."
fail=0
check() {  # what, expected, got
  if [ "$2" != "$3" ]; then echo "FAIL: $1: expected \"$2\", got \"$3\"" >&2; fail=1; fi
}
count() { env "$@" bash -c '. scripts/jobs.sh && echo "$jobs"' 2>/dev/null; }
check "JOBS=2" 2 "$(count JOBS=2)"
check "no JOBS" "$(nproc)" "$(count -u JOBS)"
check "empty JOBS" "$(nproc)" "$(count JOBS=)"
for bad in abc 0 -1 "2 3"; do
  env JOBS="$bad" bash -c '. scripts/jobs.sh' 2>/dev/null
  check "JOBS=\"$bad\" exit status" 2 "$?"
done
# Every script that builds takes its count from there.
for s in scripts/test.sh scripts/run.sh scripts/package.sh scripts/fuzz.sh; do
  grep -q '^\. scripts/jobs\.sh' "$s" || { echo "FAIL: $s does not read the job count" >&2; fail=1; }
  if grep -q 'nproc' "$s"; then echo "FAIL: $s counts the cores itself" >&2; fail=1; fi
done
exit $fail
