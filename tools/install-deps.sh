#!/usr/bin/env bash
# Installs the Debian packages the game needs.
#   tools/install-deps.sh run      what building and running the game need
#   tools/install-deps.sh package  that and what building its Debian package
#                                  needs
#   tools/install-deps.sh test     all that and what the tests, benchmarks and
#                                  fuzzer need (the default)
# Runs apt-get only when something is missing, and only once per call: as
# root, or through sudo; when neither can, says what to run as root and fails.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libgl-dev libpng-dev
  libsdl2-dev libasound2-dev libmpg123-dev
  fonts-quicksand fonts-comic-neue fonts-dejavu-core fonts-liberation
)

# CPack finds the programs to package with file and their libraries with
# dpkg-shlibdeps.
package_packages=(dpkg-dev file)

# clang and libclang-rt-dev are Debian's default release of clang and its
# sanitizer and fuzzer run time, so no compiler release is named here.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libjpeg-dev
  xvfb xauth openbox xdotool x11-utils
  clang libclang-rt-dev clang-format
  desktop-file-utils appstream lintian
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

# The line root runs: a machine whose package lists were never fetched knows
# none of the packages until apt-get update.
install_line="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
# Says what is missing and how root installs it, then stops.
cannot_install() {
  echo "$0: these Debian packages are missing: ${missing[*]}" >&2
  echo "Installing them needs root, and $1. As root, install them" >&2
  echo "(here through su, which asks for root's password), then run make again:" >&2
  echo "  su -c '$install_line'" >&2
  exit 1
}

# No package may stop to ask a question: apt-get's own is answered by -y,
# dpkg's about changed configuration files by keeping them, and debconf's by
# its noninteractive front end where DEBIAN_FRONTEND reaches it (none of these
# packages asks debconf anything at its default priority where it does not).
update=(update -qq)
install=(install -y -qq --no-install-recommends
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}")
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get)

# Root installs; anyone else through sudo, which may ask for a password only
# on a terminal. sudo drops the caller's environment, and a rule that names
# apt-get alone lets no DEBIAN_FRONTEND through, so the commands go through
# env where sudo allows that and to apt-get alone otherwise.
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  user=$(id -un 2>/dev/null) || user=$(id -u) # a uid may have no name (docker run -u)
  if ! command -v sudo >/dev/null; then
    cannot_install "sudo is not installed"
  elif (: </dev/tty) 2>/dev/null; then
    sudo=(sudo)
    on_terminal=1
    without_password=""
    # The password first, so that a mistyped one is not taken for a refusal;
    # sudo then answers for its rules without asking again.
    if ! sudo -v && [[ $(LC_ALL=C sudo -n -v 2>&1) == *"password is required"* ]]; then
      cannot_install "sudo did not accept $user's password"
    fi
  else
    sudo=(sudo -n)
    on_terminal=""
    without_password=" without a password (no terminal to ask for one)"
  fi
  # Whether sudo lets the user run a command; if not, refused names it.
  allows() { sudo -n -l "$@" >/dev/null 2>&1 || { refused="$*" && return 1; }; }
  # Whether sudo runs apt-get through the prefix given without a password.
  # sudo -l says only whether a rule allows a command: by default it lists
  # without a password as soon as one rule needs none, also for commands
  # that another rule allows only with one. apt-get --version tells, and a
  # rule that allows only other arguments is no sign of a password.
  runs_without_password() {
    [[ $(LC_ALL=C sudo -n "$@" --version 2>&1 >/dev/null) != *"password is required"* ]]
  }
  # Whether sudo runs the update and the install through the prefix given,
  # asking for a password only on a terminal; if not, refused names the
  # command.
  can_run() {
    allows "$@" "${update[@]}" && allows "$@" "${install[@]}" &&
      { [ -n "$on_terminal" ] || runs_without_password "$@" || { refused="$* ${update[*]}" && return 1; }; }
  }
  if ! can_run "${apt_get[@]}"; then
    apt_get=(apt-get)
    if ! can_run "${apt_get[@]}"; then
      cannot_install "sudo does not let $user run '$refused'$without_password"
    fi
  fi
fi

echo "Installing missing packages: ${missing[*]}"
"${sudo[@]}" "${apt_get[@]}" "${update[@]}"
"${sudo[@]}" "${apt_get[@]}" "${install[@]}"
