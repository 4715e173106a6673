#!/usr/bin/env bash
# A run stopped by SIGTERM ends what it started: the command's group, and a
# process that left the group for a session of its own, before its folder goes.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
pasta=$(mktemp -d)
marcas=$(mktemp -d)
trap 'kill "${vizinho:-}" 2>/dev/null; rm -rf "$pasta" "$pasta-vizinha" "$marcas"' EXIT

cat >"$marcas/execucao.sh" <<FIM
source "$raiz/scripts/grupo.sh"
trap 'vexo_encerrar_execucao "$pasta"; rm -rf "$pasta/dentro"' EXIT
trap 'exit 143' TERM
export TMPDIR=$pasta
mkdir -p "$pasta/dentro"
vexo_em_grupo bash -c 'trap "" TERM; setsid sleep 300 & echo \$! >"$marcas/sessao"; sleep 300 & echo \$! >"$marcas/grupo"; wait'
FIM
# A process of another run, its TMPDIR beside this run's folder and named
# alike, outlives the stop.
mkdir -p "$pasta-vizinha"
TMPDIR="$pasta-vizinha" sleep 300 &
vizinho=$!
bash "$marcas/execucao.sh" &
execucao=$!
for _ in $(seq 100); do [ -s "$marcas/sessao" ] && [ -s "$marcas/grupo" ] && break; sleep 0.1; done
kill -TERM "$execucao"
rc=0
wait "$execucao" || rc=$?
[ "$rc" = 143 ] || { echo "exit status $rc, not 143"; exit 1; }
# Alive: there and not a zombie waiting for its reaper.
vivo() { [ -r "/proc/$1/stat" ] && ! awk '{ exit $3 == "Z" ? 0 : 1 }' "/proc/$1/stat" 2>/dev/null; }
for quem in sessao grupo; do
  pid=$(cat "$marcas/$quem")
  if vivo "$pid"; then
    echo "the $quem's process $pid outlived the run"
    kill -KILL "$pid"
    exit 1
  fi
done
vivo "$vizinho" || { echo "a process of another run was ended too"; exit 1; }
[ ! -e "$pasta/dentro" ] || { echo "the run's folder is still there"; exit 1; }
echo "every process of the stopped run ended"
