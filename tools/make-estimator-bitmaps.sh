#!/usr/bin/env bash
# Draws the estimator's frame bitmaps (bands, category tabs, start-up picture,
# icon) into programs/estimator/res with ImageMagick. The results are kept in
# the repository; run this again only to change their look.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/programs/estimator/res"
mkdir -p "$out"
bmp() { local target="${@: -1}"; convert "${@:1:$#-1}" -colors 256 -type palette -compress none "BMP3:$target"; }

bmp -size 16x23 gradient:'#9fb4c8-#4c647b' "$out/tab_back_gradient.bmp"
bmp -size 16x20 gradient:'#4c647b-#2e3e4e' "$out/tab_back_gradient_bottom.bmp"
bmp -size 8x16 -define gradient:angle=90 gradient:'#2e3e4e-#6f8aa3' "$out/vert_gradient.bmp"

names=(All Foundation Floor Electrical Plumbing Roofing HVAC Deck Landscape Totals)
files=(all foundation floor electrical plumbing roofing hvac deck landscape totals)
width=972
for shown in "${!names[@]}"; do
  draw=()
  for i in "${!names[@]}"; do
    x0=$((97 * i)); x1=$((x0 + 96)); [ "$i" = 9 ] && x1=$((width - 1))
    if [ "$i" = "$shown" ]; then
      # The shown tab is raised: light face, shadow edges, bold label.
      draw+=(-fill 'rgb(236,241,246)' -stroke 'rgb(60,80,100)' -draw "roundrectangle $x0,1 $x1,30 5,5")
      draw+=(-stroke none -fill black -font DejaVu-Sans-Bold -pointsize 11
             -annotate "+$((x0 + 48 - ${#names[$i]} * 7 / 2))+17" "${names[$i]}")
    else
      draw+=(-fill 'rgb(198,208,218)' -stroke 'rgb(90,110,130)' -draw "roundrectangle $x0,4 $x1,30 5,5")
      draw+=(-stroke none -fill 'rgb(40,50,60)' -font DejaVu-Sans -pointsize 11
             -annotate "+$((x0 + 48 - ${#names[$i]} * 6 / 2))+18" "${names[$i]}")
    fi
  done
  bmp -size ${width}x23 gradient:'#9fb4c8-#4c647b' "${draw[@]}" "$out/tab_${files[$shown]}.bmp"
done

bmp -size 490x178 xc:'rgb(76,100,123)' -fill 'rgb(236,241,246)' -stroke none \
  -draw 'roundrectangle 0,0 489,177 12,12' -fill 'rgb(46,62,78)' -font DejaVu-Sans-Bold -pointsize 30 \
  -annotate +70+80 'Quarl! Estimator' -font DejaVu-Sans -pointsize 14 \
  -annotate +72+120 'Construction cost estimates from your design' "$out/startup.bmp"

convert -size 32x32 xc:none -fill 'rgb(76,100,123)' -draw 'roundrectangle 1,1 30,30 5,5' \
  -fill white -font DejaVu-Sans-Bold -pointsize 20 -annotate +8+24 'E' "$out/estimator.ico"
