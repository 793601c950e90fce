"""The pictures of the lineup's screens and of the leader's."""

from art.icons import draw_motif, icon
from art.svg import INK, Drawing, ellipse, polar, polygon, rect, sparkle, star
from art.words import draw_words, word_art
from baker import alias, picture

TRIM = ("#ffe889", "#c9861a")


def frames():
    mark = Drawing(96, 112, origin=(48, 56), ink=2)
    mark.shape(rect(-44, -44, 88, 88, 19) + rect(-39, -39, 78, 78, 15), TRIM)
    mark.shape("M-10 43H10L0 54Z", TRIM)
    picture("ui.seat_mark", mark)

    for name, edge in (("btn.EQUIPMENT_FRAME", "#8f82e8"), ("btn.EQUIPMENT_FRAME_1", "#77778e")):
        frame = Drawing(92)
        frame.shape(rect(2, 2, 88, 88, 17), "#120d33", opacity=0.85)
        frame.line(rect(5, 5, 82, 82, 14), edge, 2.5)
        picture(name, frame)

    plate = Drawing(48, 28)
    plate.flat(rect(0, 0, 48, 28, 13), "#0f0b2b", 0.85)
    picture("ui.name_plate", plate, slice=13)

    for number, colors in ((1, ("#6a3f8e", "#2b1650")), (2, ("#3b3184", "#1d1650"))):
        panel = Drawing(64, 96)
        panel.flat(rect(0, 0, 64, 96), colors, 0.96)
        panel.flat(rect(0, 0, 64, 4), TRIM)
        picture(f"image.FORMAT.{number}", panel, slice=8)


def pedestal():
    drawing = Drawing(300, 96, origin=(150, 40))
    drawing.shape(ellipse(0, 14, 146, 38), ("#7f74c4", "#3b3196"))
    drawing.shape(ellipse(0, 0, 146, 38), ("#efeaff", "#a79ce0"))
    drawing.line(ellipse(0, 0, 118, 27), "#6ff0ff", 4)
    drawing.flat(ellipse(0, 2, 88, 18), INK, 0.22)
    picture("ui.pedestal", drawing)


def rune_plate():
    plate = Drawing(440, origin=(220, 220))
    plate.flat(ellipse(0, 0, 214), "#120d33", 0.85)
    plate.glow(0, 0, 190, "#8b3fe0", 0.7)
    for radius, color, width in ((214, "#e6b84c", 4), (202, "#6a5dc4", 2), (84, "#b9a8ff", 3)):
        plate.line(ellipse(0, 0, radius), color, width)
    for turn in (0, 60):
        plate.line(polygon(polar(0, 0, 168, turn + angle) for angle in (0, 120, 240)), "#b9a8ff", 3, 0.55)
    for angle in range(30, 360, 60):
        plate.shine(sparkle(*polar(0, 0, 182, angle), 9), 0.7)
    draw_motif(plate, "paw")
    picture("ui.rune_plate", plate)

    socket = Drawing(104, origin=(52, 52))
    socket.shape(ellipse(0, 0, 49), TRIM)
    socket.shape(ellipse(0, 0, 43), ("#171140", "#463b94"), ink=2)
    picture("ui.rune_socket", socket)


def signs():
    for name, motif, colors in (
        ("order", "swords", None), ("partners", "paw", "pink"), ("science", "core", None),
        ("inheriting", "crystal", "blue"), ("fruit", "fruit", None), ("bond", "heart", "pink"),
    ):
        icon(f"icon.lineup.{name}", motif, colors, 56)
    for part, motif in enumerate(("crown", "claw", "armor", "amulet", "cloak", "orb"), 1):
        icon(f"icon.part.{part}", motif, "silver", 56)
    icon("res/views/ui_res/icon/jihuo_shengjijiantou.png", "gene", size=56, shining=True)

    plus = Drawing(44, origin=(22, 22))
    plus.rope("M0 -14V14M-14 0H14", "#7df060", 8)
    picture("other.JIAHAO", plus)
    for sex in (1, 2):
        alias(f"icon.FORMAT_SEX.{sex}", f"res/head/{sex}00.png")
    word_art("font.MESSAGE.2", "羁绊", 28)
    word_art("font.MESSAGE.3", "主角", 28)


def inheriting():
    device = Drawing(320, origin=(160, 160), ink=4)
    device.glow(0, 0, 160, "#8fdcff", 0.8)
    device.shape(star(0, 0, 138, 104, 8), TRIM)
    device.shape(ellipse(0, 0, 104), ("#463b94", "#171140"))
    device.line(ellipse(0, 0, 92), "#8fdcff", 3, 0.7)
    for angle in range(0, 360, 45):
        device.shape(ellipse(*polar(0, 0, 116, angle), 7), "red" if angle % 90 else "blue", ink=2)
    device.ink = 2.5
    with device.at(scale=1.75):
        draw_motif(device, "crystal", "blue")
    picture("res/views/ui_res/icon/icon_xqj1.png", device)
    word_art("res/views/ui_res/imagefont/font_in_t1.png", "先祖灵晶", 52)

    for attribute, motif, words in ((102, "sword", "力量传承"), (105, "heart", "生命传承")):
        title = Drawing(104, origin=(52, 42))
        title.shape(ellipse(0, 0, 40), TRIM, ink=2)
        title.flat(ellipse(0, 0, 36), ("#5a4cc0", "#251c5c"))
        with title.at(scale=0.6):
            draw_motif(title, motif)
        draw_words(title, words, 0, 44, 26)
        picture(f"font.IN_PRO.{attribute}", title)


def training():
    alias("other.SUO_ROLEXL", "ui.lock")
    for number, length in enumerate((226, 160, 226), 1):
        for name, color in (("GRAY", "#55507a"), ("NORMAL", "#ffd95e")):
            line = Drawing(length, 16, ink=2)
            line.rope(f"M8 8H{length - 8}", color, 8)
            picture(f"other.PET_XIAN_{name}.{number}", line)


frames()
pedestal()
rune_plate()
signs()
inheriting()
training()
