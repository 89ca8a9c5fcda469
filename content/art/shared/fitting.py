"""Makes pictures of drawings whose size is only known once they are drawn."""

from art.kit import group, joined
from assets.raster import render_trimmed


def fitted(w, h, drawing, margin=2):
    """The drawing as large as fits, in the middle of a picture of w by h."""
    drawing = joined(drawing)
    _, (left, top, width, height) = render_trimmed(drawing, 1)
    scale = min((w - 2 * margin) / width, (h - 2 * margin) / height)
    return group(drawing, x=w / 2 - (left + width / 2) * scale, y=h / 2 - (top + height / 2) * scale, scale=scale)
