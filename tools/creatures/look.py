"""What a kind of creature looks like."""

from dataclasses import dataclass

from art.svg import mix, palette


@dataclass(frozen=True)
class Look:
    """Colours are palettes. An empty part is left out."""

    plan: str
    element: str
    coat: object
    belly: object = "cream"
    accent: object = ""  # the element's own colours, when empty
    build: str = ""  # a variant of the plan
    ears: str = ""
    crest: str = ""
    tail: str = ""
    wings: str = ""
    marks: str = ""
    mouth: str = "smile"
    mane: str = ""
    fierce: bool = False  # scowls once it has grown

    @property
    def far(self):
        """The coat on the limbs of the far side."""
        return tuple(mix(color, "#2a1f5c", 0.25) for color in palette(self.coat))

    @property
    def marking(self):
        return mix(palette(self.coat)[1], "#1b1433", 0.5)
