# The whole run on the PostgreSQL 15 cluster, and beside it the server-facing
# set (label "versoes") on each other version's cluster, one version after
# another. Sourced by test.sh, which has started the clusters
# (VEXO_PG_PORTAS: major → port) and named their binaries
# (VEXO_PG_BINARIOS_<major>).
#
# The programs' tests of both runs share the machine's memory: the set's
# one program test takes a slot, the whole run the others. Each version's
# ctest output goes to Testing/versoes/<major>.log of the build folder,
# printed at the end where it failed.

# How many of the set's tests run at once, beside the whole run.
VEXO_VERSOES_PARALELO=${VEXO_VERSOES_PARALELO:-6}

vexo_versoes_pasta() {
  echo "$1/Testing/versoes"
}

# vexo_recursos_com <file> <slots>: a resources file of that many slots.
vexo_recursos_com() {
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"memoria": [{"id": "0", "slots": %d}]}]}\n' "$2" >"$1"
}

# vexo_testar_versao <build folder> <major>: the set on that version; its
# log, its seconds and its exit status in the folder of the versions.
vexo_testar_versao() {
  local build=$1 major=$2 pasta inicio rc=0 binarios
  pasta=$(vexo_versoes_pasta "$build")
  binarios=VEXO_PG_BINARIOS_$major
  inicio=$(date +%s)
  VEXO_PG_PORT=${VEXO_PG_PORTAS[$major]} VEXO_PG_BINARIOS=${!binarios} VEXO_RECURSOS="$pasta/recursos.json" \
    ctest --test-dir "$build" -L '^versoes$' --no-tests=error --output-on-failure \
    --parallel "$VEXO_VERSOES_PARALELO" --timeout 300 \
    >"$pasta/$major.log" 2>&1 || rc=$?
  echo "$(( $(date +%s) - inicio )) $rc" >"$pasta/$major.fim"
  return $rc
}

vexo_testar_as_versoes() {
  local build=$1 major rc=0
  for major in "${VEXO_PG_OUTRAS_VERSOES[@]}"; do
    vexo_testar_versao "$build" "$major" || rc=1
  done
  return $rc
}

# vexo_testar_em_cada_versao <build folder>: both runs; non-zero when either
# failed.
vexo_testar_em_cada_versao() {
  local build=$1 pasta vagas inteira versoes rc=0
  pasta=$(vexo_versoes_pasta "$build")
  rm -rf "$pasta"
  mkdir -p "$pasta"
  vagas=$(vexo_recursos_vagas)
  [ "$vagas" -gt 1 ] && vagas=$((vagas - 1))
  vexo_recursos_com "$pasta/inteira.json" "$vagas"
  vexo_recursos_com "$pasta/recursos.json" 1
  VEXO_RECURSOS="$pasta/inteira.json" ctest --test-dir "$build" -LE '^versoes$' --output-on-failure \
    --parallel "$(nproc)" --timeout 300 &
  inteira=$!
  vexo_testar_as_versoes "$build" &
  versoes=$!
  wait "$inteira" || rc=1
  wait "$versoes" || rc=1
  return $rc
}

# vexo_versoes_resumo <build folder>: each version's count and time; the
# log of each that failed or did not finish.
vexo_versoes_resumo() {
  local pasta major segundos rc contagem
  pasta=$(vexo_versoes_pasta "$1")
  echo "The server-facing set on each other PostgreSQL version:"
  for major in "${VEXO_PG_OUTRAS_VERSOES[@]}"; do
    contagem=$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$pasta/$major.log" 2>/dev/null || true)
    if [ ! -f "$pasta/$major.fim" ]; then
      echo "  PostgreSQL $major: did not finish"
      continue
    fi
    read -r segundos rc <"$pasta/$major.fim"
    echo "  PostgreSQL $major: ${contagem:-no count} in $segundos s"
    if [ "$rc" -ne 0 ]; then
      echo "---- PostgreSQL $major: the set's output ($pasta/$major.log) ----"
      cat "$pasta/$major.log"
    fi
  done
}
