#!/usr/bin/env bash
# Installs what is missing, builds, and starts the point of sale on the embedded
# database of a program folder (./run, or VEXO_HOME when set); with
# --retaguarda the back office starts there in its place. With --bombas
# the CBC04 box simulator and the pump-automation manager run beside it, on
# the same folder, until the program ends; the simulator takes its commands
# from this terminal. Other arguments go to the program, which takes them as
# the database server of its engine and saves it as the default; an option
# this script does not know is refused with its usage.
# --postgresql HOST[:PORTA] BANCO USUARIO [--vazia] [--chave ARQUIVO] starts
# no program: it prepares the station (empty with --vazia) on that
# PostgreSQL database, unless a station is there already, and points the
# program folder at it, with the station's signing key (ARQUIVO, copied from
# the computer that prepared it); the password comes from PGPASSWORD, else
# it is asked at the terminal.
# VEXO_BIN names a folder of programs already built, used as they are.
set -euo pipefail
VEXO_RAIZ=$(cd "$(dirname "$0")" && pwd)

# Refused before anything is built or saved: taken for the database server,
# an option would be saved as the folder's and the station not opened.
recusar() {
  {
    echo "$1"
    echo "Uso: ./run.sh [--retaguarda] [--bombas] [SERVIDOR]"
    echo "     ./run.sh --postgresql HOST[:PORTA] BANCO USUARIO [--vazia] [--chave ARQUIVO]"
  } >&2
  exit 2
}

bombas=0
programa=ZAV
argumentos=()
servidor=()
for a in "$@"; do
  if [ ${#servidor[@]} -gt 0 ]; then
    servidor+=("$a")
    continue
  fi
  case "$a" in
    --postgresql) servidor=("$a") ;;
    --bombas) bombas=1 ;;
    --retaguarda) programa=Varnelo ;;
    --vazia | --chave) recusar "$a só vale depois de --postgresql HOST[:PORTA] BANCO USUARIO." ;;
    --*) recusar "Opção desconhecida: $a" ;;
    *) argumentos+=("$a") ;;
  esac
done

if [ -z "${VEXO_BIN:-}" ]; then
  source "$VEXO_RAIZ/scripts/dependencias.sh"
  vexo_instalar "${VEXO_PACOTES[@]}"
  vexo_compilar "$VEXO_RAIZ/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_TESTS=OFF
  VEXO_BIN=$VEXO_RAIZ/build-run/bin
fi

export VEXO_HOME=${VEXO_HOME:-$VEXO_RAIZ/run}
# The programs are windowed; on a machine with no display they run offscreen.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
mkdir -p "$VEXO_HOME"
if [ ${#servidor[@]} -gt 0 ]; then
  exec "$VEXO_BIN/estacaodemo" "${servidor[@]}"
fi
# The first run prepares the demonstration station there; later runs find it
# prepared and leave its settings and database alone.
"$VEXO_BIN/estacaodemo" "$VEXO_HOME"
if [ $bombas = 0 ]; then
  exec "$VEXO_BIN/$programa" "${argumentos[@]}"
fi

# What this script started ends with the program, however it ends: the
# program runs in the background so that a signal to this script reaches it
# too.
filhos=()
encerrar() {
  [ ${#filhos[@]} = 0 ] || kill "${filhos[@]}" 2>/dev/null || true
  wait
}
trap encerrar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The box prints its device first, then its answers to the commands typed here;
# it keeps its prices and records in the program folder across starts.
saida=$(mktemp -d)/caixa
mkfifo "$saida"
"$VEXO_BIN/cbc04sim" "$VEXO_HOME/cbc04" <&0 >"$saida" &
filhos+=($!)
exec 3<"$saida"
rm -r "$(dirname "$saida")"
read -r dispositivo <&3
cat <&3 &
filhos+=($!)
exec 3<&-
# The demonstration station's automation is a CBC04 box on COM2.
export VEXO_COM2=$dispositivo
echo "Caixa CBC04 em $dispositivo (COM2); comandos aqui, como: abastecer 05 417"
"$VEXO_BIN/Hidrax" </dev/null &
filhos+=($!)
"$VEXO_BIN/$programa" "${argumentos[@]}" </dev/null &
principal=$!
filhos+=($principal)
status=0
wait $principal || status=$?
exit $status
