"""How each skill is named and staged."""

from world.skills import SKILLS


def row_of(skill):
    move = skill.move
    row = {
        "id": skill.id, "name": skill.name, "dec": skill.description, "anger": -4 if move.rage else 2,
        "skill_num": move.group, "attack_effect": skill.effect(), "delay": 0.55 if move.rage else 0.3,
        "smitten_effect": [skill.element.hit_effect, 1 if move.aim == "allies" else 0], "depth": 1,
    }
    return row | ({"shake_type": move.shake} if move.shake else {})


def rows():
    return map(row_of, SKILLS)
