#!/usr/bin/env bash
# `make test`: every stage in turn, each building only what it runs, then each stage's duration (also
# when a stage fails, so a slow or failing stage is seen at once).
set -euo pipefail
cd "$(dirname "$0")/.."

names=()
seconds=()
running="" # the stage under way, when one stopped the run
started=0
summary() {
  local status=$?
  if [ -n "$running" ]; then
    seconds[-1]=$((SECONDS - started))
    names[-1]="${names[-1]} (failed)"
  fi
  echo
  echo "make test: stage durations"
  local total=0
  for i in "${!names[@]}"; do
    printf '  %-34s %4d:%02d\n' "${names[$i]}" $((seconds[i] / 60)) $((seconds[i] % 60))
    total=$((total + seconds[i]))
  done
  printf '  %-34s %4d:%02d\n' "total" $((total / 60)) $((total % 60))
  exit "$status"
}
trap summary EXIT

stage() {
  running=$1
  started=$SECONDS
  shift
  names+=("$running")
  seconds+=(0)
  "$@"
  seconds[-1]=$((SECONDS - started))
  running=""
}

make="make --no-print-directory"
stage "packages" scripts/install-deps.sh
stage "build (everything)" $make build
stage "tests" ctest --preset default
stage "installed tree and package" scripts/check-install.sh
stage "sanitizer build (core tests)" $make build-sanitize
stage "sanitizer tests" ctest --preset sanitize
stage "packager's build (core, CLI)" $make build-release
stage "fuzz build and runs" $make fuzz
