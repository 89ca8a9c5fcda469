"""Packs drawings into one page.

An atlas file names its page on the first line; each further line is `name x y width height`, in points from the
page's top left corner.
"""

import io
import math
from pathlib import PurePosixPath

from .files import cached
from .render import render_all, with_density

PADDING = 2


def write_atlas(out, path, drawings):
    """Writes `path` ("res/image/icons.atlas") and its page beside it. The drawings share one density."""
    path = PurePosixPath(path)
    page = path.with_suffix(".png")
    _check(path, drawings)
    size, places = pack([(drawing.width, drawing.height) for drawing in drawings])
    density = drawings[0].density
    pictures = render_all(drawings)
    out.write(page, cached(["page", size, places, *pictures], lambda: _compose(size, places, pictures, density)))
    regions = (f"{d.name} {x} {y} {d.width} {d.height}\n" for d, (x, y) in zip(drawings, places))
    out.write(path, f"{page.name}\n{''.join(regions)}")


def pack(sizes):
    """Shelves, tallest first, on the page of least area that is at most twice as long as it is wide. Returns
    the page's size and each rectangle's top left corner."""
    area = sum((width + PADDING) * (height + PADDING) for width, height in sizes)
    narrowest = max(width + 2 * PADDING for width, _ in sizes)
    widest = max(narrowest, math.ceil(math.sqrt(area) * 2))
    step = max(1, (widest - narrowest) // 400)
    layouts = [_shelves(sizes, width) for width in range(narrowest, widest + 1, step)]
    shapely = [layout for layout in layouts if max(layout[0]) <= 2 * min(layout[0])] or layouts
    return min(shapely, key=lambda layout: layout[0][0] * layout[0][1])


def _shelves(sizes, page_width):
    places = [None] * len(sizes)
    x = y = bottom = PADDING
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + PADDING > page_width:
            x, y = PADDING, bottom
        places[index] = (x, y)
        x += width + PADDING
        bottom = max(bottom, y + height + PADDING)
    return (page_width, bottom), places


def _check(path, drawings):
    if len({drawing.density for drawing in drawings}) != 1:
        raise ValueError(f"{path.name} needs at least one region, and all at one density")
    seen = set()
    for drawing in drawings:
        if drawing.name in seen:
            raise ValueError(f"{path.name}: region {drawing.name} is defined twice")
        seen.add(drawing.name)


def _compose(size, places, pictures, density):
    from PIL import Image

    return page_png(size, places, [Image.open(io.BytesIO(png)).convert("RGBA") for png in pictures], density)


def page_png(size, places, images, density):
    from PIL import Image

    page = Image.new("RGBA", (size[0] * density, size[1] * density))
    for (x, y), image in zip(places, images):
        page.paste(image, (x * density, y * density))
    data = io.BytesIO()
    page.save(data, "PNG", compress_level=3)
    return with_density(data.getvalue(), density)
