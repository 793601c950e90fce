"""The two players, and the portraits that they can choose: res/head/<sex><icon>.png."""

from art.tamers import BOY, GIRL, Tamer, figure, portrait
from baker import picture

PORTRAITS = {
    100: (BOY, "ice"),
    111: (Tamer("swept", "#3d4a8c", "green", "green", trim="gold"), "teal"),
    112: (Tamer("swept", "silver", "red", "indigo", trim="purple", hat="wizard", stern=True), "purple"),
    113: (Tamer("spiky", "gold", "teal", "cream", hat="crown"), "orange"),
    200: (GIRL, "cream"),
    211: (Tamer("bob", "#38b89c", "orange", "orange", trim="green", skirt=True, hat="goggles"), "yellow"),
    212: (Tamer("long", "purple", "gold", "indigo", trim="pink", skirt=True, hat="wizard"), "blue"),
    213: (Tamer("long", "gold", "blue", "ice", trim="blue", skirt=True, hat="crown"), "pink"),
}

picture("image.ROLE_BOY", figure(BOY))
picture("image.ROLE_GRILS", figure(GIRL))
for number, (tamer, backdrop) in PORTRAITS.items():
    picture(f"res/head/{number}.png", portrait(tamer, backdrop))
