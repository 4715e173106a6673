# Times the phases of a command line script. Sourced by test.sh.

VEXO_FASES=()

# vexo_fase <name> <command...>: runs the command, keeping its time.
vexo_fase() {
  local nome=$1 inicio rc=0
  shift
  inicio=$(date +%s)
  "$@" || rc=$?
  VEXO_FASES+=("$nome $(( $(date +%s) - inicio ))")
  return $rc
}

vexo_fases_resumo() {
  local f
  echo "Phases (seconds):"
  for f in "${VEXO_FASES[@]}"; do echo "  $f"; done
}
