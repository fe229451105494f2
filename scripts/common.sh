# Shared by ./run and ./test: install what is missing, then configure a build tree.
# Sourced, not run.

ZEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ZEL_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
              liblapack-dev libeigen3-dev qt6-base-dev qt6-translations-l10n fonts-liberation locales clang libclang-rt-dev
              ccache)

# Installs the Debian packages that are not there yet; does nothing on a second call.
zel_install_packages() {
  local missing=()
  for p in "${ZEL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# The number formatting is tested under French and German locales as well as C.
zel_install_locales() {
  local want=(fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8) add=0
  for l in "${want[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" && continue
    grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" >> /etc/locale.gen
    add=1
  done
  [ $add -eq 0 ] || locale-gen >/dev/null
}

# zel_configure <build dir> <cmake options...>: configures once, then only builds.
# A compiler cache is used when the machine has one; paths are taken relative
# to the tree, so two checkouts of the project share their cached objects.
zel_configure() {
  local dir=$1; shift
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ZEL_ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@"
  fi
}
export CCACHE_BASEDIR="$ZEL_ROOT" CCACHE_NOHASHDIR=1
