"""What the pictures of the VIP levels share."""

TOP_LEVEL = 17


def colors_of_level(level):
    return ("stone", "blue", "purple", "red")[(level + 5) // 6]
