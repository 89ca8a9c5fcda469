"""How people and their things are painted: an ink outline, one shade, one highlight."""

from art.kit.palette import INK, mix
from art.kit.shapes import define

WHITE, CREAM, TAN, STRAW, BROWN = "#fffaf0", "#f5e2bb", "#d9a566", "#f0d083", "#9a6a42"
UMBER, BLACK, SLATE, GREY, STEEL = "#6b4a33", "#443f4d", "#66708a", "#a5a3a8", "#b9c7d4"
SILVER, GOLD, BRONZE, YELLOW, ORANGE = "#e4edf2", "#ffcd48", "#cf8f45", "#ffe36e", "#f5923e"
GINGER, RED, CRIMSON, WINE, PINK = "#cc6b38", "#e8604c", "#bd3a45", "#87365a", "#f9a8bf"
ROSE, PEACH, LILAC, PURPLE, VIOLET = "#ec7396", "#ffc4a0", "#c9b2ee", "#8a6fc4", "#5f4899"
NAVY, BLUE, SKY, ICE, TEAL = "#41548f", "#5b92d6", "#9fd2f2", "#d5f1fb", "#45ab9c"
MINT, LIME, GREEN, FOREST, OLIVE = "#a5e5c8", "#b4de62", "#6fb84f", "#3f7f52", "#8f9550"
BLOND, FAIR, WARM, TAWNY, DEEP = "#f4cd6a", "#ffdfbf", "#f6c79a", "#dba273", "#a8714c"
MOSS, FERN, OCHRE, PALE, ASHEN = "#9ccb62", "#74b268", "#c9c463", "#dfe3ee", "#b5c6bb"
DUSK, BONE, FROST = "#b4a5d0", "#f4efdf", "#bfe0f0"

# The names by which a look asks for them.
COLOURS = {name.lower(): value for name, value in dict(globals()).items() if name.isupper()}


def dark(colour, share=0.22):
    return mix(colour, "#4d2a45", share)


def light(colour, share=0.45):
    return mix(colour, "#ffffff", share)


def oval(x, y, rx, ry=None):
    """The path of an ellipse."""
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def box(x, y, width, height, r=2):
    """The path of a rounded rectangle."""
    w, h = width - 2 * r, height - 2 * r
    return f"M{x + r} {y}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}z"


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity}"/>'


def line(path, colour=INK, width=2, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def flat(path, colour, width=2):
    """A small outlined shape."""
    return fill(path, colour) + line(path, INK, width)


def clipped(path, svg):
    clip = define("clipPath", "", f'<path d="{path}"/>')
    return f'<g clip-path="{clip}">{svg}</g>'


def solid(path, colour, inside="", shade=3.5, width=2.6):
    """An outlined shape, shaded along its lower edge, with `inside` painted on it."""
    lit = placed(fill(path, colour), shade * 0.3, -shade)
    return clipped(path, fill(path, dark(colour)) + lit + inside) + line(path, INK, width)


def cord(path, colour, width=3):
    """A thick line with an outline."""
    return line(path, INK, width + 4) + line(path, colour, width)


def shine(path, width=2.4, opacity=0.55):
    return line(path, "#ffffff", width, opacity)


def dots(points, radius, colour):
    return fill("".join(oval(x, y, radius) for x, y in points), colour)


def placed(svg, x=0, y=0, turn=0, size=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({size})">{svg}</g>'


def mirrored(svg, about=0):
    return f'<g transform="translate({2 * about} 0) scale(-1 1)">{svg}</g>'


def pair(svg, about=0):
    return mirrored(svg, about) + svg


def gem(x, y, r, colour):
    return flat(f"M{x} {y - r * 1.2}l{r} {r * 1.2}l{-r} {r * 1.2}l{-r} {-r * 1.2}z", colour, 1.6) + dots(
        [(x - r * 0.2, y - r * 0.3)], r * 0.25, "#ffffff"
    )


def blossom(x, y, r, colour, heart=GOLD):
    petals = [placed(flat(oval(0, -r * 0.6, r * 0.45), colour, 3.2), turn=72 * i) for i in range(5)]
    faces = [placed(fill(oval(0, -r * 0.6, r * 0.45), colour), turn=72 * i) for i in range(5)]
    return placed("".join(petals + faces) + dots([(0, 0)], r * 0.32, heart), x, y)


def leaf(x, y, length, turn, colour=GREEN):
    """Its stalk at (x, y); unturned, it points up."""
    w = length * 0.5
    return placed(
        flat(f"M0 0Q{-w} {-w} 0 {-length}Q{w} {-w} 0 0z", colour, 1.8) + line(f"M0 -2v{-w}", dark(colour, 0.35), 1.2),
        x,
        y,
        turn,
    )


def skull(x, y, size=1):
    return placed(
        flat("M-3 6v-3a6 5.5 0 1 1 6 0v3z", BONE, 1.4) + dots([(-2.4, -1.5), (2.4, -1.5)], 1.6, INK), x, y, size=size
    )


def star(x, y, r, colour=GOLD, width=1.5):
    return placed(
        flat("M0-10L3-4 9.5-3 5 2 6 8.5 0 5.5-6 8.5-5 2-9.5-3-3-4z", colour, width * 10 / r), x, y, size=r / 10
    )


def feather(x, y, length, turn, colour):
    """Its quill at (x, y); unturned, it curls up and to the left."""
    shape = solid("M0 0Q-9-6-9-14l3 1Q-10-20-9-30Q8-22 0 0z", colour, shade=2, width=2.2 * 30 / length)
    return placed(shape, x, y, turn, length / 30)


def flame(x, y, r, colour=ORANGE, core=YELLOW):
    """Standing on (x, y)."""
    outer = flat("M0 0C-9 0-10-8-6-14Q-5-11-3-11Q-4-18 2-22Q2-16 6-13C10-8 8 0 0 0z", colour, 20 / r)
    return placed(outer + fill("M0-1C-5-1-5-7 0-12C5-7 5-1 0-1z", core), x, y, size=r / 10)


def crescent(x, y, r, colour):
    return placed(flat("M3-10a10 10 0 1 0 7 13a8 8 0 0 1-7-13z", colour, 18 / r), x, y, size=r / 10)


def bands(colour, top, bottom, step=8, width=3.5):
    """Level stripes, to go inside a shape."""
    return line("".join(f"M-45 {y}q45 7 90 0" for y in range(top, bottom, step)), colour, width)


def cloud(circles, colour):
    """Overlapping circles (x, y, radius) with one outline around them all."""
    path = "".join(oval(*circle) for circle in circles)
    lit = placed(fill(path, colour), 1, -2.5)
    return line(path, INK, 5) + clipped(path, fill(path, dark(colour, 0.16)) + lit)
