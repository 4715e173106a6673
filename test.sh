#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (Debug, AddressSanitizer
# and UndefinedBehaviorSanitizer), starts a throw-away PostgreSQL 15 cluster on
# a free port of 127.0.0.1 and runs every test in the stations' zone
# (America/Sao_Paulo): the database tests run on SQLite
# and again on PostgreSQL, and each bench runs once at a small size. Exits
# non-zero on any failure.
set -euo pipefail
VEXO_RAIZ=$(cd "$(dirname "$0")" && pwd)
source "$VEXO_RAIZ/scripts/dependencias.sh"

vexo_instalar "${VEXO_PACOTES[@]}" postgresql-15 tzdata
vexo_compilar "$VEXO_RAIZ/build-test" -DCMAKE_BUILD_TYPE=Debug -DVEXO_SANITIZE=ON -DVEXO_TESTS=ON -DVEXO_BENCH=ON

source "$VEXO_RAIZ/scripts/postgresql.sh"
trap vexo_pg_parar EXIT
vexo_pg_iniciar

export VEXO_PG_HOST=127.0.0.1 VEXO_PG_PORT VEXO_PG_USER=vexo VEXO_PG_PASSWORD= VEXO_PG_DONO
export TZ=America/Sao_Paulo
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$VEXO_RAIZ/build-test" --output-on-failure --parallel "$(nproc)" --timeout 300
