#!/usr/bin/env bash
# The desktop game installed as a package installs it (cmake --install into
# a scratch root, prefix /usr): every file where a Linux desktop looks for
# it, a valid menu entry and AppStream metadata, and the installed program
# starts, from the menu entry's command, on the files beside it, with the
# game's icon on its window.
#   run_install_check.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
id=org.ninerooms.NineRooms
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/ninerooms share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/icons/hicolor/scalable/apps/$id.svg share/ninerooms/icon.png share/ninerooms/pages/about.html \
         share/ninerooms/assets/scenes/TitleScene.json share/ninerooms/assets/texts/Spanish/site.json; do
  [ -e "$root/usr/$f" ] || fail "nothing installed at /usr/$f"
done
echo "ok: $(cd "$root" && find . -type f | wc -l) files installed, $(du -sk "$root" | cut -f1) KiB"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the menu entry is not valid"
  echo "ok: the menu entry is valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt"; fail "the AppStream metadata is not valid"; }
  echo "ok: the AppStream metadata is valid"
fi
version=$("$root/usr/bin/ninerooms" --version)
[[ "$version" =~ ^Nine\ Rooms\ [0-9] ]] || fail "--version printed: $version"
echo "ok: $version"
# The menu entry's command, run from elsewhere, with the installed bin/ first on PATH.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
(cd "$work" && PATH="$root/usr/bin:$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
   $exec_line --quit-after-frames 30 --save-dir "$work" >"$work/run.txt" 2>&1) ||
  { cat "$work/run.txt"; fail "the installed game did not start"; }
grep -q "assets from $root/usr/share/ninerooms/assets" "$work/run.txt" ||
  { cat "$work/run.txt"; fail "the installed game did not take the files installed beside it"; }
grep -q "quit after 30 frames" "$work/run.txt" || { cat "$work/run.txt"; fail "the installed game did not play"; }
! grep -q "has no icon" "$work/run.txt" || { cat "$work/run.txt"; fail "the window did not get the game's icon"; }
echo "ok: the installed game starts from its menu entry's command on its installed files"
