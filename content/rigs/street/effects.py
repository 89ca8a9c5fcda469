"""What flutters, glows and pops in the street."""
from art.street import nature, pen
from rigs.kit import *


def firefly():
    rig = Rig("firefly")
    rig.sprite("light", glow(0, 0, 40, "#fff7a8") + circle(0, 0, 3.5, WHITE, line=0))
    fly = rig.animation("animation", 6)
    fly.move("light", [(0, 0), (26, -18), (8, -40), (-24, -22), (-14, 10), (0, 0)]).fade("light", [1, 0.3, 1, 0.7, 0.15, 1], "smooth")


def balloon():
    """A tap counts from 50 below the origin to 150 above it."""
    rig = Rig("eff_ui_balloon")
    envelope = "M-14-34Q-48-62-48-98a48 48 0 0 1 96 0Q48-62 14-34z"
    stripes = ellipse(0, -92, 32, 62, CREAM, line=0) + ellipse(0, -92, 13, 62, RED, line=0)
    rig.part("envelope", path(envelope, RED, line=0) + clipped(path(envelope, INK), stripes)
             + path(envelope, None) + gloss("M-36-108q4-20 22-27", 4, 0.7) + rect(-16, -38, 32, 8, GOLD, 3), at=(0, -90))
    rig.part("ropes", stroke("M-12-30L-18 6M12-30L18 6", width=2), at=(0, -32))
    rig.part("gift", gift(0, 16, 56, TEAL), "ropes", (0, 16))
    drift = rig.animation("animation1", 2.4)
    drift.wave("envelope", rotate=2).wave("ropes", rotate=6, phase=0.2).twinkle(sparkle(0, 0, 18), 4, (130, 170), (0, -50))
    pop = rig.animation("animation2", 0.9)
    pop.scale("envelope", {0: 1, 0.14: 1.3}, "out").show("envelope", {0: True, 0.14: None}).show("ropes", {0: True, 0.14: None})
    pop.scale("gift", {0.1: 1, 0.3: 1.35, 0.55: 0})
    pop.flash(ring(0, 0, 160), (0, -92), 0.14, 0.5)
    pop.burst(confetti(13), 22, 130, (0, -92), 0.14, fall=70, spin=400)


def fever_banner():
    """It hems the red band that the game lays over the sky, and the game writes on its ribbon."""
    rig = Rig("eff_ui_fevertime")
    hem = joined(path(f"M{x} -3h40v8a20 15 0 0 1-40 0z", (GOLD, CREAM)[x // 40 % 2], line=2.5) for x in range(-480, 480, 40))
    rig.part("rays", clipped(rect(-480, -700, 960, 700, INK), rays(0, 0, 900, "#ff9a6a", 20, 0.5)))
    rig.part("hem", hem + rect(-480, -8, 960, 8, GOLD, line=2.5))
    rig.sprite("ribbon", ribbon(330, 76, ORANGE, x=-165, y=-32), at=(0, -50))
    flames = [rig.sprite(f"flame{x}", flame(0, -26, 62), at=(x, -18)) for x in (-196, 196)]
    intro = rig.animation("animation1", 0.8)
    intro.scale("ribbon", {0: 0, 0.35: 1}, "back").fade("rays", [0, 1])
    intro.burst(confetti(14), 26, 300, (0, -50), fall=120, spin=400)
    loop = rig.animation("animation2", 1.6)
    loop.wave("ribbon", scale=0.03, cycles=2).fade("rays", [1, 0.5, 1], "smooth")
    loop.drift(confetti(11), 14, (620, 0), (0, 170), (0, 16), sway=12)
    for phase, torch in enumerate(flames):
        intro.scale(torch, {0.2: 0, 0.6: 1}, "back")
        loop.wave(torch, rotate=5, scale=(0.05, -0.12), cycles=3, phase=phase / 2)


def carrier_bird(name, load):
    """Faces left, with its load under its feet."""
    rig = Rig(name)
    rig.bone("bird")
    rig.part("load", load, "bird", (0, 12))
    rig.part("body", path("M16-4l24-10-4 11 7 7-26 6z", BLUE, line=2.5)
             + path("M-26-12a15 15 0 0 1 28-4q22 2 20 18q-6 14-26 13q-24-3-22-27z", WHITE, line=2.5, shade=4)
             + path("M-25-16l-11 5 11 4z", ORANGE, line=2) + circle(-16, -14, 2.4, INK, line=0)
             + path("M-28-23h26q0-11-12-11t-10 8z", RED, line=2), "bird")
    rig.part("wing", path("M-2-4q4-30 28-30q2 8-4 12q4 6-4 10q0 10-20 8z", SKY, line=2.5), "bird", (2, -4))
    return rig


def flapping(rig, animation):
    flight = rig.animation(animation, 1.2)
    flight.wave("bird", move=(0, 5)).wave("load", rotate=7).wave("wing", scale=(0, 0.85), rotate=12, cycles=4)
    return flight


def order_birds():
    letter = (stroke("M0 12v14", width=2) + rect(-21, 24, 42, 29, CREAM, 4, line=2.5) + stroke("M-20 26l20 15 20-15", width=2)
              + circle(0, 41, 5, RED, line=1.5))
    flapping(carrier_bird("eff_ui_huge_request", letter), "animation2").twinkle(sparkle(0, 0, 14, GOLD), 3, (90, 60), (0, 36))
    flapping(carrier_bird("ui_main_quest_birld", stroke("M0 12v14", width=2) + sack(0, 46, 52)), "animation")


def level_up():
    show = Rig("eff_levelup").animation("animation", 1.6)
    show.flash(rays(0, 0, 300, opacity=0.8), end=1.4)
    show.flash(ring(0, 0, 220, "#fff3b0"), end=0.6)
    show.burst([star(0, 0, 26), *confetti(12)], 20, 160, fall=60, spin=300)
    for x, start, size in ((-52, 0.15, 38), (52, 0.3, 38), (0, 0, 58)):
        rising = show.pop(arrow(0, 0, size, GREEN, rotate=-90), (x, -40), start, 1.6)
        show.move(rising, {start: (0, 0), 1.6: (0, -60)}, "out")


def package_light():
    shine = Rig("eff_ui_packagelight").animation("animation", 2)
    shine.pulse(rays(0, 0, 168, opacity=0.8), spin=60)
    shine.twinkle(sparkle(0, 0, 24), 4, (150, 150))


def festive_tree():
    rig = Rig("eff_bg_xmas_tree")
    baubles = ((-34, -30), (-8, -24), (24, -30), (-22, -64), (6, -60), (26, -66), (-12, -98), (12, -100))
    gifts = pen.each(((-58, pen.RED), (-24, pen.BLUE), (52, pen.PURPLE)), lambda x, paper: gift(x, -4, 42, paper))
    rig.part("tree", pen.at(0, -30, pen.at(0, 0, nature.fir(snowy=True), scale=2), gifts))
    rig.sprite("star", star(0, 0, 44), at=(0, -334))
    lights = rig.animation("animation", 1.6)
    lights.wave("star", rotate=8, scale=0.08)
    for i, (x, y) in enumerate(baubles):
        colour = pen.FESTIVE[i % len(pen.FESTIVE)]
        lights.pulse(glow(0, 0, 36, colour) + circle(0, 0, 7, colour, line=1.5), (x * 2, y * 2 - 36), alphas=(1, 0.45) if i % 2 else (0.45, 1))


def search_light():
    rig = Rig("eff_bg_beamlight", density=1)
    rig.part("beam", path("M-8-30L-70-560H70L8-30z", gradient(("#fff7c8", 0), ("#fff7c8", 0.5)), line=0), at=(0, -26), additive=True)
    rig.part("lamp", path("M-10-14l-5-22h30l-5 22z", IRON, line=2) + rect(-16, -40, 32, 6, "#fff7c8", 3, line=2), "beam", (0, -26))
    rig.part("foot", path("M-16 0l12-22h8l12 22z", IRON, line=2))
    rig.animation("animation", 5).wave("beam", rotate=22)


def merchant_stall():
    """Beside the merchant, and clear of him."""
    rig = Rig("obj_eventshop_flatplate")
    rig.part("goods", rect(-112, -8, 84, 10, PURPLE, 5) + chest(-84, -28, 50, opened=True) + sack(-48, -20, 34))
    rig.part("post", stroke("M56-2v-150", WOOD, 6, outline=2.5))
    rig.part("board", group(badge(62, 62, RED, x=-31, y=-31), gift(0, 0, 32, GOLD, WHITE), x=56, y=-150), at=(56, -150))
    rig.animation("animation", 2).wave("board", rotate=7, scale=0.04).twinkle(sparkle(0, 0, 16), 3, (70, 50), (-78, -40))


def gift_mark():
    rig = Rig("mark_qc")
    rig.sprite("mark", badge(40, 40, RED, x=-20, y=-20) + sign("alert", 0, 0, 22, line=0))
    rig.animation("on2", 0.9).wave("mark", move=(0, 3), rotate=6, scale=0.06)


for declare in (firefly, balloon, fever_banner, order_birds, level_up, package_light, festive_tree, search_light, merchant_stall, gift_mark):
    declare()
