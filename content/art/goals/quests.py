"""The quest banner and the achievements window."""

from art.kit import *


@picture("box_questbar", 640, 44)
def _(w, h):
    """The game stretches it to one and a half times its height."""
    yield rect(0, 0, w, h, gradient(COCOA, darker(COCOA, 0.25)), line=0)
    yield rect(0, 2, w, 2.5, WOOD, line=0) + rect(0, h - 4.5, w, 2.5, DARK_WOOD, line=0)
    yield rect(0, 0, w, 2, INK, line=0) + rect(0, h - 2, w, 2, INK, line=0)


def claim_button(w, h, ready):
    """The gems' number goes into the well at its foot."""
    yield button(w, h, GREEN if ready else DARK_WOOD)
    yield pill(w - 16, 24, NIGHT, x=8, y=h - 28)
    present = gift(w / 2, 15, 26)
    yield present + sparkle(w / 2 - 27, 15, 15) + sparkle(w / 2 + 27, 15, 15) if ready else greyed(present)


picture("button_questbar_get", 108, 58, claim_button, True)
picture("button_questbar_get_off", 108, 58, claim_button, False)
picture("checkbox_questbar", 32, 32, inset, CREAM, r=8, line=2.5)
picture("icon_check", 44, 44, sign("check", 22, 20, 31, GREEN, line=2.5))


@picture("list_achive", 596, 135)
def _(w, h):
    yield panel(w, h, "#fffaf0")
    yield inset(152, h - 20, SAND, x=433, y=7)


@picture("box_reward_complete", 596, 135)
def _(w, h):
    yield box(w, h, NIGHT, line=0, opacity=0.5)
    yield sign("check", 509, h - 33, 42, GREEN, line=2.5)


picture("gauge_achivement_bg", 402, 24, gauge_track)
picture("gauge_achivement", 402, 24, gauge_fill, GOLD, margin=3)
picture("button_achivement_on", 140, 44, button, GREEN)
picture("button_achivement_off", 140, 44, button, state="off")
picture("button_reward_take_all_2", 148, 44, button, ORANGE)
