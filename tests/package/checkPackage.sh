#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# checkPackage.sh: the Debian package, made and used as on a Debian machine.
# scripts/package builds it and lintian checks it; apt-get installs it; the
# menu entry, the metainfo, the manual page and the completion answer as
# installed; a new user, then root, starts /usr/bin/orvanta on a virtual X
# display with a keyword, closes the window and finds the keyword in
# ~/.config/orvanta/orvanta.ini; apt-get remove leaves none of the package's
# files. Needs root (apt-get, useradd); scripts/test runs it after the release
# tests.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
TEST_NAME=package
# shellcheck source=../e2e/desktop.sh
source "$ROOT/tests/e2e/desktop.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "package: SKIP: installing the package and adding a user need root"
    exit 0
fi
require_programs dpkg-buildpackage lintian apt-get useradd setpriv Xvfb openbox xdotool xprop \
    desktop-file-validate appstreamcli man

# The package and the user are the machine's: one run at a time (several
# work trees may run their tests on one machine).
exec 9>/run/lock/orvanta-package-check.lock
flock 9

ID=example.orvanta.Orvanta
USER_NAME=orvanta-check
PACKAGE_OURS=no
SCRATCH=

clean_up_machine() {
    if [ "$PACKAGE_OURS" = yes ] && dpkg-query -W -f='${db:Status-Status}' orvanta 2>/dev/null |
        grep -q installed; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq orvanta >/dev/null 2>&1 || true
    fi
    if id "$USER_NAME" >/dev/null 2>&1; then
        userdel --force --remove "$USER_NAME" 2>/dev/null || true
    fi
    if [ -n "$SCRATCH" ]; then rm -rf "$SCRATCH"; fi
}
trap 'stop_everything; clean_up_machine' EXIT

# A package or a user left by a run that was killed.
if dpkg-query -W -f='${db:Status-Status}' orvanta 2>/dev/null | grep -q installed; then
    echo "package: removing orvanta, installed before this test"
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq orvanta >/dev/null
fi
if id "$USER_NAME" >/dev/null 2>&1; then
    userdel --force --remove "$USER_NAME" 2>/dev/null || true
fi

version=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
log=$(mktemp)
note "scripts/package"
if ! "$ROOT/scripts/package" >"$log" 2>&1; then
    grep -E -i -B2 -A8 'error|warning' "$log" | tail -n 60 || tail -n 20 "$log"
    rm -f "$log"
    fail "scripts/package failed"
fi
deb=$ROOT/build-package/orvanta_${version}_$arch.deb
changes=$ROOT/build-package/orvanta_${version}_$arch.changes
new_work_dir "$ROOT/build-package/check"
SHOTS_DIR=$WORK
mv "$log" "$WORK/package.log"
[ -f "$deb" ] || fail "no $deb"

note "lintian"
# Every tag down to the pedantic level is shown; an error or a warning fails
# the test. One warning is overridden with its reason
# (debian/orvanta.lintian-overrides): the program's folder has no write
# permission. Only `lintian -E` adds a tag, the experimental
# executable-in-usr-lib: the program has a folder of its own, /usr/lib/orvanta,
# with its help file and window module, as a per-user install lays it out
# (firefox-esr and thunderbird do the same).
lintian --info --pedantic --fail-on error,warning "$changes" >"$WORK/lintian.txt" 2>&1 ||
    { cat "$WORK/lintian.txt"; fail "lintian reports errors or warnings"; }
sed 's/^/   /' "$WORK/lintian.txt"

note "what the package holds"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$WORK/contents"
{
    echo ./usr/bin/orvanta
    for page in categories.htm index.htm keywords.htm searching.htm services.htm settings.htm \
        style.css tray.htm; do
        echo "./usr/lib/orvanta/help/$page"
    done
    echo ./usr/lib/orvanta/oVanta.chm
    echo ./usr/lib/orvanta/orvanta
    echo ./usr/lib/orvanta/orvanta-search-provider
    echo ./usr/lib/orvanta/orvanta-window.so
    for language in de es fr it ja pl pt_BR ru zh_CN; do
        echo "./usr/lib/orvanta/translations/orvanta_$language.qm"
    done
    echo ./usr/share/applications/$ID.desktop
    echo ./usr/share/bash-completion/completions/orvanta
    echo ./usr/share/dbus-1/services/$ID.SearchProvider.service
    echo ./usr/share/doc/orvanta/changelog.gz
    echo ./usr/share/doc/orvanta/copyright
    for size in 16 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/$ID.png"
    done
    echo ./usr/share/gnome-shell/search-providers/$ID.search-provider.ini
    echo ./usr/share/krunner/dbusplugins/$ID.desktop
    echo ./usr/share/lintian/overrides/orvanta
    echo ./usr/share/man/man1/orvanta.1.gz
    echo ./usr/share/metainfo/$ID.metainfo.xml
    (cd "$ROOT/resources" && find services -type f -name '*.desktop' | sed 's|^|./usr/share/orvanta/|')
} | sort >"$WORK/expected"
diff -u "$WORK/expected" "$WORK/contents" || fail "the package holds other files than expected"
depends=$(dpkg-deb --field "$deb" Depends)
note "Depends: $depends"
# Computed from the binaries: the libraries they link, with versions.
for library in libc6 libstdc++6 libqt6core6 libqt6dbus6 libqt6widgets6; do
    grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends does not name $library"
done

note "apt-get install $deb"
PACKAGE_OURS=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log"; fail "apt-get install failed"; }
dpkg-query -L orvanta >"$WORK/installed"

note "the desktop's search: the bus starts the installed service"
grep -qx "Exec=/usr/lib/orvanta/orvanta-search-provider" \
    "/usr/share/dbus-1/services/$ID.SearchProvider.service" ||
    fail "the D-Bus service file's Exec: $(grep ^Exec= "/usr/share/dbus-1/services/$ID.SearchProvider.service")"

note "menu entry, metainfo, manual page"
entry=/usr/share/applications/$ID.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Exec=/usr/bin/orvanta" "$entry" || fail "the entry's Exec: $(grep -m1 ^Exec= "$entry")"
for category in pages images news peoples mp3 software; do
    grep -qx "Exec=/usr/bin/orvanta --show --category $category" "$entry" ||
        fail "the menu entry has no action for $category"
done
appstreamcli validate --no-net "/usr/share/metainfo/$ID.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
[ "$(man -w orvanta)" = /usr/share/man/man1/orvanta.1.gz ] || fail "man -w orvanta: $(man -w orvanta 2>&1)"
# Formatted from the installed file: man keeps formatted pages of its own,
# which a reinstalled page with the same date would not replace.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l /usr/share/man/man1/orvanta.1.gz \
    2>&1 >"$WORK/man.txt") || true
[ -z "$warnings" ] || fail "man orvanta warns: $warnings"

# The user: a home of its own, nothing in it yet, and a runtime folder as a
# login session gives one.
SCRATCH=$(mktemp -d)
chmod 755 "$SCRATCH"
home=$SCRATCH/home
useradd --home-dir "$home" --create-home --shell /bin/sh --user-group "$USER_NAME"
runtime=$SCRATCH/runtime
mkdir -m 700 "$runtime"
chown "$USER_NAME:" "$runtime"
# session HOME NAME RUNTIME: SESSION, the command that gives what follows it
# what a login session sets and nothing else.
session() {
    SESSION=(env -i HOME="$1" USER="$2" LOGNAME="$2" SHELL=/bin/sh
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$3")
    if [ -n "${DISPLAY:-}" ]; then SESSION+=(DISPLAY="$DISPLAY"); fi
}
# as_user COMMAND...: runs COMMAND as the new user.
as_user() {
    session "$home" "$USER_NAME" "$runtime"
    setpriv --reuid "$USER_NAME" --regid "$USER_NAME" --init-groups -- "${SESSION[@]}" "$@"
}
# as_root COMMAND...: runs COMMAND as root, with a fresh home of its own.
root_home=$SCRATCH/root-home
root_runtime=$SCRATCH/root-runtime
mkdir -m 700 "$root_home" "$root_runtime"
as_root() {
    session "$root_home" root "$root_runtime"
    "${SESSION[@]}" "$@"
}

note "the options: help, manual page and completion name the same"
help=$(as_user /usr/bin/orvanta --help) || fail "orvanta --help failed"
options_in() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
options_of_help=$(options_in <<<"$help")
options_of_man=$(sed -n '/^OPTIONS/,/^[A-Z]/p' "$WORK/man.txt" | options_in)
# completion WORDS...: what bash completion offers for the last word, as a
# shell that loads completions on demand finds it. The words are those bash
# makes of the line: "--category=ne" is "--category" "=" "ne".
completion() {
    as_user bash -c '
        source /usr/share/bash-completion/bash_completion
        __load_completion orvanta || exit 3
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE=$1
        for ((i = 1; i < $#; i++)); do
            if [ "${COMP_WORDS[i]}" = "=" ] || [ "${COMP_WORDS[i - 1]}" = "=" ]; then
                COMP_LINE+=${COMP_WORDS[i]}
            else
                COMP_LINE+=" ${COMP_WORDS[i]}"
            fi
        done
        COMP_POINT=${#COMP_LINE}
        function=$(complete -p orvanta | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
        "$function" orvanta "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort' completion "$@"
}
options_of_completion=$(completion orvanta -) || fail "the completion did not load"
[ "$options_of_help" = "$options_of_man" ] ||
    fail "orvanta --help and man orvanta list other options:"$'\n'"$options_of_help"$'\n--\n'"$options_of_man"
[ "$options_of_help" = "$options_of_completion" ] ||
    fail "orvanta --help and the completion list other options:"$'\n'"$options_of_help"$'\n--\n'"$options_of_completion"
expect_completion() { # EXPECTED WORDS...
    local expected=$1 actual
    shift
    actual=$(completion "$@" | paste -sd ' ')
    [ "$actual" = "$expected" ] || fail "completing '$*' offers '$actual', expected '$expected'"
}
expect_completion "--category" orvanta --ca
expect_completion "images" orvanta --category IM
expect_completion "news" orvanta --show --category = ne
expect_completion "" orvanta storm
# After --import: files of search services, from the folder completion runs in.
mkdir "$SCRATCH/services"
cat >"$SCRATCH/services/engine.xml" <<'EOT'
<?xml version="1.0" encoding="UTF-8"?>
<OpenSearchDescription xmlns="http://a9.com/-/spec/opensearch/1.1/">
 <ShortName>Tides</ShortName>
 <Url type="text/html" template="http://tides.example/search?q={searchTerms}"/>
</OpenSearchDescription>
EOT
touch "$SCRATCH/services/notes.txt"
(cd "$SCRATCH/services" && expect_completion "engine.xml" orvanta --category news --import "")
[ "$(as_user /usr/bin/orvanta --version)" = "orvanta $version" ] ||
    fail "orvanta --version: $(as_user /usr/bin/orvanta --version 2>&1)"

# session_with AS WHO FOLDER ARGUMENTS...: starts /usr/bin/orvanta ARGUMENTS
# through AS (as_user or as_root), checks that its window belongs to the
# installed program run by WHO in FOLDER, closes the window as a person does
# (Alt+F4 to the window manager) and waits for the program to end.
session_with() {
    local as=$1 who=$2 folder=$3 main window_pid
    shift 3
    "$as" /usr/bin/orvanta "$@" >"$WORK/orvanta.log" 2>&1 &
    PROGRAM_PID=$!
    STARTED_PIDS+=("$PROGRAM_PID")
    wait_for 60 "the window" visible_window "$MAIN_TITLE" >/dev/null
    main=$(visible_window "$MAIN_TITLE")
    # The window's own process (PROGRAM_PID is the shell that started it).
    window_pid=$(xdotool getwindowpid "$main") || fail "the window names no process"
    [ "$(readlink "/proc/$window_pid/exe")" = /usr/lib/orvanta/orvanta ] ||
        fail "the window belongs to $(readlink "/proc/$window_pid/exe")"
    [ "$(stat -c %U "/proc/$window_pid")" = "$who" ] || fail "the program does not run as $who"
    [ "$(readlink "/proc/$window_pid/cwd")" = "$folder" ] ||
        fail "the program runs in $(readlink "/proc/$window_pid/cwd"), not in $folder"
    screenshot "$who"
    note "close the window (Alt+F4)"
    xdotool windowactivate --sync "$main" key alt+F4
    wait_for_program_end 30
}

# expect_keyword HOME OWNER KEYWORD: the settings file in HOME's
# configuration folder belongs to OWNER and has KEYWORD first in Pages.
expect_keyword() {
    local ini=$1/.config/orvanta/orvanta.ini
    [ -f "$ini" ] || fail "no $ini; the home holds: $(cd "$1" && find . | tr '\n' ' ')"
    [ "$(stat -c %U "$ini")" = "$2" ] || fail "$ini belongs to $(stat -c %U "$ini")"
    expect_ini "$ini" Type1 Search1 "$3"
    [ ! -e /usr/lib/orvanta/orvanta.ini ] || fail "the program wrote into its folder under /usr"
}

start_desktop notray
note "a keyword from the command line, as the new user"
keyword='tide tables café'
# In the caller's folder: F1 finds the help file beside the program.
cd "$ROOT"
session_with as_user "$USER_NAME" "$ROOT" "$keyword"
expect_keyword "$home" "$USER_NAME" "$keyword"

note "own services imported from a file named from the user's folder"
cd "$SCRATCH/services"
session_with as_user "$USER_NAME" "$SCRATCH/services" --category news --import engine.xml
cd "$ROOT"
expect_ini "$home/.config/orvanta/orvanta.ini" "Type3 Service 1" Name Tides

# Root may write any folder whose permission bits let it: the program's
# folder has none, so root's settings too go to its configuration folder,
# and nothing is left under /usr for dpkg to find.
note "a keyword from the command line, as root"
keyword='root keyword'
session_with as_root root "$ROOT" "$keyword"
expect_keyword "$root_home" root "$keyword"

note "apt-get remove orvanta"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq orvanta >"$WORK/remove.log" 2>&1 ||
    { cat "$WORK/remove.log"; fail "apt-get remove failed"; }
status=$(dpkg-query -W -f='${db:Status-Status}' orvanta 2>/dev/null) || status=not-installed
[ "$status" = not-installed ] || fail "after apt-get remove, dpkg keeps orvanta as $status"
left=()
while IFS= read -r path; do
    [ "$path" = /. ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # A folder stays only while another package has files in it.
        dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done <"$WORK/installed"
[ ${#left[@]} -eq 0 ] || fail "left behind after apt-get remove: ${left[*]}"
PACKAGE_OURS=no

echo "package: all checks passed ($(wc -l <"$WORK/installed") paths installed and removed)"
