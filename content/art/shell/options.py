"""The options, the language list and the terms."""

from art.kit import *
from art.shared.windows import titled_popup
from art.shell.title import facebook_mark, google_mark

picture("popup_option", 630, 580, titled_popup)
picture("popup_inven", 620, 444, titled_popup)
picture("popup_terms", 620, 420, titled_popup)


@picture("box_optin_sound", 590, 186)
def _(w, h):
    yield box(w, h)
    yield mirrored(stroke("M30 25H170", TAN, 4), x=w / 2)
    yield [emoji("🎵", w / 2 + side, 24, 24, line=1.5) for side in (-96, 96)]


picture("gauge_sound_bg", 412, 26, gauge_track)
picture("gauge_sound", 400, 16, gauge_fill, TEAL)
picture("gauge_button", 44, 44, round_button(44, 44, GOLD) + stroke("M18 15v12M26 15v12", darker(GOLD, 0.3), 3))
picture("txtbox_option_button", 92, 42, inset, NIGHT, r=11)
picture("paper_option_bg", 604, 38, box, TAN, r=10, line=2)

SIDE = 80
MIDDLE = (SIDE / 2, SIDE / 2 - 3)


def option(name, drawing, color=CREAM):
    picture(f"button_option_{name}", SIDE, SIDE, button(SIDE, SIDE, color, r=18) + drawing)


def pictogram(character):
    return emoji(character, *MIDDLE, 52)


def corner_mark(symbol, color):
    return round_button(28, 28, color, symbol, x=SIDE - 29, y=SIDE - 33)


for name, character in {"01": "📣", "02": "🎮", "03": "🌐", "09": "🏆", "13": "🗑", "14": "🛡", "mail": "📬"}.items():
    option(name, pictogram(character))
option("05", ticket(*MIDDLE, 58, rotate=-16))

for name, character in {"04": "🔔", "10": "💡"}.items():
    option(f"{name}_on", pictogram(character) + corner_mark("check", GREEN))
    option(f"{name}_off", greyed(pictogram(character)) + corner_mark("cross", RED), GREY)

# An account's "on" picture offers the link, and its "off" picture shows that it is linked.
for name, mark in {"07": google_mark, "08": facebook_mark}.items():
    option(f"{name}_on", mark(*MIDDLE, 52) + corner_mark("plus", ORANGE))
    option(f"{name}_off", mark(*MIDDLE, 52) + corner_mark("check", GREEN), lighter(GREEN, 0.5))

picture("paper_terms", 584, 322, paper)
picture("button_terms_info", 56, 56, round_button, BLUE, "info")
picture("checkbox_terms_off", 48, 48, inset, WHITE, line=LINE)
picture("checkbox_terms_on", 56, 56, sign("check", 30, 25, 42, GREEN, line=2.5))
