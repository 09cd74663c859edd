#!/usr/bin/env bash
# Installs the Debian packages the game needs.
#   tools/install-deps.sh run      what building and running the game need
#   tools/install-deps.sh package  that and what building its Debian package
#                                  needs
#   tools/install-deps.sh test     all that and what the tests, benchmarks and
#                                  fuzzer need (the default)
# Runs apt-get only when something is missing, and only once per call.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libgl-dev
  libsdl2-dev libasound2-dev libmpg123-dev
  fonts-quicksand fonts-comic-neue fonts-dejavu-core fonts-liberation
)

# CPack finds the programs to package with file and their libraries with
# dpkg-shlibdeps.
package_packages=(dpkg-dev file)

# clang and libclang-rt-dev are Debian's default release of clang and its
# sanitizer and fuzzer run time, so no compiler release is named here.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox xdotool x11-utils
  clang libclang-rt-dev clang-format
  desktop-file-utils appstream
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|package|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
