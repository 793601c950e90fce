"""The campaign's map with its layouts, the chapters' landmarks and lands, and what stands on a stage."""

from art.icons import icon
from art.svg import INK, Drawing, darker, ellipse, lighter, rect
from art.words import draw_words, word_art
from baker import alias, generated, picture
from scenery import BIOMES, land_map, place
from world.campaign import CHAPTERS, REGIONS

WIDTH = 640
DENSITY = 1.25
SKY = 170
# The list on the tallest screen, and what the background may slide by.
LAND_HEIGHT = 1200


def chapter_spots(region):
    """Where its five landmarks stand, from the top."""
    first, last = SKY + 130, region.height - 150
    return [(470 if n % 2 else 170, round(first + (last - first) * n / 4)) for n in range(5)]


def cloud_bank(d, y):
    """Hides the seam between two pieces, which each draw their half of it."""
    for color, rise, shift in (("#cfd8fa", 12, 40), ("#ffffff", 0, 0)):
        for index, x in enumerate(range(-shift, WIDTH + 80, 80)):
            d.flat(ellipse(x, y, 58, rise + 22 + 12 * (index * 5 % 3)), color)


def map_piece(region, is_first, is_last):
    stops = [(330, SKY + 24), *chapter_spots(region), (330, region.height + 20)]
    d = land_map(region.biome, (WIDTH, region.height), stops=stops, horizon=SKY / region.height)
    if not is_first:
        cloud_bank(d, 0)
    if not is_last:
        cloud_bank(d, region.height)
    draw_words(d, region.name, WIDTH / 2, 96, 48)
    return d


def piece_layout(number, region):
    chapters = [chapter for chapter in CHAPTERS if chapter.region is region]
    buttons = "".join(
        f'  <ChapterButton name="Chapter_{chapter.number}" pos="{x} {region.height - y + 20}"/>\n'
        for chapter, (x, y) in zip(chapters, chapter_spots(region))
    )
    return (
        f'<Layout>\n  <Include file="chapter_button"/>\n'
        f'  <Image src="res/maps/region_{number}.png" inset="0"/>\n{buttons}</Layout>\n'
    )


def plinth(d, x, y, rx, top, side):
    ry, depth = rx * 0.34, rx * 0.17
    d.flat(ellipse(x, y + depth + 5, rx + 5, ry + 2), INK, 0.3)
    d.shape(f"M{x - rx} {y}v{depth}a{rx} {ry} 0 0 0 {2 * rx} 0v{-depth}Z", side)
    d.shape(ellipse(x, y, rx, ry), top)
    d.line(ellipse(x, y, rx * 0.84, ry * 0.78), "#ffffff", 2, 0.45)


def landmark(chapter):
    biome = BIOMES[chapter.region.biome]
    props = biome.props.split()
    d = Drawing(240, 220)
    plinth(d, 120, 156, 106, (lighter(biome.ground[0], 0.2), biome.ground[1]), "stone")
    place(d, props[chapter.number % len(props)], 56, 154, 0.5)
    place(d, props[(chapter.number + 1) % len(props)], 186, 156, 0.45, flip=True)
    place(d, chapter.landmark, 120, 168, 0.95)
    return d


def chapter_land(biome):
    d = land_map(biome, (WIDTH, LAND_HEIGHT), horizon=0.2, seed=1)
    # Veiled, so that the stages stand out.
    d.flat(rect(0, 0, WIDTH, LAND_HEIGHT), darker(BIOMES[biome].ground[2], 0.5), 0.38)
    return d


def stepping_stones():
    """From a stage at the bottom left to the next one at the top right."""
    d = Drawing(292, 220, ink=2.5)
    for x, y in ((62, 178), (96, 146), (116, 108), (144, 72), (184, 44)):
        d.shape(ellipse(x, y + 4, 20, 10), "#9c7a4a")
        d.shape(ellipse(x, y, 20, 10), "cream")
    return d


def speech_bubble(tail_right):
    d = Drawing(264, 96, origin=(132, 0))
    with d.at(flip=tail_right):
        d.shape("M-94 4H108q20 0 20 20V72q0 20 -20 20H-94q-20 0 -20 -20V62L-129 56L-114 40V24q0 -20 20 -20Z", "cream")
    return d


for number, region in enumerate(REGIONS, 1):
    picture(f"res/maps/region_{number}.png", map_piece(region, number == 1, number == len(REGIONS)), density=DENSITY)
    layout = piece_layout(number, region)
    generated(f"res/views/ikonNode{number}.xml", layout, layout.encode)
    picture(f"res/maps/land_{region.biome}.png", chapter_land(region.biome), density=DENSITY)
    alias(f"res/maps/ground_{region.biome}.png", f"ground.{region.biome}")
for chapter in CHAPTERS:
    picture(f"res/views/ui_res/bg/stage{chapter.number}.png", landmark(chapter))

stand = Drawing(180, 88)
plinth(stand, 90, 32, 80, "cream", "wood")
picture("image.stage_plinth", stand)
picture("image.stage_path", stepping_stones())
picture("image.speech_left", speech_bubble(False))
picture("image.speech_right", speech_bubble(True))
icon("icon.stage_chest", "chest", "wood")
icon("icon.boss_chest", "chest", "purple", shining=True)

for name, words, size in (("sanshixing", "30星宝箱", 28), ("shiwuxing", "15星宝箱", 28),
                          ("saodangjieguo", "扫荡结果", 32), ("exp", "经验", 24)):  # fmt: skip
    word_art(f"res/views/ui_res/imagefont/copy_{name}.png", words, size)
word_art("font.chapter_perfect", "完美通关", 72)
word_art("font.chapter_passed", "章节通关", 72)
