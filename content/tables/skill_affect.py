"""What each skill does. Only the stand-in reads it."""

from world.skills import CLEANSE, SKILLS


def row_of(skill):
    move = skill.move
    return {
        "id": skill.id, "aim": move.aim, "percent": move.percent, "ailment": skill.element.ailment,
        "ailment_chance": move.ailment_chance, "own_buff": CLEANSE if move.aim == "allies" else move.own_buff,
    }


def rows():
    return map(row_of, SKILLS)
