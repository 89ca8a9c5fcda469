"""The maker's logo, the app's icon and the pieces of the title screen."""

from art.kit import *
from art.shared.advert import ember_crown_poster
from art.shared.vehicles import small_truck

FACEBOOK_BLUE = "#4a78c8"


@picture("pelmor_logo", 430, 330)
def _(w, h):
    """A pelican with a star in its pouch."""
    disc = circle(0, 0, 104, TEAL, line=0)
    sea = path("M-110 62q18-16 37 0t37 0t37 0t37 0t37 0t37 0V110H-110z", darker(TEAL, 0.25), line=0)
    pelican = [
        path("M-92 110C-96 40-56 30-50 8C-62-30-52-72-14-72C14-72 24-52 22-34L-6 10C4 40 26 60 18 110z", WHITE, line=5, shade=9),
        path("M10-36L92-24C84 22 40 34 6 14Q-6-10 10-36z", GOLD, line=5, shade=9),
        path("M8-48Q60-50 96-28q5 8-4 10L6-30q-5-10 2-18z", ORANGE, line=5),
        star(42, -2, 30, WHITE, line=0),
        circle(-12, -46, 6.5, INK, line=0) + circle(-10, -48, 2, WHITE, line=0),
        stroke("M-36-68q-14-12-26-8M-44-60q-14-4-22 4", INK, 5),
        stroke("M-66 62q18-8 36 10", INK, 5),
    ]
    yield group(disc, clipped(disc, pelican, sea), circle(0, 0, 104, None, line=6), x=w / 2, y=112)
    yield lettering("PELMOR", w / 2, 272, 84, INK, line=0)


@picture("app_icon", 128, 128)
def _(w, h):
    tile = rect(3, 3, w - 6, h - 6, gradient(SKY, CREAM), 26, line=0)
    yield tile + clipped(tile, rays(64, 70, 220, WHITE), ellipse(64, 132, 110, 40, GREEN, line=0))
    yield small_truck(63, 76, 106) + emoji("🍳", 78, 27, 40) + rect(3, 3, w - 6, h - 6, None, 26, line=4)


def facebook_mark(x, y, size):
    letter = stroke("M2 19V-6q0-8 10-7M-7 1H11", WHITE, 6.5)
    return group(circle(0, 0, 23, FACEBOOK_BLUE, shade=4), letter, x=x, y=y, scale=size / 48)


def google_mark(x, y, size):
    arcs = (("M9-10A13.5 13.5 0 0 0-12-6", RED), ("M-12-6A13.5 13.5 0 0 0-12 6", GOLD),
            ("M-12 6A13.5 13.5 0 0 0 8 11", LEAF), ("M8 11A13.5 13.5 0 0 0 13.5 0H2", FACEBOOK_BLUE))
    return group(circle(0, 0, 23, WHITE), (stroke(d, color, 6) for d, color in arcs), x=x, y=y, scale=size / 48)


def sign_in_button(w, h, color, mark):
    return button(w, h, color, r=22) + mark(40, h / 2 - 3, 46)


picture("button_login_01", 320, 72, sign_in_button, WHITE, google_mark)
picture("button_login_02", 320, 72, sign_in_button, "#cfe2f8", facebook_mark)
picture("button_login_03", 320, 72, sign_in_button, GOLD, lambda x, y, size: emoji("🍳", x, y, size))


@picture("ui_title_txt_start", 400, 72)
def _(w, h):
    yield rect(2, 6, w - 4, h - 12, RED, 30, shade=6) + gloss(f"M40 15H{w - 40}")
    yield mirrored(star(40, h / 2 - 1, 32) + sparkle(62, 23, 12), x=w / 2)


picture("ad_pelmor_02", 560, 520, ember_crown_poster, "엠버 크라운")
