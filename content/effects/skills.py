"""The effect chain of every skill. docs/battle.md has the rules that a chain must keep."""

from effects.templates import *
from effects.timeline import *
from world.skills import ELEMENTS, SKILLS

FLIES, ON_ACTOR, ON_TARGETS, FLIES_THROUGH, UNSEEN = ({"effect_type": kind, "layer": 4}
                                                      for kind in range(1, 6))
FEET, MIDDLE = 1, 2
HIT = 1


def hit(element):
    """Clip 0 for a blow, clip 1 for a healing."""
    crackle = group(lightning(element.color, 190, 0.25), y=-50) if element.key == "thunder" else []
    return [
        Clip(0.6, burst(element.color, 170, element.debris), crackle),
        Clip(0.6, flash(GREEN, 150), scatter("spark", WHITE, 8, 70, 26)),
    ]


def charge(element):
    glow = light("glow", element.color, size=(30, 150), alpha=(0.4, 1))
    return Clip(0.3, gather(element.color, 12, 110, 0.3, 9), glow, events={"next_effect": 0.12})


def invocation(skill):
    """Opens every anger skill: the field darkens, a circle rises round the caster and the skill is named."""
    color = skill.element.color
    name = lettering(f"skill_{skill.effect()}", skill.name, 46, color)
    clip = Clip(
        0.95, on_ground(light("rune", color, size=ease_out(80, 300), turn=(0, 120), alpha=FADE_IN_OUT)),
        beam(color, 110, 360, 0.8),
        group(gather(color, 20, 220, 0.6), delayed(0.5, shockwave(WHITE, 340)), y=70),
        rising(skill.element.debris, color, 10, 190, 220, 40, 0.3, 0.6, glows=False),
        group(slam(name, 0.95), y=24, alpha={0.85: 1, 1: 0}), events={"next_effect": 0.65},
    )
    return [clip], ON_ACTOR | {"pos": FEET, "action": 1011, "black": 1, "sound": "fight_rage"}


def claw(skill, color, _debris):
    marks = (group(delayed(0.03 * i, slash(color, 210, -50)), x=26 * (i - 1), y=-20 * (i - 1))
             for i in range(3))
    columns = {"pos": MIDDLE, "player_pos": "pos_1", "action": [1003, 1013], "sound": "fight_swing"}
    yield [Clip(0.4, marks, events={"hurt_call": 0.08})], ON_TARGETS | columns


def flurry(skill, color, _debris):
    cross = Clip(0.4, slash(color, 230, -45), delayed(0.08, slash(color, 230, 55)), events={"hurt_call": 0.1})
    yield [cross], ON_TARGETS | {"pos": MIDDLE, "player_pos": "pos_1", "action": 1015, "sound": "fight_swing"}


def ram(skill, _color, _debris):
    yield [], UNSEEN | {"action": 1017, "is_end": 1, "skeleton": 70104001}


def volley(skill, color, debris):
    yield [charge(skill.element)], ON_ACTOR | {"pos": MIDDLE}
    columns = {"pos": MIDDLE, "action": [1002, 1013], "is_end": 1, "trigger_fun": HIT, "sound": "fight_shot"}
    yield [Loop(0.4, projectile(color, debris, 84))], FLIES | columns


def orb(skill, color, debris):
    yield [charge(skill.element)], ON_ACTOR | {"pos": MIDDLE}
    ball = Loop(
        0.5, light("glow", color, size=wave(170, 200)), Layer("dot", size=110, color=color),
        light("dot", WHITE, size=66),
        light("rune", WHITE, size=120, turn=(0, 120)),
        group(scatter(debris, color, 7, 80, 30, 0.5, glows=False), turn=(0, 180)),
    )
    yield [ball], FLIES | {"pos": MIDDLE, "action": [1002, 1013], "is_end": 1, "move_time": 0.38,
                           "sound": "fight_shot"}
    ring = light("rune", color, size=ease_out(80, 260), turn=(0, 60), alpha=FADE_OUT)
    yield [Clip(0.45, ring, events={"hurt_call": 0.02})], ON_TARGETS | {"pos": MIDDLE}


def pierce(skill, color, debris):
    crests = (Layer("slash", size=220 - 44 * i, y=-34 * i, color=color, alpha=1 - 0.25 * i) for i in range(3))
    wake = group(rising(debris, color, 10, 150, 200, 40, 0.4, 0.4, glows=False), turn=180)
    surge = Loop(0.4, light("glow", color, size=260), wake, crests, light("slash", WHITE, size=180))
    yield [surge], FLIES_THROUGH | {
        "pos": MIDDLE, "player_pos": "pos_6", "action": [1002, 1013], "effect_end": "pos_8",
        "effect_trigger": 2.2,
        "move_time": 0.5, "mirror": 1, "trigger_fun": HIT, "sound": "fight_shot",
    }


def mend(skill, color, debris):
    yield invocation(skill)
    shower = Clip(1, heal(), rising(debris, color, 6, 130, 170, 30, 0.3, 0.6, glows=False),
                  events={"hurt_call": 0.3})
    yield [shower], ON_TARGETS | {"pos": FEET, "action": 1002, "is_end": 1, "sound": "fight_heal"}


def cleave(skill, color, debris):
    def cross(angle):
        cuts = [slash(color, 400, angle, 0.4), delayed(0.08, slash(color, 400, -angle, 0.4))]
        spray = delayed(0.1, shockwave(color, 340),
                        scatter(debris, color, 14, 190, 46, 0.55, 30, 200, glows=False))
        return Clip(0.7, cuts, spray, events={"hurt_call": 0.12})

    yield invocation(skill)
    yield [cross(-45), cross(45)], ON_TARGETS | {
        "pos": MIDDLE, "player_pos": "pos_1", "action": 1023, "multi": 2, "play_index": 10,
        "sound": "fight_swing",
    }


def meteors(skill, color, debris):
    fall = 0.28
    meteor = group(projectile(color, debris, 120, fall), length=fall, x=ease_in(190, 0), y=ease_in(470, 50),
                   turn=204)
    crater = delayed(fall, on_ground(shockwave(color, 300, 0.5)), group(burst(color, 240, debris), y=40))
    yield invocation(skill)
    yield [Clip(0.9, meteor, crater, events={"hurt_call": fall})], ON_TARGETS | {
        "pos": FEET, "action": 1022, "multi": 3, "is_end": 1, "sound": "fight_blast",
    }


def quake(skill, color, debris):
    spikes = (
        Layer("shard", 0.03 * abs(i), 0.75, x=30 * i, y=-8, size=170 - 34 * abs(i), turn=14 * i, color=color,
              tall={0: 0, 0.15: 1.25, 0.8: 1.1, 1: 0}, anchor=(0.5, 0.2))
        for i in (-2, 2, -1, 1, 0)
    )
    ground = on_ground(shockwave(color, 320, 0.5), delayed(0.15, shockwave(WHITE, 260, 0.5)))
    eruption = Clip(0.9, ground, beam(color, 120, 260, 0.7), spikes,
                    rising(debris, color, 9, 170, 200, 34, 0.3, 0.55, glows=False),
                    events={"hit_action_call": 0.02, "hit_action_end": 0.6})
    yield invocation(skill)
    yield [eruption], ON_TARGETS | {"pos": FEET, "player_pos": "pos_11", "action": 1014,
                                    "sound": "fight_blast"}


def pillars(skill, color, debris):
    seal = on_ground(light("rune", color, size=ease_out(60, 220), turn=(0, 90), alpha=FADE_IN_OUT))
    strike = delayed(0.25, beam(color, 100, 520, 0.6), lightning(color, 420),
                     rising(debris, color, 8, 120, 240, 38, 0.15, 0.5, glows=False))
    yield invocation(skill)
    yield [Clip(0.95, seal, strike, events={"hurt_call": 0.36})], ON_TARGETS | {
        "pos": FEET, "action": 1002, "is_end": 1, "sound": "fight_blast",
    }


CHAINS = {move.__name__: move for move in (claw, flurry, ram, volley, orb, pierce, mend, cleave, meteors,
                                           quake, pillars)}


def chain(skill):
    steps = list(CHAINS[skill.move_key](skill, skill.element.color, skill.element.debris))
    for index, (clips, columns) in enumerate(steps):
        link = {"trigger_fun": skill.effect(index + 1)} if index + 1 < len(steps) else {}
        yield Effect(skill.effect(index), skill.name, *clips, **columns, **link)


def effects():
    for skill in {skill.effect(): skill for skill in SKILLS}.values():
        yield from chain(skill)
    for element in ELEMENTS:
        yield Effect(element.hit_effect, "受击", *hit(element), layer=4, pos=MIDDLE, sound="fight_hit")


publish(effects())
