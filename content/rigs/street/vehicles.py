"""The food truck: parked in the street ("ani_cart") and on the road of the title screen ("ani_wagon").

Both face left. The drawings face right, so they hang on a mirrored bone.
"""
from art.street import pen, trucks
from rigs.kit import *

SPIN_SECONDS = 0.8


def driver():
    return (pen.dot(76, -92, 9, "#ffdcb8", pen.INK, 2) + pen.dot(80, -92, 1.4, pen.INK)
            + pen.puff([(71, -106, 4), (77, -108, 4.5)], pen.WHITE, pen.INK, 1.6) + pen.rect(68, -104, 14, 5, pen.WHITE, pen.INK, 1, 1.6))


def vehicle(name, skin_prefix, scale=1, lift=0, load=lambda number: "", parks=False, shift=0):
    """The driver of one that parks gets out while it stands. `shift` moves the drawing behind its origin."""
    rig = Rig(name, density=2)
    # What hangs on the mirrored bone lands as far beyond the bone as it is drawn before it.
    rig.bone("truck", at=(shift / 2, -lift), scale=(-scale, scale))
    rig.sprite("shadow", trucks.ground_shadow(), "truck", (0, -lift))
    rig.sprite("body", None, "truck", (0, -lift))
    rig.sprite("driver", driver(), "body", (0, -lift))
    wheels = [rig.sprite(f"wheel{i}", None, "truck", (x, -lift - trucks.WHEEL_RADIUS)) for i, x in enumerate(trucks.WHEELS)]
    for number, (body, wheel) in trucks.TRUCKS.items():
        drawings = {"body": body() + load(number), **dict.fromkeys(wheels, wheel)}
        for skin in (f"{skin_prefix}{number}", "default") if number == 1 else (f"{skin_prefix}{number}",):
            rig.skin(skin, drawings, centred=True)

    idle = rig.animation("idle", 2.4)
    if parks:
        idle.show("driver", {0: None})
    idle.drift(puff(0, 0, 14), 3, (14, 0), (0, -38), (-70, -lift - 86), sizes=(0.5, 1.2), sway=3, parent="truck")

    run = rig.animation("run", SPIN_SECONDS)
    run.wave("body", move=(0, 1.8), cycles=2).wave("body", rotate=0.7)
    for wheel in wheels:
        run.spin(wheel)
    run.drift(puff(0, 0, 26, "#fff3d9"), 4, (0, 8), (-80, -22), (-120, -lift - 14), sizes=(0.4, 1.3), sway=0, parent="truck")


def roof_sign(number):
    sign = (pen.each((-50, -6), lambda x: pen.rod(f"M{x}-156v-14", pen.DARK_WOOD, 4, pen.INK, 2))
            + pen.rect(-68, -212, 80, 46, pen.CREAM, pen.INK, 14, 3) + bowl(-28, -187, 46))
    return sign if number != 9 else ""


# Parked at the right end of the street, it stands back from the edge of the screen.
vehicle("ani_cart", "cart", parks=True, shift=22)
# The title screen's road covers the lowest 8 points.
vehicle("ani_wagon", "wagon", scale=1.15, lift=14, load=roof_sign)
