"""Draws SVG fragments through librsvg itself: a process for each of a rig's hundreds of parts is too slow."""

import math
from ctypes import CDLL, POINTER, Structure, byref, c_char_p, c_double, c_int, c_size_t, c_void_p, create_string_buffer

from art.kit.shapes import definitions_for
from PIL import Image

REACH = 1600  # Points from the origin within which a drawing is looked for.
ROUGH = 8  # Points a pixel, in the picture that finds it.
MARGIN = 16  # Points, for what is too faint to show there.
ARGB32 = 0


class Box(Structure):
    _fields_ = [(name, c_double) for name in ("x", "y", "width", "height")]


def _function(library, name, result, *arguments):
    function = getattr(CDLL(library), name)
    function.restype, function.argtypes = result, arguments
    return function


RSVG, CAIRO = "librsvg-2.so.2", "libcairo.so.2"
_parse = _function(RSVG, "rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, c_void_p)
_render = _function(RSVG, "rsvg_handle_render_document", c_int, c_void_p, c_void_p, POINTER(Box), c_void_p)
_release = _function("libgobject-2.0.so.0", "g_object_unref", None, c_void_p)
_surface = _function(CAIRO, "cairo_image_surface_create_for_data", c_void_p, c_void_p, *[c_int] * 4)
_context = _function(CAIRO, "cairo_create", c_void_p, c_void_p)
_end_context = _function(CAIRO, "cairo_destroy", None, c_void_p)
_end_surface = _function(CAIRO, "cairo_surface_destroy", None, c_void_p)


def _open(svg, box):
    text = document(svg, box).encode()
    handle = _parse(text, len(text), None)
    if not handle:
        raise ValueError(f"not valid SVG: {svg[:300]}")
    return handle


def document(svg, box):
    x, y, width, height = box
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="{x} {y} {width} {height}" width="{width}" height="{height}" '
        f'stroke-linejoin="round" stroke-linecap="round"><defs>{definitions_for(svg)}</defs>{svg}</svg>'
    )


def render(svg, box, density):
    """The picture of `box` (x, y, width, height) of a drawing."""
    width, height = round(box[2] * density), round(box[3] * density)
    pixels = create_string_buffer(width * height * 4)
    handle, surface = _open(svg, box), _surface(pixels, ARGB32, width, height, width * 4)
    context = _context(surface)
    _render(handle, context, byref(Box(0, 0, width, height)), None)
    _end_context(context), _end_surface(surface), _release(handle)
    return Image.frombuffer("RGBA", (width, height), pixels.raw, "raw", "BGRa", 0, 1)


def extent(svg):
    """A box of whole points that holds all of a drawing."""
    rough = render(svg, (-REACH, -REACH, 2 * REACH, 2 * REACH), 1 / ROUGH)
    left, top, right, bottom = (edge * ROUGH - REACH for edge in rough.getchannel("A").getbbox() or (0, 0, 0, 0))
    return left - MARGIN, top - MARGIN, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN


def render_trimmed(svg, density):
    """A drawing's picture, with a clear rim of at least a pixel, and its box; None if nothing is drawn."""
    box = extent(svg)
    picture = render(svg, box, density)
    inked = picture.getchannel("A").getbbox()
    if not inked:
        return None
    left, top = ((edge - 1) // density for edge in inked[:2])
    right, bottom = (math.ceil((edge + 1) / density) for edge in inked[2:])
    trimmed = picture.crop(tuple(edge * density for edge in (left, top, right, bottom)))
    return trimmed, (box[0] + left, box[1] + top, right - left, bottom - top)
