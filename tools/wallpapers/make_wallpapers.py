#!/usr/bin/env python3
"""Draws the six wallpapers of the "WallPaper" table as SVG: the full picture for the home page and
the board (art/wallpapers/WallPaper_N.svg, rendered to resources/Wallpapers/WallPaper_N.png) and
its thumbnail for the panel's cells (art/atlases/WallPaper/WallPaper_N_Small.svg, packed by the
atlas tool). Soft two-colour skies with rounded shapes, light enough for the board in front.

    tools/wallpapers/make_wallpapers.py        # then: cmake --build <build> --target atlases
"""
import os
import random
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
W, H = 540, 1170  # a 9:19.5 phone at half size; the page stretches it over the screen

THEMES = [
    # top, bottom, shape colours, shape kind
    ("#BFE8FF", "#EAF8FF", ["#FFFFFF", "#D8F1FF"], "clouds"),
    ("#FFD6E8", "#FFF1F6", ["#FFB3D1", "#FFFFFF"], "hearts"),
    ("#C9F2D4", "#F0FFF2", ["#9BE3AE", "#E2FBE8"], "hills"),
    ("#FFE7B8", "#FFF8E6", ["#FFD37A", "#FFFFFF"], "stars"),
    ("#D9D2FF", "#F3F0FF", ["#BBAEFF", "#FFFFFF"], "bubbles"),
    ("#BDF0EC", "#ECFFFD", ["#8FE0D8", "#FFFFFF"], "waves"),
]


def shapes(kind, colours, rng):
    out = []
    if kind == "clouds":
        for _ in range(7):
            x, y, s = rng.uniform(0, W), rng.uniform(60, H - 60), rng.uniform(0.6, 1.4)
            c = rng.choice(colours)
            out.append(f'<g transform="translate({x:.0f} {y:.0f}) scale({s:.2f})" fill="{c}" opacity="0.85">'
                       '<circle cx="-40" cy="10" r="34"/><circle cx="0" cy="-8" r="46"/>'
                       '<circle cx="44" cy="12" r="32"/><rect x="-74" y="10" width="150" height="34" rx="17"/></g>')
    elif kind == "hearts":
        for _ in range(14):
            x, y, s = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.5, 1.3)
            c = rng.choice(colours)
            out.append(f'<path transform="translate({x:.0f} {y:.0f}) scale({s:.2f}) rotate({rng.uniform(-20, 20):.0f})" '
                       f'fill="{c}" opacity="0.7" d="M0 18 C-30 -4 -22 -30 0 -14 C22 -30 30 -4 0 18 Z"/>')
    elif kind == "hills":
        for i, c in enumerate([colours[1], colours[0], colours[1]]):
            y = H * (0.55 + 0.15 * i)
            out.append(f'<path fill="{c}" opacity="0.9" d="M0 {y:.0f} Q{W * 0.3:.0f} {y - 120:.0f} {W * 0.6:.0f} {y:.0f} '
                       f'T{W * 1.2:.0f} {y:.0f} L{W} {H} L0 {H} Z"/>')
        for _ in range(9):
            x, y = rng.uniform(20, W - 20), rng.uniform(H * 0.62, H - 30)
            out.append(f'<g transform="translate({x:.0f} {y:.0f})"><circle r="7" fill="#FFFFFF"/>'
                       '<circle r="3" fill="#FFD54A"/></g>')
    elif kind == "stars":
        for _ in range(16):
            x, y, s = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.5, 1.4)
            c = rng.choice(colours)
            out.append(f'<path transform="translate({x:.0f} {y:.0f}) scale({s:.2f})" fill="{c}" opacity="0.8" '
                       'd="M0 -24 L7 -8 L24 -7 L11 4 L15 22 L0 12 L-15 22 L-11 4 L-24 -7 L-7 -8 Z"/>')
    elif kind == "bubbles":
        for _ in range(18):
            x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(12, 56)
            c = rng.choice(colours)
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{c}" opacity="0.55"/>'
                       f'<circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.35:.0f}" r="{r * 0.2:.0f}" fill="#FFFFFF" opacity="0.8"/>')
    elif kind == "waves":
        for i in range(6):
            y = 120 + i * 190
            c = colours[i % 2]
            out.append(f'<path fill="none" stroke="{c}" stroke-width="22" stroke-linecap="round" opacity="0.8" '
                       f'd="M-20 {y} Q{W * 0.25:.0f} {y - 50} {W * 0.5:.0f} {y} T{W + 20} {y}"/>')
    return "\n  ".join(out)


def svg(index, width, height):
    top, bottom, colours, kind = THEMES[index]
    rng = random.Random(index * 7919)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {W} {H}" '
            'preserveAspectRatio="xMidYMid slice">\n'
            f'  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n'
            f'  <rect width="{W}" height="{H}" fill="url(#sky)"/>\n  {shapes(kind, colours, rng)}\n</svg>\n')


def main():
    big = os.path.join(ROOT, "art", "wallpapers")
    small = os.path.join(ROOT, "art", "atlases", "WallPaper")
    out = os.path.join(ROOT, "resources", "Wallpapers")
    for folder in (big, small, out):
        os.makedirs(folder, exist_ok=True)
    for i in range(len(THEMES)):
        name = f"WallPaper_{i + 1}"
        with open(os.path.join(big, name + ".svg"), "w") as f:
            f.write(svg(i, W, H))
        with open(os.path.join(small, name + "_Small.svg"), "w") as f:
            f.write(svg(i, 140, 300))
        subprocess.run(["rsvg-convert", "-o", os.path.join(out, name + ".png"), os.path.join(big, name + ".svg")],
                       check=True)
    with open(os.path.join(small, "sprites.json"), "w") as f:
        f.write('{"atlas": "WallPaper", "padding": 2, "pixelsPerUnit": 100, "filter": "bilinear", "sprites": {}}\n')


if __name__ == "__main__":
    main()
