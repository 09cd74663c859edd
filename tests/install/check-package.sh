#!/usr/bin/env bash
# check-package.sh <build folder>
# Builds the Debian package into a folder of its own and checks its layout
# where it differs from an install into a prefix; then lintian must find no
# error or warning but the missing copyright file, which waits for the choice
# of a licence.
set -euo pipefail
build=$1
cpack=${CPACK:-cpack}
lintian=${LINTIAN:-lintian}
readelf=${READELF:-readelf}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
debs=("$work"/*.deb)
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"

# The program is where Debian keeps its games, stripped, and the desktop
# entry starts it from there.
program=$root/usr/games/trelvok
[ -x "$program" ] || fail "no program at /usr/games/trelvok"
[ ! -e "$root/usr/bin" ] || fail "the package has /usr/bin: $(ls "$root/usr/bin")"
if grep -qE ' \.(symtab|debug_info) ' <<<"$("$readelf" --section-headers "$program")"; then
  fail "the packaged program is not stripped"
fi
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root"/usr/share/applications/*.desktop)
[ -x "$root/usr/games/$exec_name" ] || fail "Exec=$exec_name is not in /usr/games"

# The manual page and the changelog are gzipped; the changelog's newest
# entry is the package's version.
grep -q '^\.TH TRELVOK 6' <<<"$(gzip -dc "$root/usr/share/man/man6/trelvok.6.gz")" ||
  fail "no gzipped man page"
changelog=$root/usr/share/doc/trelvok-zafrine/changelog.gz
gzip -dc "$changelog" >"$work/changelog" || fail "no gzipped changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
packaged=$(dpkg-deb -f "$deb" Version)
[ "$logged" = "$packaged" ] || fail "the changelog's version $logged is not the package's $packaged"

# Lintian: its whole report is shown; an error or a warning other than the
# missing copyright file fails. Its exit status says only that it found
# errors, so the missing copyright file, which it always reports, shows that
# it looked at the package at all.
report=$(TMPDIR=$work "$lintian" --no-cfg "$deb" 2>&1) || true
printf '%s\n' "$report"
if ! grep -qE '^E: [^ ]*: no-copyright-file$' <<<"$report"; then
  fail "lintian did not report the missing copyright file: it did not check the package"
fi
faults=$(grep -E '^[EW]: ' <<<"$report" | grep -v '^E: [^ ]*: no-copyright-file$' || true)
[ -z "$faults" ] || fail "lintian reports errors or warnings: $faults"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "the package's layout is Debian's, and lintian finds only the missing copyright file"
