# Throw-away PostgreSQL clusters for the tests, each owned by an unprivileged
# user (initdb refuses root), on a free port of 127.0.0.1: Debian's 15, or
# the version whose binary folder is given. Sourced by test.sh.

# The first port from $1 on that nothing answers on. Another cluster may
# take it before ours starts, so the caller retries on a refusal.
vexo_pg_porta_livre() {
  local p
  for p in $(seq "$1" 55633); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      echo "$p"
      return 0
    fi
  done
  return 1
}

# vexo_pg_iniciar [binary folder]: sets VEXO_PG_PORT, VEXO_PG_DIR (its data
# and log) and VEXO_PG_CTL; vexo_pg_parar stops every cluster started.
VEXO_PG_INICIADOS=()
vexo_pg_iniciar() {
  local bin=${1:-}
  [ -n "$bin" ] || bin=$(dirname "$(dpkg -L postgresql-15 | grep 'bin/initdb$')")
  VEXO_PG_DIR=$(mktemp -d /tmp/vexo-pg.XXXXXX)
  VEXO_PG_DONO=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    VEXO_PG_DONO=vexotest
    id "$VEXO_PG_DONO" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$VEXO_PG_DONO"
    chown "$VEXO_PG_DONO" "$VEXO_PG_DIR"
  fi
  VEXO_PG_CTL="$bin/pg_ctl"
  VEXO_PG_INICIADOS+=("$VEXO_PG_CTL|$VEXO_PG_DIR")
  vexo_pg_como_dono "$bin/initdb" -D "$VEXO_PG_DIR/data" -U vexo --auth=trust -E UTF8 >/dev/null
  local inicio=$((55433 + RANDOM % 150)) tentativa
  for tentativa in 1 2 3 4 5 6 7 8; do
    VEXO_PG_PORT=$(vexo_pg_porta_livre "$inicio") || return 1
    if vexo_pg_como_dono "$VEXO_PG_CTL" -D "$VEXO_PG_DIR/data" -l "$VEXO_PG_DIR/log" -w \
      -o "-p $VEXO_PG_PORT -k $VEXO_PG_DIR -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
      start >/dev/null; then
      echo "PostgreSQL $(vexo_pg_como_dono "$bin/postgres" --version | awk '{ print $3 }') test cluster on 127.0.0.1:$VEXO_PG_PORT"
      return 0
    fi
    inicio=$((VEXO_PG_PORT + 1))
  done
  return 1
}

vexo_pg_como_dono() {
  if [ "$VEXO_PG_DONO" = "$(id -un)" ]; then
    "$@"
  else
    runuser -u "$VEXO_PG_DONO" -- "$@"
  fi
}

vexo_pg_parar() {
  local rc=$? iniciado
  for iniciado in "${VEXO_PG_INICIADOS[@]}"; do
    vexo_pg_como_dono "${iniciado%%|*}" -D "${iniciado##*|}/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "${iniciado##*|}"
  done
  VEXO_PG_INICIADOS=()
  return $rc
}
