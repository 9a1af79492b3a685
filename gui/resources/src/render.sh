#!/bin/sh
# Renders the pictures in resources/ from the SVG sources beside this script.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick 6; run it after changing a source and commit both.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../pictures"
icons="$here/../icons"
convert=/usr/bin/convert
mkdir -p "$out" "$icons"

# Button pictures: 24 x 24 at scale 1, 48 x 48 at scale 2.
for name in addclues export info quit ok; do
    rsvg-convert -w 24 -h 24 "$here/$name.svg" -o "$out/$name.png"
    rsvg-convert -w 48 -h 48 "$here/$name.svg" -o "$out/$name@2x.png"
done

# Disabled states: the same drawing without colour, lightened.
for name in addclues export quit; do
    for suffix in "" "@2x"; do
        "$convert" "$out/$name$suffix.png" -modulate 100,0 -channel RGB +level 45%,88% +channel \
            -channel A -evaluate multiply 0.8 +channel "$out/$name-disabled$suffix.png"
    done
done

# The splash: 240 x 162 and a 480 x 324 copy for scale 2, each in at most 16 colours.
rsvg-convert -w 240 -h 162 "$here/splash.svg" | "$convert" - -dither None -colors 16 "PNG8:$out/splash.png"
rsvg-convert -w 480 -h 324 "$here/splash.svg" | "$convert" - -dither None -colors 16 "PNG8:$out/splash@2x.png"

# The application icon.
rsvg-convert -w 16 -h 16 "$here/velmora-small.svg" -o "$icons/velmora-16.png"
for size in 32 48 64 128 256; do
    rsvg-convert -w $size -h $size "$here/velmora.svg" -o "$icons/velmora-$size.png"
done

# Keep the files small and free of time stamps.
for png in "$out"/*.png "$icons"/*.png; do
    "$convert" "$png" -define png:exclude-chunks=date,time -strip "$png"
done
