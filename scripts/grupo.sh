# Runs the tests in a process group of their own, and ends whatever the run
# started when it is stopped. Sourced by test.sh.

VEXO_GRUPO=

# vexo_em_grupo <command...>: the command as the leader of a new process group.
vexo_em_grupo() {
  set -m
  "$@" &
  VEXO_GRUPO=$!
  set +m
  local rc=0
  wait "$VEXO_GRUPO" || rc=$?
  VEXO_GRUPO=
  return $rc
}

# The processes whose TMPDIR is this run's folder or one below it: those a
# test started in a group or session of its own too. The folder is compared
# as text, never as a pattern.
vexo_processos_da_execucao() {
  local pasta=$1 e pid linha
  for e in /proc/[0-9]*/environ; do
    pid=${e#/proc/}
    pid=${pid%/environ}
    [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] && continue
    {
      while IFS= read -r -d '' linha; do
        case $linha in
          "TMPDIR=$pasta" | "TMPDIR=$pasta/"*) echo "$pid"; break ;;
        esac
      done <"$e"
    } 2>/dev/null
  done
  return 0
}

# vexo_encerrar_execucao <folder>: the group asked to end, then every process
# of the run killed, before its servers stop and its folder goes.
vexo_encerrar_execucao() {
  local pasta=$1 restam t
  if [ -n "$VEXO_GRUPO" ]; then
    kill -TERM -- "-$VEXO_GRUPO" 2>/dev/null || true
    for t in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 -- "-$VEXO_GRUPO" 2>/dev/null || break
      sleep 0.5
    done
    kill -KILL -- "-$VEXO_GRUPO" 2>/dev/null || true
  fi
  restam=$(vexo_processos_da_execucao "$pasta")
  [ -z "$restam" ] || kill -KILL $restam 2>/dev/null || true
}
