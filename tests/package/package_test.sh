#!/bin/sh
# Checks of the Debian package, built once from the already-built program into a folder of the
# build tree (the "build" step) and read by the other steps:
#   package_test.sh build    <package script> <build folder> <package folder>
#   package_test.sh contents <package folder> <version>
#   package_test.sh launcher <package folder>
#   package_test.sh metainfo <package folder> <version>
#   package_test.sh clean    <package folder>
# A step whose tool is missing says so and exits 77, which CTest reports as skipped.
set -u
step=$1
shift

failures=0
fail() {
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}
skip() {
    echo "Test sauté : $*"
    exit 77
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures vérification(s) en échec."
        exit 1
    fi
    exit 0
}
have() { command -v "$1" >/dev/null 2>&1; }

# The package the build step wrote, extracted into a temporary folder removed on exit.
open_package() {
    folder=$1
    deb=$(ls "$folder"/orvelane_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || skip "aucun paquet construit dans $folder (dpkg-deb ou dpkg-dev absent ?)"
    root=$(mktemp -d "${TMPDIR:-/tmp}/orvelane-package-test.XXXXXX")
    trap 'rm -rf -- "$root"' EXIT
    dpkg-deb -x "$deb" "$root" || { echo "ÉCHEC : dpkg-deb ne sait pas extraire $deb"; exit 1; }
}

field() { dpkg-deb -f "$deb" "$1"; }

# The class (second word of WM_CLASS) of the home window of a program started under Xvfb; empty
# when no window appeared within 30 s. Its temporary files go to a folder of the extracted package,
# removed with it, since the program is ended by a signal.
window_class() {
    mkdir -p "$root/tmp"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR ORVELANE_SCALE=1 TMPDIR="$root/tmp" \
        xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
            "$1" 2>/dev/null & program=$!
            for attempt in $(seq 300); do
                window=$(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"Orvelane\.\".*/\1/p")
                [ -n "$window" ] && break
                sleep 0.1
            done
            [ -n "$window" ] && xprop -id "$window" WM_CLASS
            kill "$program"; wait "$program" 2>/dev/null' sh "$1" 2>/dev/null \
        | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
}

case $step in
build)
    script=$1 build=$2 folder=$3
    for tool in dpkg-deb dpkg-shlibdeps; do
        have "$tool" || skip "$tool absent (paquet dpkg-dev) : le paquet Debian n'est pas vérifié"
    done
    rm -rf -- "$folder"
    deb=$(sh "$script" "$build" "$folder") || { echo "ÉCHEC : le paquet n'a pas pu être construit"; exit 1; }
    echo "Paquet construit : $deb"
    ;;

contents)
    folder=$1 version=$2
    open_package "$folder"
    arch=$(dpkg --print-architecture)

    # The control fields a technician's apt reads.
    [ "$(basename "$deb")" = "orvelane_${version}_${arch}.deb" ] || fail "nom du paquet : $(basename "$deb")"
    [ "$(field Package)" = orvelane ] || fail "Package : $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version : $(field Version), attendu $version"
    [ "$(field Architecture)" = "$arch" ] || fail "Architecture : $(field Architecture)"
    [ "$(field Section)" = education ] || fail "Section : $(field Section)"
    field Maintainer | grep -Eq '^[^<>]+ <[^<> @]+@[^<> @]+>$' || fail "Maintainer : $(field Maintainer)"
    depends=$(field Depends)
    for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core fonts-liberation2 \
                  qt6-translations-l10n; do
        echo "$depends" | tr ',' '\n' | grep -Eq "^ *$needed( |\$)" || fail "Depends sans $needed : $depends"
    done
    # An English synopsis, then the French one opening the long description.
    field Description | head -n 1 | grep -q 'physics and chemistry simulations' \
        || fail "résumé anglais : $(field Description | head -n 1)"
    field Description | sed -n 2p | grep -q 'Simulations de physique et de chimie pour le lycée' \
        || fail "résumé français : $(field Description | sed -n 2p)"

    # Exactly these files, owned by root, writable by root only; every folder holds one of them.
    expected="usr/bin/orvelane
usr/share/applications/fr.orvelane.Orvelane.desktop
usr/share/doc/orvelane/changelog.gz
usr/share/doc/orvelane/copyright
usr/share/icons/hicolor/128x128/apps/fr.orvelane.Orvelane.png
usr/share/icons/hicolor/scalable/apps/fr.orvelane.Orvelane.svg
usr/share/man/man1/orvelane.1.gz
usr/share/metainfo/fr.orvelane.Orvelane.metainfo.xml
usr/share/mime/packages/fr.orvelane.Orvelane.xml"
    listing=$(dpkg-deb -c "$deb")
    files=$(echo "$listing" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort)
    [ "$files" = "$expected" ] || fail "fichiers du paquet :
$files
attendus :
$expected"
    echo "$listing" | awk '$2 != "root/root" { print }' | grep -q . && fail "fichiers qui n'appartiennent pas à root :
$(echo "$listing" | awk '$2 != "root/root"')"
    echo "$listing" | while read -r mode owner size date time path; do
        path=${path#./}
        path=${path%/}
        case $mode in
        d*) want=drwxr-xr-x
            [ -z "$path" ] || echo "$expected" | grep -q "^$path/" || echo "ÉCHEC : dossier sans fichier du paquet : $path" ;;
        *)  want=-rw-r--r--
            [ "$path" = usr/bin/orvelane ] && want=-rwxr-xr-x ;;
        esac
        [ "$mode" = "$want" ] || echo "ÉCHEC : droits $mode sur ${path:-/}, attendu $want"
    done | grep . && fail "droits ou dossiers du paquet"

    # The program is stripped: no symbol table, no debugging sections.
    if have readelf; then
        readelf -S --wide "$root/usr/bin/orvelane" | grep -Eq ' \.(symtab|debug_[a-z]+) ' \
            && fail "le programme du paquet garde ses symboles ou ses informations de débogage"
    else
        echo "readelf absent (paquet binutils) : le dépouillement du programme n'est pas vérifié"
    fi

    # The program's About box shows the package's version (Qt keeps its texts in UTF-16).
    pattern=$(printf 'Version %s' "$version" | sed -e 's/[.]/\\./g' -e 's/\(\\\.\|[^\\]\)/\1\\x00/g')
    LC_ALL=C grep -Pqa "$pattern" "$root/usr/bin/orvelane" \
        || fail "le programme ne montre pas « Version $version » dans sa boîte « A propos »"

    # The manual page is read by man without a warning.
    if have man; then
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
                   man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/orvelane.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "page de manuel : $warnings"
    else
        echo "man absent (paquet man-db) : la page de manuel n'est pas relue"
    fi
    finish
    ;;

launcher)
    folder=$1
    open_package "$folder"
    desktop=$root/usr/share/applications/fr.orvelane.Orvelane.desktop
    have desktop-file-validate || skip "desktop-file-validate absent (paquet desktop-file-utils) : le lanceur n'est pas vérifié"
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuse le lanceur"

    # One main category, so that menus list the program once.
    categories=$(sed -n 's/^Categories=//p' "$desktop")
    main=$(echo "$categories" | tr ';' '\n' \
           | grep -Ex 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
    [ "$(echo "$main" | grep -c .)" -eq 1 ] || fail "catégories principales : $(echo $main) (une seule attendue)"

    # A double-click on a séance opens it: the launcher takes a file, for the type the package
    # describes, whose files end in .orvelane.
    mime=$root/usr/share/mime/packages/fr.orvelane.Orvelane.xml
    grep -qx 'Exec=orvelane %f' "$desktop" || fail "le lanceur ne passe pas le fichier au programme (Exec=orvelane %f)"
    type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
    [ -n "$type" ] || fail "le lanceur ne déclare pas le type des séances (MimeType=)"
    grep -q "<mime-type type=\"$type\">" "$mime" || fail "la description des types ne décrit pas $type"
    grep -q '<glob pattern="\*.orvelane"/>' "$mime" || fail "le type $type ne reconnaît pas les fichiers .orvelane"

    # Docks tie a window to its launcher by the class the window reports: ask the packaged program.
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [ -n "$wmclass" ] || fail "le lanceur n'a pas de StartupWMClass"
    if have xvfb-run && have xprop && have xwininfo; then
        # Two tries: xvfb-run -a can pick a display number another test has just taken.
        for try in 1 2; do
            reported=$(window_class "$root/usr/bin/orvelane")
            [ -n "$reported" ] && break
        done
        [ -n "$reported" ] || fail "la fenêtre d'accueil du programme installé n'est pas apparue sous Xvfb"
        [ -z "$reported" ] || [ "$reported" = "$wmclass" ] \
            || fail "StartupWMClass=$wmclass, la fenêtre dit WM_CLASS « $reported »"
    else
        echo "xvfb-run, xprop ou xwininfo absent (paquets xvfb, x11-utils) : la classe de la fenêtre n'est pas comparée"
    fi
    finish
    ;;

metainfo)
    folder=$1 version=$2
    open_package "$folder"
    have appstreamcli || skip "appstreamcli absent (paquet appstream) : la description n'est pas vérifiée"
    # The whole installed tree: the description, the launcher it names and the icons.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli refuse les fichiers installés"
    metainfo=$root/usr/share/metainfo/fr.orvelane.Orvelane.metainfo.xml
    grep -q "<release version=\"$version\"" "$metainfo" || fail "la description ne cite pas la version $version"
    finish
    ;;

clean)
    rm -rf -- "$1"
    ;;

*)
    echo "étape inconnue : $step" >&2
    exit 2
    ;;
esac
