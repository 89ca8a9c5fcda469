"""The shared look: `from art.kit import *` gives all of it. See docs/art.md."""

from .declare import Drawing, atlas, picture
from .emojis import emoji
from .palette import *
from .props import *
from .shapes import *
from .symbols import *
from .widgets import *
