"""Frames, boxes and buttons. Each takes (w, h, ...) and fills that size, outline included, from its `x` and `y`."""

import functools

from .palette import *
from .shapes import *
from .symbols import sign


def _placeable(draw):
    @functools.wraps(draw)
    def placed(w, h, *args, x=0, y=0, opacity=1, **options):
        return group(draw(w, h, *args, **options), x=x, y=y, opacity=opacity)

    return placed


@_placeable
def box(w, h, color=CREAM, r=14, line=LINE, stroke=INK):
    """Flat, with an outline."""
    return rect(line / 2, line / 2, w - line, h - line, color, r, line=line, stroke=stroke)


@_placeable
def panel(w, h, color=CREAM, r=14, depth=6, line=LINE):
    """Raised: a lip below and a highlight above. List rows and cards."""
    yield box(w, h, darker(color), r, line=0)
    yield box(w, h - depth - line / 2, color, r, line=0)
    yield gloss(f"M{min(r, h / 2) + 2} {line + 3.5}H{w - min(r, h / 2) - 2}", min(3, h / 14), 0.4)
    yield box(w, h, None, r - line / 2, line=line)


@_placeable
def inset(w, h, color=SAND, r=12, line=0):
    """Sunken: a well for icons and figures."""
    yield box(w, h, darker(color, 0.14), r, line=0)
    yield box(w, h - 3, color, r, line=0, y=3)
    yield box(w, h, None, r - line / 2, line=line)


@_placeable
def pill(w, h, color=COCOA, line=0):
    """The plate behind a title or a number."""
    return inset(w, h, color, h / 2, line)


@_placeable
def button(w, h, color=GREEN, state="on", r=None):
    """Green confirms, gold costs, red closes. `state` is "on", "down" or "off"."""
    r = min(14, h * 0.3) if r is None else r
    if state == "down":
        return inset(w, h, darker(color), r, LINE)
    return panel(w, h, "#cfc5b4" if state == "off" else color, r, depth=min(7, h * 0.12))


@_placeable
def round_button(w, h, color=RED, symbol=None):
    """`symbol` is the name of a `sign`."""
    size = min(w, h)
    yield circle(w / 2, h / 2, size / 2 - 2, color, shade=size * 0.09)
    if symbol:
        yield sign(symbol, w / 2, h / 2 - 1, size * 0.44, line=0)


@_placeable
def tab(w, h, selected=True, color=None):
    """Round above, square below, where it meets its page."""
    color = color or (CREAM if selected else DARK_WOOD)
    top = 1.5 if selected else 5.5
    yield path(f"M1.5 {h + 3}V{top + 14}q0-14 14-14H{w - 15.5}q14 0 14 14V{h + 3}z", color)
    yield gloss(f"M16 {top + 5}H{w - 16}", opacity=0.5 if selected else 0.2)
    if not selected:
        yield rect(3, h - 7, w - 6, 7, darker(color), line=0) + stroke(f"M2 {h - 1.5}H{w - 2}")


@_placeable
def grain(w, h, color=WOOD, spacing=19):
    """Wood grain alone, to lay over a board."""
    for row in range(1, int(h / spacing + 0.5)):
        for column in range(int(w / 130) + 1):
            left = column * 130 + (row * 53 + column * 29) % 70 + 8
            length = min(34 + (row * 17 + column * 41) % 44, w - 10 - left)
            if length > 12:
                yield stroke(
                    f"M{left} {row * spacing}q{length / 2} {row % 3 * 2 - 2} {length} 0", darker(color), 2, 0.3
                )


def nail(x, y, r=3.5):
    return circle(x, y, r, TAN, line=1.5) + circle(x + r * 0.2, y + r * 0.25, r * 0.4, WOOD, line=0)


@_placeable
def plank(w, h, color=WOOD, r=10, nails=True):
    """A wooden board: signs, shelves and bars."""
    yield panel(w, h, color, r, depth=min(7, h * 0.12))
    yield grain(w, h - 6, color)
    if nails:
        rows = [h / 2 - 2] if h < 70 else [15, h - 20]
        yield [nail(x, y) for x in (14, w - 14) for y in rows]


@_placeable
def planks(w, h, color=WOOD, board=56):
    """A wall or floor of boards, with no outline."""
    for row in range(int(h / board) + 1):
        top = row * board
        yield rect(0, top, w, min(board, h - top), darker(color, 0.05 * (row % 2)), line=0)
        yield rect(0, top, w, min(2.5, h - top), darker(color), line=0)
        for joint in range(90 + row * 137 % 220, int(w), 300):
            yield rect(joint, top, 2.5, min(board, h - top), darker(color), line=0)
    yield grain(w, h, color, board / 3)


@_placeable
def popup(w, h, header=62, footer=0, title=0.56, color=WOOD, page=CREAM, margin=16):
    """The wooden frame round a page. `header` and `footer` are the wood above and below the page; `title` is the
    share of the width that the dark title plate takes (0 for none), centred in the header."""
    top = max(header, margin)
    yield panel(w, h, color, 22, depth=7)
    yield grain(w, h - 10, color)
    if page:
        yield inset(w - 2 * margin, h - top - footer - margin - 6, page, 15, LINE, x=margin, y=top)
    if title and header >= 40:
        height = min(46, header - 18)
        yield pill(w * title, height, x=w * (1 - title) / 2, y=(header - height) / 2 + 1)
    if header >= 40:
        yield nail(28, header / 2 + 1, 4.5) + nail(w - 28, header / 2 + 1, 4.5)


@_placeable
def paper(w, h, color=CREAM, r=10, stitched=True):
    """A sheet with a soft edge and a stitched border."""
    yield box(w, h, color, r, line=2, stroke=darker(color, 0.35))
    if stitched:
        yield stroke(f"M8 8H{w - 8}V{h - 8}H8z", darker(color, 0.2), 1.5, dash="6 6")


@_placeable
def parchment(w, h, color=TAN):
    """A poster with nicked edges."""
    yield path(
        f"M4 3L{w * 0.3} 5l5 6l5-7L{w - 4} 2L{w - 2} {h * 0.35}l-9 5l8 5L{w - 3} {h - 4}L{w * 0.66} {h - 2}"
        f"l-5-7l-6 6L3 {h - 3}L4 {h * 0.7}l8-5l-9-5z",
        color,
        shade=5,
    )


@_placeable
def gauge_track(w, h, color=COCOA):
    return pill(w, h, color, line=min(LINE, h / 6))


@_placeable
def gauge_fill(w, h, color=GREEN, margin=0):
    """With `margin=3` it fits inside a track of the same size."""
    w, h = w - 2 * margin, h - 2 * margin
    bar = box(w, h, darker(color), h / 2, line=0) + box(w, h * 0.78, color, h / 2, line=0)
    return group(bar, gloss(f"M{h * 0.6} {h * 0.27}H{w - h * 0.6}", h * 0.16), x=margin, y=margin)


@_placeable
def badge(w, h, color=RED, points=12):
    """A scalloped seal."""
    radius = min(w, h) / 2 - 2
    dips = around(w / 2, h / 2, radius * 0.84, points)
    peaks = around(w / 2, h / 2, radius * 1.14, points, 180 / points)
    curves = (f"Q{px:.1f} {py:.1f} {x:.1f} {y:.1f}" for (px, py), (x, y) in zip(peaks, dips[1:] + dips[:1]))
    return path(f"M{dips[0][0]} {dips[0][1]}{''.join(curves)}z", color, shade=radius * 0.14, line=2.5)


@_placeable
def ribbon(w, h, color=RED):
    """A banner with folded tails; a caption's centre is at 0.42 h from the top."""
    tail = min(h * 0.8, w * 0.16)
    end = path(f"M2 {h * 0.24}H{tail * 1.3}V{h - 2}H2l{tail * 0.4} {-h * 0.37}z", darker(color))
    yield mirrored(end, x=w / 2)
    yield panel(w - tail * 1.5, h * 0.84, color, 7, depth=4, x=tail * 0.75)


@_placeable
def bubble(w, h, color=WHITE, tail=14, at=0.5, r=14):
    """A speech bubble whose tail hangs below, `at` that share of the width."""
    bottom, tip = h - tail - 1.5, w * at
    r = min(r, bottom / 2 - 1)
    return path(
        f"M{r + 1.5} 1.5H{w - r - 1.5}q{r} 0 {r} {r}V{bottom - r}q0 {r} {-r} {r}H{tip + tail * 0.8}L{tip} {h - 2}"
        f"L{tip - tail * 0.8} {bottom}H{r + 1.5}q{-r} 0 {-r} {-r}V{r + 1.5}q0 {-r} {r} {-r}z",
        color,
    )


@_placeable
def awning(w, h, color=RED, other=CREAM, stripes=9):
    step = (w - 4) / stripes
    for index in range(stripes):
        d = f"M{2 + index * step} 2h{step}V{h - 2 - step * 0.35}a{step / 2} {step * 0.35} 0 0 1 {-step} 0z"
        yield path(d, other if index % 2 else color)
    yield rect(3.5, 3.5, w - 7, h * 0.16, INK, line=0, opacity=0.14)


@_placeable
def selection(w, h, color=GOLD, r=16):
    """A bright ring to lay over the chosen thing."""
    return box(w, h, None, r - 4, line=9) + box(w - 4, h - 4, None, r - 4, line=5, stroke=color, x=2, y=2)
