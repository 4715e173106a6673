# The tests' costs, so that ctest starts the longest first: ctest learns
# them only from an earlier run in the same build folder, which a fresh
# clone lacks, so a measured list is kept in the sources
# (scripts/custos-dos-testes.txt). Sourced by test.sh; `scripts/custos.sh
# <build folder>` run alone writes the list anew from that folder's last run.

VEXO_CUSTOS_LISTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/custos-dos-testes.txt"
# Tests shorter than this (seconds) need no place in the list.
VEXO_CUSTO_MINIMO=5

vexo_custos_arquivo() {
  echo "$1/Testing/Temporary/CTestCostData.txt"
}

# A build folder without its own measured costs gets the list's.
vexo_custos_semear() {
  local arquivo
  arquivo=$(vexo_custos_arquivo "$1")
  [ -s "$arquivo" ] && return 0
  mkdir -p "$(dirname "$arquivo")"
  cp "$VEXO_CUSTOS_LISTA" "$arquivo"
}

# vexo_custos_mais_longos <build folder> <n>: the n longest tests of the
# folder's runs, with their seconds.
vexo_custos_mais_longos() {
  local arquivo
  arquivo=$(vexo_custos_arquivo "$1")
  [ -s "$arquivo" ] || return 0
  echo "The $2 longest tests (seconds):"
  # awk reads to the end: head would close the pipe on sort, whose SIGPIPE
  # pipefail turns into the command's exit status.
  sed '/^---$/,$d' "$arquivo" | sort -k3 -g -r | awk -v n="$2" 'NR <= n { printf "  %8.1f  %s\n", $3, $1 }'
}

# vexo_custos_gravar <build folder>: the list from the folder's runs, its
# tests of VEXO_CUSTO_MINIMO seconds or more, the longest first.
vexo_custos_gravar() {
  local arquivo
  arquivo=$(vexo_custos_arquivo "$1")
  sed '/^---$/,$d' "$arquivo" | awk -v m="$VEXO_CUSTO_MINIMO" '$3 >= m { print $1, 1, $3 }' | sort -k3 -g -r \
    >"$VEXO_CUSTOS_LISTA"
  echo "$(wc -l <"$VEXO_CUSTOS_LISTA") tests written to $VEXO_CUSTOS_LISTA"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  vexo_custos_gravar "${1:?build folder}"
fi
