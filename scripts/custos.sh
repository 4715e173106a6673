# The tests' costs, so that ctest starts the longest first: ctest learns
# them only from an earlier run in the same build folder, which a fresh
# clone lacks, so a measured list is kept in the sources
# (scripts/custos-dos-testes.txt). Sourced by test.sh; `scripts/custos.sh
# <build folder>` run alone writes the list anew from that folder's last
# whole run.
#
# ctest's cost file has a line per test, "name runs seconds" (a name never
# holds a space: ctest splits the line on them), then "---" and the tests
# that failed last. ctest averages a run's time with the cost of as many
# earlier runs as the line counts, so each run starts from counts of 0: the
# order still follows the costs, and a test that ran holds this run's time.

VEXO_CUSTOS_LISTA="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/custos-dos-testes.txt"
# Tests shorter than this (seconds) need no place in the list.
VEXO_CUSTO_MINIMO=5

vexo_custos_arquivo() {
  echo "$1/Testing/Temporary/CTestCostData.txt"
}

# The cost lines of a cost file (or the list) as "name runs seconds": only
# lines whose last two fields are numbers, the name all before them.
vexo_custos_linhas() {
  sed '/^---$/,$d' "$1" | awk 'NF >= 3 && $(NF-1) ~ /^[0-9]+$/ && $NF ~ /^[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$/ {
    nome = $1; for (i = 2; i <= NF - 2; i++) nome = nome " " $i
    print nome, $(NF-1), $NF }'
}

# Cost lines, the longest first.
vexo_custos_ordenar() {
  awk '{ print $NF "\t" $0 }' | sort -t "$(printf '\t')" -k1,1 -g -r | cut -f2-
}

# Before a run: a build folder without its own measured costs gets the
# list's; every cost line's count goes to 0, the failed tests kept.
vexo_custos_semear() {
  local arquivo novo
  arquivo=$(vexo_custos_arquivo "$1")
  mkdir -p "$(dirname "$arquivo")"
  [ -s "$arquivo" ] || cp "$VEXO_CUSTOS_LISTA" "$arquivo"
  novo="$arquivo.novo"
  { vexo_custos_linhas "$arquivo" | awk '{ $(NF-1) = 0; print }'; sed -n '/^---$/,$p' "$arquivo"; } >"$novo"
  mv "$novo" "$arquivo"
}

# vexo_custos_mais_longos <build folder> <n>: the n longest tests of the
# folder's last run (those it ran), with the seconds that run measured.
vexo_custos_mais_longos() {
  local arquivo
  arquivo=$(vexo_custos_arquivo "$1")
  [ -s "$arquivo" ] || return 0
  echo "The $2 longest tests of this run (seconds):"
  # awk reads to the end: head would close the pipe on sort, whose SIGPIPE
  # pipefail turns into the command's exit status.
  vexo_custos_linhas "$arquivo" | awk '$(NF-1) > 0' | vexo_custos_ordenar |
    awk -v n="$2" 'NR <= n { t = $NF; $NF = ""; $(NF-1) = ""; sub(/ +$/, ""); printf "  %8.1f  %s\n", t, $0 }'
}

# vexo_custos_gravar <build folder>: the list from the folder's last whole
# run: its tests that ctest -N lists, of VEXO_CUSTO_MINIMO seconds or more,
# the longest first.
vexo_custos_gravar() {
  local arquivo testes
  arquivo=$(vexo_custos_arquivo "$1")
  testes=$(mktemp)
  ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort -u >"$testes"
  vexo_custos_linhas "$arquivo" | awk -v m="$VEXO_CUSTO_MINIMO" -v lista="$testes" '
    BEGIN { while ((getline t < lista) > 0) existe[t] = 1 }
    $NF >= m { nome = $0; sub(/ [^ ]+ [^ ]+$/, "", nome); if (nome in existe) print nome, 0, $NF }' |
    vexo_custos_ordenar >"$VEXO_CUSTOS_LISTA"
  rm -f "$testes"
  echo "$(wc -l <"$VEXO_CUSTOS_LISTA") tests written to $VEXO_CUSTOS_LISTA"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  vexo_custos_gravar "${1:?build folder}"
fi
