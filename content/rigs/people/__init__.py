"""One body and one wardrobe for every person in the game. `cast.py` says who wears what."""
