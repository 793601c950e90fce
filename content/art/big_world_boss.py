"""The big world map's field bosses: the icon of their own rewards."""

from art.icons import icon

icon("image.DSJ_BOSS", "chest", "red", 60)
