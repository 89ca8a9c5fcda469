"""What monsters, critters and the contest boss are made of: a pen, body parts and their motions."""
