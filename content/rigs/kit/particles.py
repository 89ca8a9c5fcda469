"""Small drawings for effects that the art kit lacks. Like its symbols they take (x, y, size), then a colour."""

from art.kit import BLUE, GOLD, GREEN, PURPLE, RED, SKY, TEAL, WHITE, circle, group, path, rect


def _sized(outline, x, y, size, colour, line):
    """An outline drawn 20 points across, brought to `size`."""
    return group(path(outline, colour, line=line * 20 / size), x=x, y=y, scale=size / 20)


def ring(x, y, size, colour=WHITE, width=6):
    return circle(x, y, size / 2, "none", line=width, stroke=colour)


def streak(x, y, size, colour=WHITE):
    """A spark that flies to the right."""
    return _sized("M-10 0l18-2a2 2 0 0 1 0 4z", x, y, size, colour, 0)


def puff(x, y, size, colour=WHITE, line=0):
    outline = "M-6 6a4.5 4.5 0 0 1-2-8a5 5 0 0 1 8-5a5 5 0 0 1 8 5a4.5 4.5 0 0 1-2 8a7.5 7 0 0 1-12 0z"
    return _sized(outline, x, y, size, colour, line)


def droplet(x, y, size, colour=SKY, line=2):
    return _sized("M0-10Q7-1 7 3a7 7 0 0 1-14 0Q-7-1 0-10z", x, y, size, colour, line)


def confetti(size=10, colours=(RED, GOLD, TEAL, BLUE, PURPLE, GREEN)):
    """A list of paper scraps around (0, 0), for `burst` and `drift`."""
    return [rect(-size / 2, -size / 3, size, size / 1.5, colour, 1, line=0) for colour in colours]
