"""The player's cook, in every outfit."""

from rigs.people import body, cast

rig = body.person_rig("owner_cha", cast.OUTFITS, density=3)
body.idle(rig, "idle")
body.greet(rig, "bye")
