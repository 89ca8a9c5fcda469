"""`from rigs.kit import *` gives the rig, the particles and the whole art kit. See docs/rigs.md."""

from art.kit import *

from .effects import polar
from .particles import confetti, droplet, puff, ring, streak
from .rig import Rig
