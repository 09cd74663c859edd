#!/usr/bin/env bash
# check-install.sh <build folder> <application id>
# Installs the build into a staging folder and checks what a desktop needs
# of it; then starts the installed program and sees it stay up.
set -euo pipefail
build=$1
id=$2
cmake=${CMAKE:-cmake}
validate_desktop=${DESKTOP_FILE_VALIDATE:-desktop-file-validate}
appstreamcli=${APPSTREAMCLI:-appstreamcli}
readelf=${READELF:-readelf}

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

prefix=$work/usr
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null
share=$prefix/share

# The program is installed stripped, as `make install` asks; the debugging
# information stays in the build folder.
if grep -qE ' \.(symtab|debug_info) ' <<<"$("$readelf" --section-headers "$prefix/bin/trelvok")"; then
  fail "the installed program is not stripped"
fi

# The menu entry validates, and its Exec and Icon name what was installed.
desktop=$share/applications/$id.desktop
if [ -f "$desktop" ]; then
  "$validate_desktop" "$desktop" || fail "desktop-file-validate rejects $desktop"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon_name" = "$id" ] || fail "Icon=$icon_name is not the installed icon $id"
  grep -q '^Name\[es\]=' "$desktop" || fail "no Spanish Name"
  grep -q '^Comment\[es\]=' "$desktop" || fail "no Spanish Comment"
  grep -q '^Categories=.*Game;' "$desktop" || fail "not in the Game category"
else
  fail "no desktop entry $desktop"
fi

# The metainfo validates (no network: the help site may not exist yet) and
# names the desktop entry.
metainfo=$share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  "$appstreamcli" validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  grep -q '<summary xml:lang="es">' "$metainfo" || fail "no Spanish summary"
else
  fail "no metainfo $metainfo"
fi

# Every icon size is a PNG of that size; the scalable one is an SVG.
png_size() { # prints "width height" from the PNG header
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ -f "$icon" ]; then
    [ "$(png_size "$icon")" = "$size $size" ] || fail "$icon is $(png_size "$icon"), not $size x $size"
  else
    fail "no icon $icon"
  fi
done
scalable=$share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg' "$scalable" 2>/dev/null || fail "no scalable icon $scalable"

man_page=$share/man/man6/trelvok.6.gz
grep -q '^\.TH TRELVOK 6' <<<"$(gzip -dc "$man_page" 2>/dev/null)" || fail "no gzipped man page in section 6 at $man_page"

changelog=$share/doc/trelvok-zafrine/changelog.gz
grep -q '^trelvok-zafrine (' <<<"$(gzip -dc "$changelog" 2>/dev/null)" || fail "no gzipped changelog at $changelog"

# The installed program starts from an unrelated folder with a fresh
# configuration, and is still running a little later. Its home and runtime
# folder are the check's own (Qt takes only a runtime folder that no one else
# may enter, and would make one in the temporary folder that stays).
mkdir -p "$work/elsewhere" "$work/config" "$work/home"
mkdir -m 700 "$work/runtime"
(
  cd "$work/elsewhere"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=none HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" exec "$prefix/bin/trelvok"
) >"$work/program.log" 2>&1 &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  wait "$pid" 2>/dev/null || true
else
  wait "$pid" && status=0 || status=$?
  fail "the installed program ended at once (status $status):"
  cat "$work/program.log"
fi
pid=""

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "installed tree is complete; the installed program starts"
