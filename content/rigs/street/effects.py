"""What flutters, glows and pops in the street."""
from art import kit
from art.street import nature, pen, props
from rigkit import Rig, shapes


def firefly():
    rig = Rig("firefly")
    rig.sprite("light", shapes.glow(20, "#fff7a8") + shapes.dot(3.5, "#ffffff"))
    fly = rig.animation("animation", 6)
    fly.move("light", [(0, 0), (26, -18), (8, -40), (-24, -22), (-14, 10), (0, 0)]).fade("light", [1, 0.3, 1, 0.7, 0.15, 1], "smooth")


def balloon():
    """A tap counts from 50 below the origin to 150 above it."""
    rig = Rig("eff_ui_balloon")
    envelope = "M-14-34Q-48-62-48-98a48 48 0 0 1 96 0Q48-62 14-34z"
    stripes = kit.ellipse(0, -92, 32, 62, kit.CREAM, line=0) + kit.ellipse(0, -92, 13, 62, kit.RED, line=0)
    rig.part("envelope", kit.path(envelope, kit.RED, line=0) + kit.clipped(kit.path(envelope, kit.INK), stripes)
             + kit.path(envelope, None) + kit.gloss("M-36-108q4-20 22-27", 4, 0.7) + kit.rect(-16, -38, 32, 8, kit.GOLD, 3), at=(0, -90))
    rig.part("ropes", kit.stroke("M-12-30L-18 6M12-30L18 6", width=2), at=(0, -32))
    rig.part("gift", kit.gift(0, 16, 56, kit.TEAL), "ropes", (0, 16))
    drift = rig.animation("animation1", 2.4)
    drift.wave("envelope", rotate=2).wave("ropes", rotate=6, phase=0.2).twinkle(shapes.sparkle(9), 4, (130, 170), (0, -50))
    pop = rig.animation("animation2", 0.9)
    pop.scale("envelope", {0: 1, 0.14: 1.3}, "out").show("envelope", {0: True, 0.14: None}).show("ropes", {0: True, 0.14: None})
    pop.scale("gift", {0.1: 1, 0.3: 1.35, 0.55: 0})
    pop.flash(shapes.ring(80), (0, -92), 0.14, 0.5)
    pop.burst(shapes.confetti(13), 22, 130, (0, -92), 0.14, fall=70, spin=400)


def fever_banner():
    """It hems the red band that the game lays over the sky, and the game writes on its ribbon."""
    rig = Rig("eff_ui_fevertime")
    hem = kit.joined(kit.path(f"M{x} -3h40v8a20 15 0 0 1-40 0z", (kit.GOLD, kit.CREAM)[x // 40 % 2], line=2.5) for x in range(-480, 480, 40))
    rig.part("rays", kit.clipped(kit.rect(-480, -700, 960, 700, kit.INK), kit.rays(0, 0, 900, "#ff9a6a", 20, 0.5)))
    rig.part("hem", hem + kit.rect(-480, -8, 960, 8, kit.GOLD, line=2.5))
    rig.sprite("ribbon", kit.ribbon(330, 76, kit.ORANGE, x=-165, y=-32), at=(0, -50))
    flames = [rig.sprite(f"flame{x}", kit.flame(0, -26, 62), at=(x, -18)) for x in (-196, 196)]
    intro = rig.animation("animation1", 0.8)
    intro.scale("ribbon", {0: 0, 0.35: 1}, "back").fade("rays", [0, 1])
    intro.burst(shapes.confetti(14), 26, 300, (0, -50), fall=120, spin=400)
    loop = rig.animation("animation2", 1.6)
    loop.wave("ribbon", scale=0.03, cycles=2).fade("rays", [1, 0.5, 1], "smooth")
    loop.drift(shapes.confetti(11), 14, (620, 0), (0, 170), (0, 16), sway=12)
    for phase, flame in enumerate(flames):
        intro.scale(flame, {0.2: 0, 0.6: 1}, "back")
        loop.wave(flame, rotate=5, scale=(0.05, -0.12), cycles=3, phase=phase / 2)


def carrier_bird(name, load):
    """Faces left, with its load under its feet."""
    rig = Rig(name)
    rig.bone("bird")
    rig.part("load", load, "bird", (0, 12))
    rig.part("body", kit.path("M16-4l24-10-4 11 7 7-26 6z", kit.BLUE, line=2.5)
             + kit.path("M-26-12a15 15 0 0 1 28-4q22 2 20 18q-6 14-26 13q-24-3-22-27z", kit.WHITE, line=2.5, shade=4)
             + kit.path("M-25-16l-11 5 11 4z", kit.ORANGE, line=2) + kit.circle(-16, -14, 2.4, kit.INK, line=0)
             + kit.path("M-28-23h26q0-11-12-11t-10 8z", kit.RED, line=2), "bird")
    rig.part("wing", kit.path("M-2-4q4-30 28-30q2 8-4 12q4 6-4 10q0 10-20 8z", kit.SKY, line=2.5), "bird", (2, -4))
    return rig


def flapping(rig, animation):
    flight = rig.animation(animation, 1.2)
    flight.wave("bird", move=(0, 5)).wave("load", rotate=7).wave("wing", scale=(0, 0.85), rotate=12, cycles=4)
    return flight


def order_birds():
    letter = (kit.stroke("M0 12v14", width=2) + kit.rect(-21, 24, 42, 29, kit.CREAM, 4, line=2.5) + kit.stroke("M-20 26l20 15 20-15", width=2)
              + kit.circle(0, 41, 5, kit.RED, line=1.5))
    flapping(carrier_bird("eff_ui_huge_request", letter), "animation2").twinkle(shapes.sparkle(7, kit.GOLD), 3, (90, 60), (0, 36))
    flapping(carrier_bird("ui_main_quest_birld", kit.stroke("M0 12v14", width=2) + kit.sack(0, 46, 52)), "animation")


def level_up():
    show = Rig("eff_levelup").animation("animation", 1.6)
    show.flash(shapes.sunburst(150), end=1.4)
    show.flash(shapes.ring(110, "#fff3b0"), end=0.6)
    show.burst([shapes.star(13), *shapes.confetti(12)], 20, 160, fall=60, spin=300)
    for x, start, size in ((-52, 0.15, 38), (52, 0.3, 38), (0, 0, 58)):
        arrow = show.pop(kit.arrow(0, 0, size, kit.GREEN, rotate=-90), (x, -40), start, 1.6)
        show.move(arrow, {start: (0, 0), 1.6: (0, -60)}, "out")


def package_light():
    shine = Rig("eff_ui_packagelight").animation("animation", 2)
    shine.pulse(shapes.sunburst(84), spin=60)
    shine.twinkle(shapes.sparkle(12), 4, (150, 150))


def festive_tree():
    rig = Rig("eff_bg_xmas_tree")
    baubles = ((-34, -30), (-8, -24), (24, -30), (-22, -64), (6, -60), (26, -66), (-12, -98), (12, -100))
    gifts = pen.each(((-58, pen.RED), (-24, pen.BLUE), (52, pen.PURPLE)), lambda x, paper: pen.at(x, 16, props.gift(paper)))
    rig.part("tree", pen.at(0, -30, pen.at(0, 0, nature.fir(snowy=True), scale=2), gifts))
    rig.sprite("star", shapes.star(22), at=(0, -334))
    lights = rig.animation("animation", 1.6)
    lights.wave("star", rotate=8, scale=0.08)
    for i, (x, y) in enumerate(baubles):
        colour = pen.FESTIVE[i % len(pen.FESTIVE)]
        lights.pulse(shapes.glow(18, colour) + shapes.dot(7, colour, 1.5), (x * 2, y * 2 - 36), alphas=(1, 0.45) if i % 2 else (0.45, 1))


def search_light():
    rig = Rig("eff_bg_beamlight", density=1)
    rig.part("beam", kit.path("M-8-30L-70-560H70L8-30z", kit.gradient(("#fff7c8", 0), ("#fff7c8", 0.5)), line=0), at=(0, -26), additive=True)
    rig.part("lamp", kit.path("M-10-14l-5-22h30l-5 22z", kit.IRON, line=2) + kit.rect(-16, -40, 32, 6, "#fff7c8", 3, line=2), "beam", (0, -26))
    rig.part("foot", kit.path("M-16 0l12-22h8l12 22z", kit.IRON, line=2))
    rig.animation("animation", 5).wave("beam", rotate=22)


def merchant_stall():
    """Beside the merchant, and clear of him."""
    rig = Rig("obj_eventshop_flatplate")
    rig.part("goods", kit.rect(-112, -8, 84, 10, kit.PURPLE, 5) + kit.chest(-84, -28, 50, opened=True) + kit.sack(-48, -20, 34))
    rig.part("post", kit.stroke("M56-2v-150", kit.WOOD, 6, outline=2.5))
    rig.part("board", kit.group(kit.badge(62, 62, kit.RED, x=-31, y=-31), kit.gift(0, 0, 32, kit.GOLD, kit.WHITE), x=56, y=-150), at=(56, -150))
    rig.animation("animation", 2).wave("board", rotate=7, scale=0.04).twinkle(shapes.sparkle(8), 3, (70, 50), (-78, -40))


def gift_mark():
    rig = Rig("mark_qc")
    rig.sprite("mark", kit.badge(40, 40, kit.RED, x=-20, y=-20) + kit.sign("alert", 0, 0, 22, line=0))
    rig.animation("on2", 0.9).wave("mark", move=(0, 3), rotate=6, scale=0.06)


for declare in (firefly, balloon, fever_banner, order_birds, level_up, package_light, festive_tree, search_light, merchant_stall, gift_mark):
    declare()
