#!/bin/sh
# Renders the committed PNG icons from their SVG drawings. Run it after changing a drawing and commit the PNGs;
# the build only installs them, so it needs no SVG renderer (rsvg-convert comes from Debian's librsvg2-bin).
set -eu
cd "$(dirname "$0")"
# The files are named icon; the install rules name them by the application id.
name=icon
for size in 16 32 48 64 128 256; do
  # The 16 pixel icon has its own pixel-aligned drawing; the others scale the main one.
  source=hicolor/scalable/apps/$name.svg
  [ "$size" = 16 ] && source=src/$name-16.svg
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "hicolor/${size}x${size}/apps/$name.png" "$source"
done
# Sizes only Windows asks for, which the icon theme has no folders for: the title bar's small icon at
# 125%, 150% and 250%.
for size in 20 24 40; do
  rsvg-convert --width "$size" --height "$size" --output "windows/$name-$size.png" hicolor/scalable/apps/$name.svg
done
