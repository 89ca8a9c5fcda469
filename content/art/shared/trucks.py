"""Each look of the truck, as a picture to stand on its bottom edge and as an icon."""

from art.kit import *
from art.shared.fitting import fitted
from art.street.trucks import TRUCKS, truck

for number in TRUCKS:
    picture(f"img_truck_0{number}", 228, 224, group(truck(number), x=118, y=215, scale=0.9))
    picture(f"icon_truck_0{number}", 76, 76, fitted, truck(number))
