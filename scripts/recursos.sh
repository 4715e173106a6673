# The machine's resources that tests share and cannot make their own, in
# the JSON file ctest takes to bound them. The build's configuration writes
# it into the build folder, which names it to every ctest line run there;
# `scripts/recursos.sh <file>` alone writes that file.

# MiB of memory a test that drives the instrumented programs may take
# (its own process and the programs it starts, some 2.5 GiB at their peak).
VEXO_MEMORIA_POR_PROGRAMAS=2900

# "memoria": one slot per VEXO_MEMORIA_POR_PROGRAMAS MiB of the machine's
# memory, at least one.
vexo_recursos_vagas() {
  local kib slots
  kib=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
  slots=$(( kib / (VEXO_MEMORIA_POR_PROGRAMAS * 1024) ))
  [ "$slots" -ge 1 ] || slots=1
  echo "$slots"
}

# vexo_recursos <file>: writes that file.
vexo_recursos() {
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"memoria": [{"id": "0", "slots": %d}]}]}\n' \
    "$(vexo_recursos_vagas)" >"$1"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  vexo_recursos "${1:?file}"
fi
