#!/usr/bin/env bash
# Renders every snapshot screen in en_US, de_DE and ko_KR into build/screenshots/<locale>/, and one
# contact sheet per locale (build/screenshots/contact-<locale>.png, all screens side by side) plus one
# of all three (build/screenshots/contact.png).
set -euo pipefail
cd "$(dirname "$0")/.."
app=build/default/src/ui/vantro
out=build/screenshots
locales=(en_US de_DE ko_KR)
scale=${SCALE:-1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen
# The fonts and rendering choices of the screen tests, so that the pictures match them on any machine.
export FONTCONFIG_FILE=$PWD/build/default/tests/fonts.conf
# The sheets' captions in a declared font given by its file (ImageMagick's own default is a Ghostscript
# font that a machine need not have).
caption_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

rm -rf "$out"
mapfile -t screens < <("$app" --list-screens | awk '{print $1}')
for locale in "${locales[@]}"; do
  mkdir -p "$out/$locale"
  for screen in "${screens[@]}"; do
    # Each screen starts from empty documents, so what it shows does not depend on the one before.
    docs=$work/docs-$locale-$screen
    mkdir -p "$docs"
    "$app" --snapshot "$screen" --out "$out/$locale/$screen.png" --locale "$locale" --documents "$docs" \
      --scale "$scale"
  done
  montage "$out/$locale"/*.png -tile x"$(((${#screens[@]} + 7) / 8))" -geometry +6+6 -background '#d0d0d0' \
    -font "$caption_font" -title "$locale" "$out/contact-$locale.png"
done
montage "$out"/contact-*.png -tile 1x -geometry +0+12 -background '#d0d0d0' -font "$caption_font" \
  "$out/contact.png"
echo "screenshots: $out/contact.png (${#screens[@]} screens x ${#locales[@]} locales)"
