#!/usr/bin/env bash
# Fails when a user-visible text of the code has no German or French
# translation: refreshes copies of the catalogues from the sources and looks
# for unfinished entries.
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/pagora_de.ts "$source_dir"/translations/pagora_fr.ts "$work"/
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$source_dir/client" \
  -ts "$work/pagora_de.ts" "$work/pagora_fr.ts"
/usr/bin/python3 "$source_dir/translations/fill.py" --check "$work/pagora_de.ts" "$work/pagora_fr.ts"
