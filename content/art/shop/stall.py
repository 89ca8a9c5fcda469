"""The festival stall: its costumes, goals, offers and rewards."""

from art.kit import *
from art.shared.fitting import fitted
from rigs import owner
from rigs.kit.preview import pose

for number, dress in enumerate((2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19), 1):
    picture(f"img_eventshop_skin{number}", 160, 160, fitted, pose(owner.rig, f"dress{dress}"))

picture("box_event_shop2", 590, 296, inset, SAND)
picture("txtbox_event_shop2_topinfo", 560, 34, pill, TAN)

picture("txtbox_coin_all", 400, 46, inset, COCOA, r=16)
picture("txtbox_coin_num", 160, 34, pill, CREAM)

picture("inbox_eventquest", 584, 274, inset, SAND)
picture("gauge_eventquest_bg", 80, 24, box, TAN, r=11, line=2)
picture("txtbox_eventfood_name", 114, 46, paper, stitched=False)

# The name stands high on this plate, which caps the top of an offer's frame: its body keeps to the top,
# and leaves the icon in the frame below uncovered.
picture("txtobx_itemname", 126, 26, lambda w, h: box(w, h - 8, DARK_WOOD, r=9, line=2))
picture("txtbox_itemprice", 100, 30, pill)
picture("box_eventshop_bot", 584, 126, inset, SAND)
picture("txtbox_eventgauge", 120, 32, pill, TAN)
picture("txtbox_eventgaugeinfo", 416, 50, paper, stitched=False)
picture("button_eventreward_on", 108, 42, button, GREEN)
picture("button_eventreward_off", 108, 42, button, state="off")

picture("frame_eventshop_info", 320, 96, inset, LIGHT_WOOD)
picture("txtbox_eventshop_info_stock", 296, 32, pill, CREAM)

picture("popup_s_event", 570, 240, popup, header=0, margin=12)
picture("txtbox_eventshop_info_title", 400, 42, pill, TAN)
picture("txtbox_num_candy", 98, 32, pill)

for name, width, color in (("eventquest_complete", 330, ORANGE), ("event_reward", 290, GREEN), ("eventinfo", 440, GOLD)):
    picture(f"gauge_{name}_bg", width, 30, gauge_track)
    picture(f"gauge_{name}", width - 8, 22, gauge_fill, color)
