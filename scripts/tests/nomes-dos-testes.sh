#!/usr/bin/env bash
# Every test of the build folder has a name of its own, with no space in it:
# ctest keeps each test's cost under its name, split on spaces, so a name
# shared or holding a space loses its cost and the longest-first order.
set -euo pipefail
nomes=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$nomes" ] || { echo "no tests listed in $1"; exit 1; }
falhas=0
repetidos=$(printf '%s\n' "$nomes" | sort | uniq -d)
if [ -n "$repetidos" ]; then
  echo "names given to more than one test:"
  printf '  %s\n' $repetidos
  falhas=1
fi
espacos=$(printf '%s\n' "$nomes" | grep ' ' || true)
if [ -n "$espacos" ]; then
  echo "$(printf '%s\n' "$espacos" | wc -l) names holding a space, such as:"
  printf '%s\n' "$espacos" | head -n 5 | sed 's/^/  /'
  falhas=1
fi
[ $falhas = 0 ] && echo "$(printf '%s\n' "$nomes" | wc -l) tests, each named once, no name with a space"
exit $falhas
