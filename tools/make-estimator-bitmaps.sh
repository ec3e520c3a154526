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

# Tool pictures of the estimate rows, 24 x 22, one look per kind of item; the
# resource script names each item code's picture.
tools="$out/tools"
mkdir -p "$tools"
tool() { local name=$1; shift; bmp -size 24x22 xc:'rgb(192,192,192)' -stroke 'rgb(40,40,40)' "$@" "$tools/$name.bmp"; }
tool floor -fill 'rgb(196,150,96)' -draw 'polygon 2,15 12,8 22,15 12,21' -stroke 'rgb(120,80,40)' \
  -draw 'line 7,11.5 17,18.5' -draw 'line 17,11.5 7,18.5'
tool wall -fill 'rgb(178,84,60)' -draw 'rectangle 2,4 21,18' -stroke 'rgb(230,220,210)' \
  -draw 'line 2,8.5 21,8.5' -draw 'line 2,13.5 21,13.5' -draw 'line 8,4 8,8' -draw 'line 15,4 15,8' \
  -draw 'line 5,9 5,13' -draw 'line 12,9 12,13' -draw 'line 18,9 18,13' -draw 'line 8,14 8,18' -draw 'line 15,14 15,18'
tool opening -fill 'rgb(150,200,235)' -draw 'rectangle 4,3 19,19' -stroke 'rgb(240,240,240)' \
  -draw 'line 11.5,3 11.5,19' -draw 'line 4,11 19,11'
tool roof -fill 'rgb(120,60,50)' -draw 'polygon 1,14 12,3 23,14' -fill 'rgb(230,215,180)' -draw 'rectangle 5,14 19,20'
tool stairs -fill 'rgb(170,130,90)' -draw 'polygon 2,20 2,16 7,16 7,12 12,12 12,8 17,8 17,4 22,4 22,20'
tool fixture -fill 'rgb(250,210,60)' -draw 'polygon 13,1 5,12 11,12 9,21 19,9 13,9 16,1'
tool deck -fill 'rgb(160,110,70)' -draw 'rectangle 2,8 21,12' -draw 'rectangle 4,12 6,20' -draw 'rectangle 17,12 19,20' \
  -draw 'line 2,4 21,4' -draw 'line 4,4 4,8' -draw 'line 12,4 12,8' -draw 'line 19,4 19,8'
tool landscape -fill 'rgb(60,150,60)' -draw 'circle 12,9 12,2' -fill 'rgb(120,80,40)' -draw 'rectangle 11,15 13,21'
tool fence -fill 'rgb(235,235,225)' -draw 'polygon 3,20 3,6 5,3 7,6 7,20' -draw 'polygon 10,20 10,6 12,3 14,6 14,20' \
  -draw 'polygon 17,20 17,6 19,3 21,6 21,20' -draw 'rectangle 2,9 22,11' -draw 'rectangle 2,15 22,17'
tool object -fill 'rgb(200,170,120)' -draw 'rectangle 3,6 20,20' -draw 'line 3,13 20,13' -fill 'rgb(80,80,80)' \
  -draw 'rectangle 10,9 13,10' -draw 'rectangle 10,16 13,17'
tool plant -fill 'rgb(60,150,60)' -draw 'ellipse 12,16 9,5 0,360' -fill 'rgb(220,60,90)' -draw 'circle 8,10 8,7' \
  -draw 'circle 15,8 15,5' -draw 'circle 13,13 13,10'
