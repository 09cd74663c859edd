#!/usr/bin/env bash
# Fails, naming the files, when C++ sources differ from the repository's
# .clang-format. Run by the test suite so that the tree stays formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi

# Checked in parallel batches; each unformatted file's name is printed once.
mapfile -t unformatted < <(
  printf '%s\0' "${files[@]}" |
    xargs -0 -r -P "$(nproc)" -n 16 sh -c \
      'for f; do "$0" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$clang_format" |
    sort)

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (run 'make format'):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "${#files[@]} files formatted"
