"""SVG primitives. Each returns a string; add them with + or list them. Points, origin top left, y down.

Every shape takes `fill`, then `line` (the outline's width, 0 for none), `stroke`, `shade` (the depth of a shaded
underside, which also brings a light upper rim) and `opacity`.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from .palette import INK, WHITE, channels, darker

LINE = 3

_definitions = {}


def joined(*parts):
    """One string from strings, Nones and any nesting of lists and generators."""
    return "".join(part if isinstance(part, str) else joined(*part) for part in parts if part)


def define(tag, attributes, *content):
    """Registers a gradient, clip path, mask or filter and returns its "url(#...)"."""
    content = joined(content)
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def definitions_for(svg):
    """The definitions that a piece of SVG refers to, directly or through one another."""
    found = {}
    pending = [svg]
    while pending:
        for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", pending.pop()):
            if name not in found and name in _definitions:
                found[name] = _definitions[name]
                pending.append(found[name])
    return "".join(found.values())


def _stops(colors):
    for index, stop in enumerate(colors):
        color, opacity = (stop, 1) if isinstance(stop, str) else stop
        yield f'<stop offset="{index / (len(colors) - 1):.3f}" stop-color="{color}" stop-opacity="{opacity}"/>'


def gradient(*colors, across=False):
    """A fill from top to bottom (or left to right). A colour may be (colour, opacity)."""
    return define("linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', _stops(colors))


def radial(*colors):
    return define("radialGradient", "", _stops(colors))


def _shape(geometry, fill, line=LINE, stroke=INK, shade=0, opacity=1):
    rim = f' stroke="{stroke}" stroke-width="{line}"' if line and stroke else ""
    if not shade:
        body = f'<{geometry} fill="{fill or "none"}"{rim}/>'
    else:
        light = line / 2 + min(2.2, shade * 0.45)
        body = f'<{geometry} fill="{darker(fill)}"/>' + clipped(
            f"<{geometry}/>",
            f'<{geometry} fill="{fill}" transform="translate({-shade * 0.3:g} {-shade})"/>',
            f'<{geometry} fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="{min(2.6, shade * 0.6):g}"'
            f' transform="translate({light * 0.5:g} {light:g})"/>',
        )
        body += f'<{geometry} fill="none"{rim}/>'
    return body if opacity == 1 else group(body, opacity=opacity)


def rect(x, y, w, h, fill, r=0, **style):
    return _shape(f'rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{min(r, w / 2, h / 2):g}"', fill, **style)


def circle(x, y, r, fill, **style):
    return _shape(f'circle cx="{x:g}" cy="{y:g}" r="{r:g}"', fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _shape(f'ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', fill, **style)


def path(d, fill, **style):
    return _shape(f'path d="{d}"', fill, **style)


def polygon(points, fill, **style):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "z", fill, **style)


def stroke(d, color=INK, width=LINE, opacity=1, dash=None, outline=0):
    """An open line; with `outline` it gets an ink edge of that width, for handles, ropes and signs."""
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    edge = stroke(d, INK, width + 2 * outline, opacity, dash) if outline else ""
    return f'{edge}<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" opacity="{opacity}"{dashes}/>'


def gloss(d, width=3, opacity=0.5):
    """The one highlight."""
    return stroke(d, WHITE, width, opacity)


def shadow(x, y, rx, ry=None, opacity=0.2):
    return ellipse(x, y, rx, ry or rx * 0.22, INK, line=0, opacity=opacity)


def lettering(text, x, y, size, fill=WHITE, line=LINE, stroke=INK, anchor="middle"):
    """Centred on (x, y). For logos and numerals only: words belong in labels, where they are translated."""
    return (
        f'<text x="{x:g}" y="{y + size * 0.37:g}" font-size="{size:g}" font-family="Noto Sans CJK KR" '
        f'font-weight="bold" text-anchor="{anchor}" fill="{fill}" stroke="{stroke}" stroke-width="{line * 2:g}" '
        f'paint-order="stroke">{escape(text)}</text>'
    )


def group(*parts, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1):
    """Parts drawn about their own origin, moved to (x, y). `scale` may be (across, down); rotation is clockwise."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-across if flip else across:g} {down:g})"
    return f'<g transform="{transform}" opacity="{opacity}">{joined(parts)}</g>'


def mirrored(*parts, x=0):
    """The parts and their mirror image about a vertical line."""
    return joined(parts) + group(parts, x=2 * x, flip=True)


def clipped(shape, *parts):
    """The parts, cut to one unshaded shape."""
    return f'<g clip-path="{define("clipPath", "", shape)}">{joined(parts)}</g>'


def _filtered(effect, parts):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return f'<g filter="{define("filter", region, effect)}">{joined(parts)}</g>'


def outlined(*parts, line=2.5, color=INK):
    """One outline round the parts' common silhouette."""
    return _filtered(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{line * 0.7:g}"/>'
        '<feComponentTransfer result="rim"><feFuncA type="linear" slope="12" intercept="-.5"/></feComponentTransfer>'
        f'<feFlood flood-color="{color}"/><feComposite in2="rim" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        parts,
    )


def blurred(*parts, radius=4):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


def greyed(*parts):
    """The switched-off look of anything."""
    matrix = ".24 .48 .08 0 .17  .23 .46 .08 0 .15  .21 .43 .07 0 .13  0 0 0 1 0"
    return _filtered(f'<feColorMatrix values="{matrix}"/>', parts)


def silhouette(*parts, color=INK):
    return _filtered(f'<feFlood flood-color="{color}"/><feComposite in2="SourceAlpha" operator="in"/>', parts)


def tinted(*parts, color):
    """The parts in shades of one colour, keeping their lights and darks."""
    tables = "".join(
        f'<feFunc{name} type="table" tableValues="{value * 0.15:.3f} {value * 0.62:.3f} {value:.3f} '
        f'{0.7 + value * 0.3:.3f}"/>'
        for name, value in zip("RGB", (channel / 255 for channel in channels(color)))
    )
    effect = f'<feColorMatrix type="saturate" values="0"/><feComponentTransfer>{tables}</feComponentTransfer>'
    return _filtered(effect, parts)


def around(x, y, radius, count, start=0):
    """`count` points on a circle, clockwise from `start` degrees past the top."""
    angles = (math.radians(start + 360 * index / count) for index in range(count))
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for angle in angles]
