"""The weapon tree, the job change and the choice of the next weapon."""

from art.kit import *
from art.shared.windows import DARK_PAGE, titled_popup

picture("popup_job_list", 634, 790, titled_popup)
picture("box_jc_height", 94, 692, box(94, 692, WOOD, line=2, stroke=GOLD) + pill(86, 28, COCOA, x=4, y=4))
picture("line_job", 46, 8, stroke("M0 4H46", TAN, 4))


def fork(name, reach):
    """From one weapon to its two successors, `reach` points above and below it."""
    middle = reach + 4
    branches = f"M0 {middle}H20M46 4H30q-10 0-10 10V{2 * reach - 6}q0 10 10 10H46"
    picture(name, 46, 2 * middle, stroke(branches, TAN, 4))


fork("line_job_fork_01", 161)
fork("line_job_fork_02", 83)
fork("line_job_fork_03", 41)

# Centred lower than its well, which leaves the dialog's foot to the buttons.
picture("frame_job_change", 474, 256, inset(474, 196, SAND))
picture("job_change_arrow", 72, 72, arrow(36, 36, 66))
picture("button_job_change", 176, 60, button, GOLD)


@picture("paperbox_equipment_compare", 308, 420)
def _(w, h):
    yield paper(w, h)
    yield rays(w / 2, 80, 136) + pill(w - 44, 38, COCOA, x=22, y=128)
    yield inset(w - 56, 148, DARK_PAGE, x=28, y=178)
    yield stroke(f"M48 224H{w - 48}", WOOD, 2, dash="6 6")


picture("button_equipment_03", 180, 60, button, GREEN)
picture("button_green_wide", 230, 60, button, GREEN)
