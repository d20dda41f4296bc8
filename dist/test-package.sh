#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 root with nothing else installed, plays it there
# and removes it again. Run as root on a machine that reaches a Debian mirror:
#
#   dist/test-package.sh [pisti_VERSION_ARCH.deb]
#
# Without an argument it builds the release build and its package first. It needs debootstrap
# (and uses lintian when present). The root is made under $PISTI_PACKAGE_ROOT (default a fresh
# temporary folder) and removed at the end unless PISTI_KEEP_ROOT=1.
set -euo pipefail
cd "$(dirname "$0")/.."
mirror="${PISTI_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

say() { printf '== %s\n' "$*"; }
fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot need it)"
command -v debootstrap >/dev/null || fail "debootstrap is not installed (apt-get install debootstrap)"

deb="${1:-}"
if [ -z "$deb" ]; then
  say "building the release package"
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" >/dev/null
  (cd build/release && cpack -G DEB >/dev/null)
  deb=$(ls -t build/release/pisti_*.deb | head -1)
fi
[ -f "$deb" ] || fail "no package at $deb"
deb=$(realpath "$deb")
say "package $deb ($(stat -c %s "$deb") bytes)"

if command -v lintian >/dev/null; then
  say "lintian"
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

root="${PISTI_PACKAGE_ROOT:-$(mktemp -d /tmp/pisti-package-root.XXXXXX)}"
cleanup() {
  for m in dev/pts dev proc; do umount "$root/$m" 2>/dev/null || true; done
  if [ "${PISTI_KEEP_ROOT:-0}" != 1 ]; then rm -rf "$root"; fi
}
trap cleanup EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
  say "debootstrap bookworm into $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; fail "debootstrap"; }
fi
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
  HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

packages_before=$(in_root dpkg-query -W -f '${Package}\n' | sort)
cp "$deb" "$root/tmp/"
say "apt install ./$(basename "$deb")"
in_root apt-get update -qq
in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >"$root/tmp/install.log" 2>&1 ||
  { tail -20 "$root/tmp/install.log"; fail "apt install"; }

say "pisti --version"
version=$(in_root sh -c 'cd / && pisti --version')
echo "$version"
[[ "$version" == pisti\ * ]] || fail "pisti --version printed '$version'"

say "pisti --headless --script ... to the lobby"
cat >"$root/tmp/lobby.txt" <<'SCRIPT'
wait 3
dump /tmp/lobby.json
screenshot /tmp/lobby.png
quit
SCRIPT
in_root sh -c 'cd / && pisti --headless --seed 1 --data-dir /tmp/pisti-data --script /tmp/lobby.txt' >"$root/tmp/game.log" 2>&1 ||
  { cat "$root/tmp/game.log"; fail "pisti --headless"; }
grep -q '"screen": "Lobby"' "$root/tmp/lobby.json" || fail "the script did not reach the lobby"
grep -q 'Text is off' "$root/tmp/game.log" && { cat "$root/tmp/game.log"; fail "the game could not find its font"; }
[ "$(stat -c %s "$root/tmp/lobby.png")" -gt 10000 ] || fail "the lobby screenshot is empty"

say "pisti-sim --matches 10"
sim=$(in_root sh -c 'cd / && pisti-sim --matches 10 --seed 1' 2>/dev/null)
echo "$sim"
[[ "$sim" == *'"matches": 10'* ]] || fail "pisti-sim did not play 10 matches"

say "installed size"
files=$(in_root dpkg -L pisti)
own_kb=$(in_root dpkg-query -W -f '${Installed-Size}' pisti)
added=$(comm -13 <(echo "$packages_before") <(in_root dpkg-query -W -f '${Package}\n' | sort) | grep -vx pisti || true)
added_kb=0
for p in $added; do added_kb=$((added_kb + $(in_root dpkg-query -W -f '${Installed-Size}' "$p"))); done
echo "pisti itself: ${own_kb} KiB; $(echo "$added" | grep -c . || true) system packages it pulled in: ${added_kb} KiB"
[ "$own_kb" -le 5120 ] || echo "note: above the 5 MiB goal"

say "apt remove"
in_root apt-get remove -y -qq pisti >/dev/null
left=0
while IFS= read -r f; do
  [ -z "$f" ] && continue
  if [ -e "$root$f" ] && [ ! -d "$root$f" ]; then echo "left behind: $f"; left=1; fi
done <<<"$files"
# Folders that only this package made must go too.
while IFS= read -r f; do
  case "$f" in */pisti|*/pisti/*) if [ -d "$root$f" ]; then echo "left behind: $f/"; left=1; fi ;; esac
done <<<"$files"
[ "$left" -eq 0 ] || fail "apt remove left files behind"
status=$(in_root dpkg-query -W -f '${Status}' pisti 2>/dev/null || true)
[[ "$status" != *" installed" ]] || fail "dpkg still lists pisti as installed ($status)"
say "package test passed"
