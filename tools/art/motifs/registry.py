MOTIFS = {}


def motif(usual_colors):
    """Makes a function a motif of its own name."""

    def register(draw):
        MOTIFS[draw.__name__] = (draw, usual_colors)
        return draw

    return register
