#!/bin/sh
# Installs the build into a throwaway prefix and checks what a desktop and an
# administrator see: the file list, the launcher and software-centre files
# (validated), and the programs running from outside the tree.
# Usage: install-tree.sh BUILD_DIR EXPECTED_FILE_LIST
set -eu
build=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
if ! diff -u "$expected" "$work/files"; then
    echo "install tree differs from $expected" >&2
    exit 1
fi

# Printing is a module beside the add-in: the program starts without
# QtPrintSupport, the module brings it and shows only its entry.
if readelf -d "$prefix/bin/pagora" | grep -q 'NEEDED.*libQt6PrintSupport'; then
    echo "pagora needs QtPrintSupport at start" >&2
    exit 1
fi
readelf -d "$prefix/lib/pagora/pagora-print.so" | grep -q 'NEEDED.*libQt6PrintSupport' ||
    { echo "the print module does not link QtPrintSupport" >&2; exit 1; }
exports=$(nm -D --defined-only "$prefix/lib/pagora/pagora-print.so" | awk '$2 == "T" { print $3 }')
[ "$exports" = PagoraPrintMessage ] || { echo "the print module exports: $exports" >&2; exit 1; }

desktop-file-validate "$prefix/share/applications/com.velmar.Pagora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/com.velmar.Pagora.metainfo.xml"

# From any working directory, with no settings at all, the installed programs
# find their data folder and tell their version.
mkdir "$work/settings" "$work/elsewhere"
cd "$work/elsewhere"
export PAGORA_REGISTRY_DIR="$work/settings" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
version=$("$prefix/bin/pagora-cli" --version)
gui_version=$("$prefix/bin/pagora" --version)
[ "$version" = "pagora-cli $PAGORA_EXPECTED_VERSION" ] || { echo "pagora-cli --version: $version" >&2; exit 1; }
[ "$gui_version" = "pagora $PAGORA_EXPECTED_VERSION" ] || { echo "pagora --version: $gui_version" >&2; exit 1; }
"$prefix/bin/pagora" --help | grep -q -- '-ph NUMBERS' || { echo "pagora --help lacks the options" >&2; exit 1; }
app_dir=$("$prefix/bin/pagora-cli" config get AppDir)
[ "$app_dir" = "$prefix/share/pagora" ] || { echo "AppDir is $app_dir" >&2; exit 1; }
# The add-in starts "pagora" in AppDir.
linked_version=$("$app_dir/pagora" --version)
[ "$linked_version" = "pagora $PAGORA_EXPECTED_VERSION" ] || { echo "AppDir/pagora --version: $linked_version" >&2; exit 1; }
# An administrator registers the installed add-in without naming it.
"$prefix/bin/pagora-cli" addin register >/dev/null
grep -qF "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\CLSID\\{A1F091CD-4A22-40A4-A3BD-80A56B5C34B6}\\InprocServer32]" \
    "$work/settings/HKEY_LOCAL_MACHINE.reg" || { echo "the add-in was not registered" >&2; exit 1; }
grep -qF "@=\"$prefix/lib/pagora/PagoraC3PO.so\"" "$work/settings/HKEY_LOCAL_MACHINE.reg" ||
    { echo "the add-in was registered with another library" >&2; exit 1; }
echo "install tree ok"
