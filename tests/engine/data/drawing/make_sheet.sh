#!/bin/sh
# Writes sheet.png, the sprite sheet of the drawing tests, with ImageMagick (run once; the output
# is committed). sheet.plist describes its frames:
#   quarters.png  8 x 8 at (0, 0): red top-left, green top-right, blue bottom-left, white
#                 bottom-right.
#   turned.png    4 x 2 upright (red, green over blue, white), stored turned a quarter
#                 clockwise as the 2 x 4 region at (8, 0).
#   panel.png     6 x 6 at (0, 8): 2 x 2 corners red, green, blue, yellow; grey edges; white
#                 centre.
cd "$(dirname "$0")"
convert -size 16x16 xc:none +antialias \
  -fill white -draw "rectangle 0,0 7,7" \
  -fill red -draw "rectangle 0,0 3,3" \
  -fill lime -draw "rectangle 4,0 7,3" \
  -fill blue -draw "rectangle 0,4 3,7" \
  -fill red -draw "rectangle 9,0 9,1" \
  -fill lime -draw "rectangle 9,2 9,3" \
  -fill blue -draw "rectangle 8,0 8,1" \
  -fill white -draw "rectangle 8,2 8,3" \
  -fill "rgb(128,128,128)" -draw "rectangle 0,8 5,13" \
  -fill white -draw "rectangle 2,10 3,11" \
  -fill red -draw "rectangle 0,8 1,9" \
  -fill lime -draw "rectangle 4,8 5,9" \
  -fill blue -draw "rectangle 0,12 1,13" \
  -fill yellow -draw "rectangle 4,12 5,13" \
  PNG32:sheet.png
