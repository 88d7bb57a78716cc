#!/usr/bin/env bash
# Fails when a user-visible text of the code has no German or French
# translation: refreshes copies of the catalogues from the sources and looks
# for unfinished entries. The client's catalogue covers client/ and platform/,
# the add-in's its own folder.
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/pagora_de.ts "$source_dir"/translations/pagora_fr.ts \
   "$source_dir"/translations/addin_de.ts "$source_dir"/translations/addin_fr.ts "$work"/
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$source_dir/client" "$source_dir/platform" \
  -ts "$work/pagora_de.ts" "$work/pagora_fr.ts"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$source_dir/addin" \
  -ts "$work/addin_de.ts" "$work/addin_fr.ts"
/usr/bin/python3 "$source_dir/translations/fill.py" --check "$work"/pagora_de.ts "$work"/pagora_fr.ts \
  "$work"/addin_de.ts "$work"/addin_fr.ts
