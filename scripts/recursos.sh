# The machine's resources that tests share and cannot make their own, in
# the JSON file ctest takes to bound them. Sourced by test.sh.

# MiB of memory a test that drives the instrumented programs may take
# (its own process and the programs it starts, some 2.5 GiB at their peak).
VEXO_MEMORIA_POR_PROGRAMAS=2900

# vexo_recursos <file>: writes that file: "memoria", one slot per
# VEXO_MEMORIA_POR_PROGRAMAS MiB of the machine's memory (at least one).
vexo_recursos() {
  local kib slots
  kib=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
  slots=$(( kib / (VEXO_MEMORIA_POR_PROGRAMAS * 1024) ))
  [ "$slots" -ge 1 ] || slots=1
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"memoria": [{"id": "0", "slots": %d}]}]}\n' "$slots" >"$1"
  echo "Tests driving the programs: at most $slots at once"
}
