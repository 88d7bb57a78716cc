#!/bin/sh
# Builds the Debian package of the build, unpacks it into a throwaway root
# and runs the program from there.
# Usage: deb-package.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb)

# Dependencies as dpkg-shlibdeps found them (QtPrintSupport from the print
# module alone), and the preset kept as a configuration file.
depends=$(dpkg-deb -f "$deb" Depends)
libraries="libqt6widgets6 libqt6printsupport6 libcurl4 qt6-qpa-plugins libsecret-1-0"
# SQLite and pugixml only when the programs load them: they are linked in
# when their archives are installed.
for needed in libsqlite3.so.0:libsqlite3-0 libpugixml.so.1:libpugixml1v5; do
    if readelf -d "$build/bin/pagora" "$build/bin/pagora-cli" | grep -qF "[${needed%%:*}]"; then
        libraries="$libraries ${needed#*:}"
    elif echo "$depends" | grep -q "${needed#*:}"; then
        echo "Depends names ${needed#*:}, which no program loads: $depends" >&2
        exit 1
    fi
done
for library in $libraries; do
    echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/xdg/pagora/HKEY_LOCAL_MACHINE.reg ||
    { echo "the machine preset is not a conffile" >&2; exit 1; }

dpkg -x "$deb" "$work/root"
for file in usr/bin/pagora usr/bin/pagora-cli usr/share/pagora/db usr/share/applications/com.velmar.Pagora.desktop \
    etc/xdg/pagora/HKEY_LOCAL_MACHINE.reg; do
    [ -f "$work/root/$file" ] || { echo "the package lacks /$file" >&2; exit 1; }
done
# The add-in, and the program where the add-in starts it (in AppDir).
[ -n "$(find "$work/root/usr/lib" -path '*/pagora/PagoraC3PO.so')" ] || { echo "the package lacks the add-in" >&2; exit 1; }
# The print module, which alone brings QtPrintSupport.
[ -n "$(find "$work/root/usr/lib" -path '*/pagora/pagora-print.so')" ] || { echo "the package lacks the print module" >&2; exit 1; }
if readelf -d "$work/root/usr/bin/pagora" | grep -q 'NEEDED.*libQt6PrintSupport'; then
    echo "pagora needs QtPrintSupport at start" >&2
    exit 1
fi
[ "$(readlink "$work/root/usr/share/pagora/pagora")" = ../../bin/pagora ] ||
    { echo "the package lacks /usr/share/pagora/pagora" >&2; exit 1; }
version=$("$work/root/usr/bin/pagora-cli" --version)
[ "$version" = "pagora-cli $PAGORA_EXPECTED_VERSION" ] || { echo "pagora-cli --version: $version" >&2; exit 1; }
# The preset as the program reads it.
app_dir=$(PAGORA_REGISTRY_DIR="$work/root/etc/xdg/pagora" HOME="$work/home" "$work/root/usr/bin/pagora-cli" config get AppDir)
[ "$app_dir" = /usr/share/pagora ] || { echo "preset AppDir reads as $app_dir" >&2; exit 1; }
echo "package ok: $(basename "$deb")"
