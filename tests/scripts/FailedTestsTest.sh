#!/usr/bin/env bash
# scripts/failed-tests on a CTest log of one test for each status: the output
# of a test is shown exactly when CTest's status says it failed, whatever its
# name holds.
# Usage: FailedTestsTest.sh <scripts/failed-tests>
set -uo pipefail
failed_tests=$1
failures=0

# name | CTest's status | shown
cases=(
  "puzzle.SolverTest.AFailedSolveLeavesTheTalliesAsTheyWere|  Passed    0.01 sec|no"
  "window.NotRunOrFailedTimeoutNames|  Passed    0.01 sec|no"
  "window.Broken|***Failed    0.20 sec|yes"
  "window.Crash|***Exception: SegFault  0.10 sec|yes"
  "window.Hang|***Timeout  60.01 sec|yes"
  "window.Missing|***Not Run   0.00 sec|yes"
  "orca.Absent|***Skipped   0.01 sec|no"
  "window.Switched.Off|***Not Run (Disabled)   0.00 sec|no"
)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
number=0
for case in "${cases[@]}"; do
  IFS='|' read -r name status _ <<<"$case"
  number=$((number + 1))
  printf '    Start %2d: %s\n' "$number" "$name"
  printf '%2d/%d Test #%d: %s ....%s\n' "$number" "${#cases[@]}" "$number" "$name" "$status"
  echo "output of $name"
done >"$log"
echo "50% tests passed, 5 tests failed out of ${#cases[@]}" >>"$log"

shown=$("$failed_tests" "$log")
for case in "${cases[@]}"; do
  IFS='|' read -r name status expected <<<"$case"
  if grep -qx "output of $name" <<<"$shown"; then got=yes; else got=no; fi
  if [ "$got" = "$expected" ]; then
    echo "PASS: $name ($status): shown $got"
  else
    echo "FAIL: $name ($status): shown $got, expected $expected"
    failures=$((failures + 1))
  fi
done
if grep -qx "50% tests passed, 5 tests failed out of ${#cases[@]}" <<<"$shown"; then
  echo "PASS: CTest's summary line"
else
  echo "FAIL: CTest's summary line is missing"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
