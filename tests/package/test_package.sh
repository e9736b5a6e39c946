#!/usr/bin/env bash
# The Debian package as scripts/package makes it: exactly the expected files,
# with their modes and owner, a stripped executable, the icons at their sizes,
# the fonts, Qt and the sounds' library among the dependencies, a desktop
# entry that starts the installed executable; lintian (no errors),
# desktop-file-validate and appstreamcli accept it; and it is reproducible: a
# second build from a fresh copy of the sources, in folders of other names,
# gives the same bytes.
#
#   test_package.sh SOURCE_DIR BUILD_DIR VERSION APPSTREAM_ID
#
# Exits 77 (skipped) after every other check when a validator is missing.
set -euo pipefail
src=$1 build=$2 version=$3 app_id=$4

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zawamori-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# A packager of the test's own, in the domain kept for tests.
export DEBFULLNAME="Zawamori package test" DEBEMAIL=package-test@zawamori.test
unset ZAWAMORI_MAINTAINER
deb=$("$src/scripts/package" --build-dir "$build" "$tmp/out") || fail "scripts/package failed"
name="zawamori_${version}_$(dpkg --print-architecture).deb"
[ "$deb" = "$tmp/out/$name" ] && [ -f "$deb" ] || fail "expected $name, scripts/package printed '$deb'"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = "$DEBFULLNAME <$DEBEMAIL>" ] || fail "the maintainer is '$maintainer', not the packager"

# Every entry but the folders, as "mode owner path"; the folders all 0755 root.
dpkg-deb -c "$deb" >"$tmp/listing"
awk '$1 !~ /^d/ { print $1, $2, $6 }' "$tmp/listing" | sort >"$tmp/files"
{
    echo "-rwxr-xr-x root/root ./usr/games/zawamori"
    for file in applications/zawamori.desktop doc/zawamori/changelog.gz doc/zawamori/copyright \
        icons/hicolor/32x32/apps/zawamori.png man/man6/zawamori.6.gz man/ja/man6/zawamori.6.gz metainfo/$app_id.metainfo.xml; do
        echo "-rw-r--r-- root/root ./usr/share/$file"
    done
    for icon in "$src"/assets/zawamori-*.png; do
        size=${icon##*/zawamori-}
        size=${size%.png}
        if [[ $size =~ ^[0-9]+$ ]]; then
            echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x$size/apps/zawamori.png"
        fi
    done
} | sort >"$tmp/expected"
grep -q 128x128 "$tmp/expected" || fail "assets/zawamori-128.png is missing"
diff -u "$tmp/expected" "$tmp/files" >&2 || fail "the package's files differ from the expected ones (- expected, + packed)"
awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")' "$tmp/listing" | grep . >&2 &&
    fail "folders not 0755 root/root"

dpkg-deb -x "$deb" "$tmp/root"
usr=$tmp/root/usr
file "$usr/games/zawamori" | grep -q 'ELF.*, stripped' || fail "not a stripped executable: $(file -b "$usr/games/zawamori")"
for icon in "$usr"/share/icons/hicolor/*/apps/zawamori.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "PNG image data, ${size/x/ x }," || fail "icon $size is $(file -b "$icon")"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n libqt6widgets6 libqt6gui6 libc6 \
    libcanberra0; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in libcanberra-pulse sound-theme-freedesktop; do
    grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/zawamori.desktop")
[ -x "$usr/games/${exec_line%% *}" ] || fail "the desktop entry runs '$exec_line', not the packed executable"

# Neither the sources' folder nor the build folder is named in the program.
for folder in "$src" "$build"; do
    ! grep -qaF "$folder" "$usr/games/zawamori" || fail "the executable names the folder $folder"
done

# The copy: the files as they stand, not yet committed ones included, with
# times of their own. Outside a git checkout both builds take their time
# from the changelog; in one, the copy is given the last commit's.
copy=$tmp/sources-copied
mkdir "$copy"
if git -C "$src" ls-files -z --cached --others --exclude-standard >"$tmp/sources" 2>/dev/null; then
    epoch=$(git -C "$src" log -1 --format=%ct)
    # Files deleted but not yet committed are left out.
    (cd "$src" && tar --null -T "$tmp/sources" --ignore-failed-read -cf - 2>/dev/null) | tar -C "$copy" --touch -xf -
else
    epoch=
    (cd "$src" && tar --exclude='./build*' -cf - .) | tar -C "$copy" --touch -xf -
fi
start=$SECONDS
again=$(SOURCE_DATE_EPOCH=$epoch CCACHE_DISABLE=1 "$copy/scripts/package" --build-dir "$tmp/second-build" \
    "$tmp/again") || fail "the second scripts/package failed"
echo "second build from a copy: $((SECONDS - start)) s"
cmp "$deb" "$again" >&2 || fail "two builds of the same sources differ ($(sha256sum <"$deb" | cut -c1-16) and $(sha256sum <"$again" | cut -c1-16))"
echo "reproducible: $(sha256sum <"$deb" | cut -d' ' -f1)"
rm -rf "$copy" "$tmp/second-build"

missing=()
validate()
{
    local tool=$1
    shift
    if ! command -v "$tool" >/dev/null; then
        missing+=("$tool")
        return
    fi
    "$@" >"$tmp/validator.log" 2>&1 || {
        cat "$tmp/validator.log" >&2
        fail "$tool rejects the package"
    }
    sed "s/^/$tool: /" "$tmp/validator.log"
}
# It exits 0 on warnings; take those as a rejection too.
desktop_entry_without_remarks()
{
    local remarks
    remarks=$(desktop-file-validate "$1" 2>&1) && [ -z "$remarks" ] || {
        echo "$remarks"
        return 1
    }
}
# The id is the project's name, not a reverse domain, by choice (see the
# README): that one warning is expected, any other remark rejects.
metainfo_without_other_remarks()
{
    local remarks
    remarks=$(appstreamcli validate --no-net --no-color "$1" 2>&1) && return 0
    echo "$remarks"
    grep -qE '^W: [^ ]+ cid-desktopapp-is-not-rdns ' <<<"$remarks" &&
        ! grep -E '^[EWIP]: ' <<<"$remarks" | grep -qvE '^W: [^ ]+ cid-desktopapp-is-not-rdns '
}
validate desktop-file-validate desktop_entry_without_remarks "$usr/share/applications/zawamori.desktop"
validate appstreamcli metainfo_without_other_remarks "$usr/share/metainfo/$app_id.metainfo.xml"
validate lintian lintian --fail-on error "$deb"

if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the contents are right, but ${missing[*]} not installed (scripts/setup installs them)"
    exit 77
fi
echo "ok: $name"
