#!/usr/bin/env bash
# Checks every C++ source against .clang-format; prints the offending files and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | sort)
[ ${#files[@]} -eq 0 ] && exit 0
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Formatting differs from .clang-format: run scripts/format.sh" >&2
  exit 1
fi
echo "Formatting: ${#files[@]} files checked."
