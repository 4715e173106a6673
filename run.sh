#!/usr/bin/env bash
# Installs what is missing, builds, and starts the point of sale on the embedded
# database of a program folder (./run, or VEXO_HOME when set).
set -euo pipefail
VEXO_RAIZ=$(cd "$(dirname "$0")" && pwd)
source "$VEXO_RAIZ/scripts/dependencias.sh"

vexo_instalar "${VEXO_PACOTES[@]}"
vexo_compilar "$VEXO_RAIZ/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_TESTS=OFF

export VEXO_HOME=${VEXO_HOME:-$VEXO_RAIZ/run}
# The programs are windowed; on a machine with no display they run offscreen.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
mkdir -p "$VEXO_HOME"
# The first run prepares the demonstration station there; later runs find it
# prepared and leave its settings and database alone.
"$VEXO_RAIZ/build-run/bin/estacaodemo" "$VEXO_HOME"
exec "$VEXO_RAIZ/build-run/bin/ZAV" "$@"
