#!/bin/sh
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# checkInstall.sh BUILD_DIR SOURCE_DIR: installs BUILD_DIR into a temporary
# prefix (with a blank in its path) and into a DESTDIR staging tree, and checks
# the result. The shipped services are listed from SOURCE_DIR's
# resources/services.
set -u
build=$1
source_dir=$2
id=example.orvanta.Orvanta
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
program=
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/home dir/.local"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install failed"; exit 1; }

# Exactly these files, nothing else.
(cd "$prefix" && find . -type f | sort) >"$work/files"
cat >"$work/expected" <<EOT
./bin/orvanta
./lib/orvanta/help/categories.htm
./lib/orvanta/help/index.htm
./lib/orvanta/help/keywords.htm
./lib/orvanta/help/searching.htm
./lib/orvanta/help/services.htm
./lib/orvanta/help/settings.htm
./lib/orvanta/help/style.css
./lib/orvanta/help/tray.htm
./lib/orvanta/oVanta.chm
./lib/orvanta/orvanta
./lib/orvanta/orvanta-search-provider
./lib/orvanta/orvanta-window.so
./lib/orvanta/translations/orvanta_de.qm
./lib/orvanta/translations/orvanta_es.qm
./lib/orvanta/translations/orvanta_fr.qm
./lib/orvanta/translations/orvanta_it.qm
./lib/orvanta/translations/orvanta_ja.qm
./lib/orvanta/translations/orvanta_pl.qm
./lib/orvanta/translations/orvanta_pt_BR.qm
./lib/orvanta/translations/orvanta_ru.qm
./lib/orvanta/translations/orvanta_zh_CN.qm
./share/applications/$id.desktop
./share/bash-completion/completions/orvanta
./share/dbus-1/services/$id.SearchProvider.service
./share/gnome-shell/search-providers/$id.search-provider.ini
./share/icons/hicolor/128x128/apps/$id.png
./share/icons/hicolor/16x16/apps/$id.png
./share/icons/hicolor/256x256/apps/$id.png
./share/icons/hicolor/32x32/apps/$id.png
./share/icons/hicolor/48x48/apps/$id.png
./share/icons/hicolor/64x64/apps/$id.png
./share/krunner/dbusplugins/$id.desktop
./share/man/man1/orvanta.1
./share/metainfo/$id.metainfo.xml
EOT
(cd "$source_dir/resources" && find services -type f -name '*.desktop' | sed 's|^|./share/orvanta/|') \
    >>"$work/expected"
sort -o "$work/expected" "$work/expected"
diff -u "$work/expected" "$work/files" || fail "installed files differ from the expected list"

# Each icon has the size its folder names.
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    actual=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$actual" = "${size}x${size}" ] || fail "$icon is $actual"
done

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Exec=\"$prefix/bin/orvanta\"" "$entry" || fail "Exec does not name the launcher: $(grep ^Exec= "$entry")"
grep -qx "Icon=$id" "$entry" || fail "Icon is not $id"
# One action per category, each bringing the window up on its category.
for category in pages images news peoples mp3 software; do
    grep -qx "Exec=\"$prefix/bin/orvanta\" --show --category $category" "$entry" \
        || fail "no action for $category"
done
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli rejects the metainfo file"
# The menu entry, its six actions and the software-centre description speak
# every language the program does.
for language in de fr es it pt_BR ru pl ja zh_CN; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the menu entry has no $key[$language]"
    done
    [ "$(grep -c "^Name\[$language\]=." "$entry")" -eq 6 ] ||
        fail "not every action of the menu entry is named in $language"
    grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/$id.metainfo.xml" &&
        grep -q "<p xml:lang=\"$language\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "the metainfo file has no $language summary and description"
done
[ -x "$prefix/bin/orvanta" ] && [ -x "$prefix/lib/orvanta/orvanta" ] &&
    [ -x "$prefix/lib/orvanta/orvanta-search-provider" ] || fail "not executable"
# The front does not link QtDBus: a start that hands its request over loads
# none of it (the window's Qt libraries bring their own).
! ldd "$prefix/lib/orvanta/orvanta" | grep -q libQt6DBus || fail "the program links QtDBus"
ldd "$prefix/lib/orvanta/orvanta-search-provider" | grep -q libQt6DBus \
    || fail "the search service does not link QtDBus"
! ldd "$prefix/lib/orvanta/orvanta-search-provider" | grep -Eq 'libQt6(Gui|Widgets)' \
    || fail "the search service links Qt's graphical libraries"
# Each program links only what it runs: neither the front nor the desktop's
# search service holds the settings writer, a save or a program start (the
# search service reads the settings; the window alone writes them and starts
# browsers). Read from their symbol tables, which must be there to be read.
writers='IniFile::UpdateFile|IniFile::Write|FileReplacement::|SaveSettings|SaveOwnServices|SaveBrowserChoice|StartProgram|OpenInBrowser|LaunchInBrowser|DiscoverBrowser|RunSearch|OpenHomePages'
for binary in orvanta orvanta-search-provider; do
    symbols=$(nm -C --defined-only "$prefix/lib/orvanta/$binary" 2>/dev/null)
    echo "$symbols" | grep -qw main || { fail "$binary has no symbol table to check"; continue; }
    found=$(echo "$symbols" | grep -E "$writers")
    [ -z "$found" ] || fail "$binary links what it never runs:
$found"
done
nm -C --defined-only "$prefix/lib/orvanta/orvanta-search-provider" | grep -q 'LoadOwnServicesFrom' \
    || fail "the search service does not read the own services"
# The bus starts the desktop's search service by its full path, quoted where
# the path has a blank, as the bus splits Exec.
grep -qx "Exec=\"$prefix/lib/orvanta/orvanta-search-provider\"" \
    "$prefix/share/dbus-1/services/$id.SearchProvider.service" \
    || fail "the D-Bus service file's Exec: $(grep ^Exec= "$prefix/share/dbus-1/services/$id.SearchProvider.service")"

# The launcher, started elsewhere, runs the real program in the caller's
# folder (the program finds its help file beside itself); a link to the
# launcher works the same.
mkdir -p "$work/elsewhere" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
ln -s "$prefix/bin/orvanta" "$work/elsewhere/linked-orvanta"
(cd "$work/elsewhere" && HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    exec ./linked-orvanta) >"$work/run.log" 2>&1 &
program=$!
i=0
while [ "$(readlink "/proc/$program/exe")" != "$prefix/lib/orvanta/orvanta" ] && [ $i -lt 100 ]; do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
done
[ "$(readlink "/proc/$program/exe")" = "$prefix/lib/orvanta/orvanta" ] \
    || { cat "$work/run.log"; fail "the launcher did not start the installed program"; }
[ "$(readlink "/proc/$program/cwd")" = "$work/elsewhere" ] \
    || fail "the program runs in $(readlink "/proc/$program/cwd"), not in the caller's folder"
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
program=

# Staged for a package: files under DESTDIR, paths inside them without it.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/stage.log" 2>&1 \
    || { cat "$work/stage.log"; fail "staged install failed"; }
grep -qx "Exec=/usr/bin/orvanta" "$work/stage/usr/share/applications/$id.desktop" \
    || fail "staged menu entry: $(grep ^Exec= "$work/stage/usr/share/applications/$id.desktop")"
[ -f "$work/stage/usr/lib/orvanta/orvanta" ] || fail "staged program missing"
grep -qx "Exec=/usr/lib/orvanta/orvanta-search-provider" \
    "$work/stage/usr/share/dbus-1/services/$id.SearchProvider.service" \
    || fail "staged D-Bus service file: $(grep ^Exec= "$work/stage/usr/share/dbus-1/services/$id.SearchProvider.service")"

[ "$failures" -eq 0 ] && echo "install: all checks passed"
[ "$failures" -eq 0 ]
