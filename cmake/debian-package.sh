#!/bin/sh
# Builds orvelane_<version>_<arch>.deb from the program already built in a build folder; nothing
# is compiled here. The build's install rules put the program and its files under /usr in a
# staging folder, the program is stripped, dpkg-shlibdeps names the libraries it needs and
# dpkg-deb packs the whole, owned by root.
#
#   debian-package.sh <build folder> <output folder>
#
# Prints the path of the package written. CMAKE names the cmake program to use (default: cmake).
set -eu
umask 022

if [ $# -ne 2 ]; then
    echo "usage : $0 <dossier de compilation> <dossier du paquet>" >&2
    exit 2
fi
build=$(cd -- "$1" && pwd)
mkdir -p -- "$2"
out=$(cd -- "$2" && pwd)
meta=$build/package
cmake=${CMAKE:-cmake}

for tool in dpkg dpkg-deb dpkg-shlibdeps strip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "Impossible de construire le paquet : l'outil $tool manque (paquets dpkg, dpkg-dev et binutils)." >&2
        exit 1
    fi
done
if [ ! -x "$build/src/app/orvelane" ] || [ ! -f "$meta/package.env" ]; then
    echo "Impossible de construire le paquet : le programme n'est pas compilé dans $build." >&2
    exit 1
fi
. "$meta/package.env"
arch=$(dpkg --print-architecture)

work=$(mktemp -d "${TMPDIR:-/tmp}/orvelane-deb.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
trap 'exit 1' HUP INT TERM
# dpkg-shlibdeps expects the package's files in debian/<package> beside a debian/control file.
root=$work/debian/orvelane
mkdir -p "$root"
: >"$work/debian/control"

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
# Stripped as Debian's own packages are: no symbols, no debugging information, no compiler notes.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/orvelane"

# What Debian asks of every package: its copyright and its changelog.
doc=$root/usr/share/doc/orvelane
mkdir -p "$doc"
cp -- "$meta/copyright" "$doc/copyright"
changelog_date=$(LC_ALL=C date -u -R -d "$release_date")
sed "s/%RELEASE_DATE%/$changelog_date/" "$meta/changelog" | gzip -9n >"$doc/changelog.gz"

# Nothing writable but by root: directories and the program 755, every other file 644.
find "$root" -type d -exec chmod 755 {} +
find "$root" -type f -exec chmod 644 {} +
chmod 755 "$root/usr/bin/orvelane"

mkdir -p "$root/DEBIAN"   # where dpkg-shlibdeps recognises the package's root
depends=$(cd "$work" && dpkg-shlibdeps -O -edebian/orvelane/usr/bin/orvelane | sed -n 's/^shlibs:Depends=//p')
if [ -z "$depends" ]; then
    echo "Impossible de construire le paquet : dpkg-shlibdeps n'a trouvé aucune bibliothèque." >&2
    exit 1
fi
installed_size=$(du -sk "$root/usr" | cut -f1)

depends=$(printf '%s' "$depends" | sed 's/[&/\\]/\\&/g')   # as a sed replacement text
sed -e "s/%ARCH%/$arch/" -e "s/%INSTALLED_SIZE%/$installed_size/" -e "s/%DEPENDS%/$depends/" \
    "$meta/control" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

package=$out/orvelane_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
