"""Ready-made motions for effects. Each adds its own sprites, which only this animation shows.

`svg` is drawn around (0, 0); where many are thrown it may be a list to take turns from. `start` and
`end` are seconds and default to the whole animation. Further keywords go to `Rig.sprite`: `parent`,
`additive`, `colour`, `rotation`, `scale`.
"""

import math
import random


def polar(radius, degrees):
    """Clockwise from the right: -90 is up."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


class Effects:
    def sprite(self, svg, at=(0, 0), start=0, end=None, **look):
        """A sprite seen from `start` until `end`, or for good. Returns its name, to key it further."""
        name = self.rig.sprite(self.rig.unused_name("sprite"), svg, at=at, shows=False, **look)
        self.show(name, {0: None, start: True, **({} if end is None else {end: None})})
        return name

    def pop(self, svg, at=(0, 0), start=0, end=None, grow=0.25, **look):
        """Springs up from nothing. It stays, unless it is given an `end` to fade out by."""
        name = self.sprite(svg, at, start, end, **look)
        self.scale(name, {start: 0, start + grow: 1}, "back")
        if end is not None:
            self.fade(name, {max(start, end - 0.2): 1, end: 0})
        return name

    def flash(self, svg, at=(0, 0), start=0, end=None, sizes=(0.2, 1), **look):
        """Swells and fades: a shock ring, a glow, a puff."""
        end = end or self.duration
        name = self.sprite(svg, at, start, end, **look)
        self.scale(name, {start: sizes[0], end: sizes[1]}, "out").fade(name, {start: 1, end: 0}, "in")
        return name

    def pulse(self, svg, at=(0, 0), swell=0.1, alphas=(1, 1), spin=0, cycles=1, **look):
        """Loops: a breathing glow, or with `spin` degrees a turning sunburst."""
        name = self.sprite(svg, at, **look)
        self.wave(name, scale=swell, cycles=cycles, phase=-0.25)
        self.fade(name, [*alphas] * cycles + [alphas[0]], "smooth").spin(name, spin)
        return name

    def banner(self, svg, at=(0, 0), start=0, end=None, travel=(-640, 0), slide=0.3, **look):
        """Slides in along `travel`. It stays, unless it is given an `end` to slide on and out by."""
        name = self.sprite(svg, at, start, end, **look)
        keys, eases = {start: (-travel[0], -travel[1]), start + slide: (0, 0)}, ["back"]
        if end is not None:
            keys.update({end - slide: (0, 0), end: travel})
            eases += ["linear", "in"]
        self.move(name, keys, eases[: len(keys) - 1])
        return name

    def burst(
        self, svg, count=8, radius=80, at=(0, 0), start=0, end=None, arc=(0, 360), fall=0, spin=0, aim=False, **look
    ):
        """Throws pieces outwards over an arc. They drop by `fall`; with `aim` their right end leads."""
        end = end or self.duration
        for i, piece, dice in self._pieces(svg, count):
            angle = arc[0] + (arc[1] - arc[0]) * (i + dice.uniform(0.25, 0.75)) / count
            x, y = polar(radius * dice.uniform(0.65, 1), angle)
            name = self.sprite(piece, at, start, end, **look)
            path = {
                start + (end - start) * t: (x * (1 - (1 - t) ** 3), y * (1 - (1 - t) ** 3) + fall * t * t)
                for t in (0, 0.08, 0.17, 0.27, 0.4, 0.55, 0.7, 0.85, 1)
            }
            size, turn = dice.uniform(0.7, 1.1), angle if aim else 0
            self.move(name, path, "linear").scale(name, {start: size, end: size * 0.4}, "in")
            self.rotate(name, {start: turn, end: turn + spin * dice.choice((-1, 1))}, "out")
            self.fade(name, {(start + 2 * end) / 3: 1, end: 0})

    def twinkle(self, svg, count=6, area=(120, 120), at=(0, 0), life=0.5, loop=True, **look):
        """Pieces that wink in and out, here and there in an area."""
        for i, piece, dice in self._pieces(svg, count):
            x, y = polar(math.sqrt((i + 0.5) / count) / 2, i * 137.5)
            name = self.sprite(piece, (at[0] + x * area[0], at[1] + y * area[1]), **look)
            size, birth = dice.uniform(0.6, 1), (i * 0.618) % 1
            self.scale(name, self._life(lambda t: size * math.sin(t * math.pi), birth, life, loop), "linear")

    def drift(
        self, svg, count=6, area=(60, 0), travel=(0, -80), at=(0, 0), life=None, sizes=(1, 1), sway=6, loop=True, **look
    ):
        """Pieces that appear in an area, float along `travel` and fade: steam, bubbles, hearts, snow."""
        life = life or self.duration * (1 if loop else 0.6)
        for i, piece, dice in self._pieces(svg, count):
            x, y = ((i * 0.618) % 1 - 0.5) * area[0], dice.uniform(-0.5, 0.5) * area[1]
            name = self.sprite(piece, (at[0] + x, at[1] + y), **look)
            size, timing = dice.uniform(0.75, 1), (i / count, life, loop)
            place = lambda t: (travel[0] * t + sway * math.sin(6 * t + i), travel[1] * t)
            self.move(name, self._life(place, *timing), "linear")
            self.scale(name, self._life(lambda t: size * (sizes[0] + (sizes[1] - sizes[0]) * t), *timing), "linear")
            self.fade(name, self._life(lambda t: min(1, 6 * t, 2.5 * (1 - t)), *timing))

    def shake(self, bone, by=4, start=0, end=None, times=6):
        """Rattles a bone from side to side, dying down."""
        step = ((end or self.duration) - start) / (times + 1)
        keys = {start + step * (i + 1): (by * (-1) ** i * (1 - i / times), 0) for i in range(times + 1)}
        return self.move(bone, {start: (0, 0), **keys})

    def _pieces(self, svg, count):
        drawings = [svg] if isinstance(svg, str) else svg
        dice = random.Random(f"{self.rig.name} {len(self.rig.bones)}")
        return [(i, drawings[i % len(drawings)], dice) for i in range(count)]

    def _life(self, value, birth, life, loop, steps=8):
        """Keys of value(0..1) over one life. In a loop, a life that runs past the end goes on at the start."""
        life = min(life, self.duration) - 0.002
        start = birth * (self.duration if loop else self.duration - life)
        keys = {(start + life * i / steps) % self.duration: value(i / steps) for i in range(steps + 1)}
        if start + life > self.duration:
            keys[0] = keys[self.duration] = value((self.duration - start) / life)
        return keys
