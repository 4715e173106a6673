# Installs the Debian packages Vexo builds, runs and tests with, when missing.
# Sourced by run.sh and test.sh.

VEXO_PACOTES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libqt6sql6-psql
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev libzip-dev libxlsxwriter-dev libpq-dev libsqlite3-dev sqlite3
  fonts-liberation poppler-utils qt6-translations-l10n
)

vexo_como_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

vexo_instalar() {
  local faltam=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  echo "Installing: ${faltam[*]}"
  export DEBIAN_FRONTEND=noninteractive
  vexo_como_root apt-get update -qq
  vexo_como_root apt-get install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null
}

# vexo_configurar <build dir> <cmake options...>
vexo_configurar() {
  local dir=$1
  shift
  cmake -S "$VEXO_RAIZ" -B "$dir" -G Ninja "$@" >/dev/null
}

# vexo_construir <build dir>
vexo_construir() {
  cmake --build "$1" --parallel "$(nproc)"
}

# vexo_compilar <build dir> <cmake options...>
vexo_compilar() {
  vexo_configurar "$@"
  vexo_construir "$1"
}
