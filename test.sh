#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (Debug, AddressSanitizer
# and UndefinedBehaviorSanitizer), starts a throw-away PostgreSQL 15 cluster on
# a free port of 127.0.0.1 and runs every test in the stations' zone
# (America/Sao_Paulo): the database tests run on SQLite
# and again on PostgreSQL, and each bench runs once at a small size. The
# longest tests start first, beside the others. Prints each phase's time and
# the ten longest tests. Exits non-zero on any failure.
set -euo pipefail
VEXO_RAIZ=$(cd "$(dirname "$0")" && pwd)
source "$VEXO_RAIZ/scripts/dependencias.sh"
source "$VEXO_RAIZ/scripts/fases.sh"
VEXO_BUILD="$VEXO_RAIZ/build-test"

vexo_fase instalar vexo_instalar "${VEXO_PACOTES[@]}" postgresql-15 pgbouncer tzdata
vexo_fase configurar vexo_configurar "$VEXO_BUILD" -DCMAKE_BUILD_TYPE=Debug -DVEXO_SANITIZE=ON -DVEXO_TESTS=ON -DVEXO_BENCH=ON
vexo_fase compilar vexo_construir "$VEXO_BUILD"

# Every test's temporary folders under one folder of this run, removed at
# its end: a test that crashed or was stopped leaves nothing behind.
VEXO_TEMPORARIOS=$(mktemp -d "${TMPDIR:-/tmp}/vexo-testes.XXXXXX")
chmod 1777 "$VEXO_TEMPORARIOS"
source "$VEXO_RAIZ/scripts/postgresql.sh"
source "$VEXO_RAIZ/scripts/grupo.sh"
# Whatever the run's outcome, its exit status unchanged; stopped, nothing it
# started outlives it.
vexo_ao_sair() {
  local rc=$?
  vexo_encerrar_execucao "$VEXO_TEMPORARIOS" || true
  vexo_pg_parar || true
  rm -rf "$VEXO_TEMPORARIOS" || true
  exit "$rc"
}
trap vexo_ao_sair EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
# The server starts first: what runs with this run's TMPDIR is ended at the
# exit before the server is stopped.
vexo_pg_iniciar
export TMPDIR=$VEXO_TEMPORARIOS

export VEXO_PG_HOST=127.0.0.1 VEXO_PG_PORT VEXO_PG_USER=vexo VEXO_PG_PASSWORD= VEXO_PG_DONO
export TZ=America/Sao_Paulo
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
source "$VEXO_RAIZ/scripts/custos.sh"
source "$VEXO_RAIZ/scripts/recursos.sh"
vexo_custos_semear "$VEXO_BUILD"
# The build folder names its resources file to ctest (scripts/recursos.sh).
echo "Tests driving the programs: at most $(vexo_recursos_vagas) at once"
resultado=0
vexo_fase testar vexo_em_grupo ctest --test-dir "$VEXO_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 300 \
  || resultado=$?
vexo_custos_mais_longos "$VEXO_BUILD" 10
vexo_fases_resumo
exit $resultado
