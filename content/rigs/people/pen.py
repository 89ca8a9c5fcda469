"""How people and their things are painted: an ink outline, one shade, one highlight."""

import zlib

INK = "#4a3526"
COLOURS = dict(
    ink=INK, white="#fffaf0", cream="#f5e2bb", tan="#d9a566", straw="#f0d083", brown="#9a6a42", umber="#6b4a33",
    black="#443f4d", slate="#66708a", grey="#a5a3a8", steel="#b9c7d4", silver="#e4edf2", gold="#ffcd48",
    bronze="#cf8f45", yellow="#ffe36e", orange="#f5923e", ginger="#cc6b38", red="#e8604c", crimson="#bd3a45",
    wine="#87365a", pink="#f9a8bf", rose="#ec7396", peach="#ffc4a0", lilac="#c9b2ee", purple="#8a6fc4",
    violet="#5f4899", navy="#41548f", blue="#5b92d6", sky="#9fd2f2", ice="#d5f1fb", teal="#45ab9c", mint="#a5e5c8",
    lime="#b4de62", green="#6fb84f", forest="#3f7f52", olive="#8f9550", blond="#f4cd6a",
    # Skins.
    fair="#ffdfbf", warm="#f6c79a", tawny="#dba273", deep="#a8714c", moss="#9ccb62", fern="#74b268",
    ochre="#c9c463", pale="#dfe3ee", ashen="#b5c6bb", dusk="#b4a5d0", bone="#f4efdf", frost="#bfe0f0",
)
globals().update({name.upper(): value for name, value in COLOURS.items()})


def mix(colour, other, share):
    pairs = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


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
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def flat(path, colour, width=2):
    """A small outlined shape."""
    return fill(path, colour) + line(path, INK, width)


def clipped(path, svg):
    name = f"clip{zlib.crc32(path.encode()):x}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{svg}</g>'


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
    return (flat(f"M{x} {y - r * 1.2}l{r} {r * 1.2}l{-r} {r * 1.2}l{-r} {-r * 1.2}z", colour, 1.6)
            + dots([(x - r * 0.2, y - r * 0.3)], r * 0.25, "#ffffff"))


def blossom(x, y, r, colour, heart=COLOURS["gold"]):
    petals = [placed(flat(oval(0, -r * 0.6, r * 0.45), colour, 3.2), turn=72 * i) for i in range(5)]
    faces = [placed(fill(oval(0, -r * 0.6, r * 0.45), colour), turn=72 * i) for i in range(5)]
    return placed("".join(petals + faces) + dots([(0, 0)], r * 0.32, heart), x, y)


def leaf(x, y, length, turn, colour=COLOURS["green"]):
    """Its stalk at (x, y); unturned, it points up."""
    w = length * 0.5
    return placed(flat(f"M0 0Q{-w} {-w} 0 {-length}Q{w} {-w} 0 0z", colour, 1.8)
                  + line(f"M0 -2v{-w}", dark(colour, 0.35), 1.2), x, y, turn)


def skull(x, y, size=1):
    return placed(flat("M-3 6v-3a6 5.5 0 1 1 6 0v3z", COLOURS["bone"], 1.4) + dots([(-2.4, -1.5), (2.4, -1.5)], 1.6, INK),
                  x, y, size=size)
