#!/usr/bin/env bash
# A program's --help names its options and --version its version, each with exit 0 and nothing on stderr.
set -euo pipefail
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

help=$("$program" --help 2>"$errors")
grep -q -- '--help' <<<"$help" || { echo "--help lists no options:"; echo "$help"; exit 1; }
version=$("$program" --version 2>>"$errors")
grep -qE '^[a-zA-Z_-]+ [0-9]+\.[0-9]+\.[0-9]+$' <<<"$version" || { echo "--version says: $version"; exit 1; }
if [[ -s $errors ]]; then echo "stderr:"; cat "$errors"; exit 1; fi
