"""The food truck at the size of an icon."""

from art.kit import *


@emblem
def small_truck(line):
    """Faces left."""
    yield path("M47 24V-28q0-7-7-7H-14q-7 0-7 7v12h-9q6 0-3 1l-13 19V24z", CREAM, line=line)
    yield path("M-46 6H47V24H-46z", TEAL, line=line, shade=4)
    yield path("M-29-9h6V1h-13z", SKY, line=line * 0.6) + rect(-11, -22, 50, 28, DARK_WOOD, line=line * 0.7)
    yield group(awning(130, 46, stripes=5), x=-18, y=-34, scale=0.5)
    yield [circle(x, 26, 11, BARK, line=line) + circle(x, 26, 4, TAN, line=0) for x in (-24, 26)]
