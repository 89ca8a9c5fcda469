"""Each look of the truck, as a picture to stand on its bottom edge and as an icon."""

from art.kit import *
from art.shared.fitting import fitted
from art.street.trucks import TRUCKS, truck

# The truck management window stands the picture on its 190-wide backdrop, so it is drawn to fit there.
for number in TRUCKS:
    picture(f"img_truck_0{number}", 190, 193, group(truck(number), x=98.5, y=185, scale=0.774))
    picture(f"icon_truck_0{number}", 76, 76, fitted, truck(number))
