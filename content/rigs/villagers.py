"""The villagers and the goblin merchant."""

from rigs.people import body, cast

rig = body.person_rig("human_ani", cast.VILLAGERS, density=3)
body.idle(rig, "idle")
body.walk(rig, "walk")
