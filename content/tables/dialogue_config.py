"""The pages of speech."""

from world.story import LINES, TWO_TONE_LINES

WHITE, YELLOW = [255, 255, 255], [255, 255, 100]


def rows():
    for number, speaker, plain, stressed in TWO_TONE_LINES:
        yield {"id": number, "img_id": speaker, "dec": [[plain, WHITE, 20], [stressed, YELLOW, 20]]}
    for number, speaker, line, lock_out in LINES:
        voice = {"sound": f"pc_guide_{number}", "yanchi": lock_out} if lock_out else {}
        yield {"id": number, "img_id": speaker, "dec": [[line, WHITE, 24]]} | voice
