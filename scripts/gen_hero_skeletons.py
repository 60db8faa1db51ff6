#!/usr/bin/env python3
"""Writes the heroes' skeletons, assets/Skeletons/hero_<skin>.json, one per skin, their victory
poses for the victory panel, hero_<hero>_win.json, and the looks of their skill and potion
effects, assets/Skeletons/skill_*.json and potion_*.json.

Three rigs of coloured bones (a paladin with sword and shield, a guardian in heavy armour with
a big hammer, an archer with a bow), recoloured per skin. Every hero faces right with its feet
at the origin and stands a little over two units tall. The animations are the ones the hero's
state machine and skills play; the fighting ones carry "start_attack" on the frame the blow
lands and "end_attack" where it is over.

Poses are written as absolute local values (degrees, units); the script turns them into the
offsets from the set-up pose that the skeleton format keys.

Run from the repository root: scripts/gen_hero_skeletons.py
"""

import json
import math
import os

OUT = os.path.join("assets", "Skeletons")

# ---------------------------------------------------------------- skins and palettes

# skin file name, rig, palette
SKINS = [
    ("hero_paladin", "paladin", {
        "skin": "#F2C79B", "armour": "#C9D2DC", "cloth": "#2F5FB8", "trim": "#E8C447", "blade": "#E6ECF2",
        "dark": "#3A4560", "cape": "#24468C", "plume": "#3D7BE0", "eye": "#1B1F2B", "shield": "#2F5FB8"}),
    ("hero_golden_paladin", "paladin", {
        "skin": "#F2C79B", "armour": "#E8BE3C", "cloth": "#FBF7EE", "trim": "#FFF1A8", "blade": "#FFE58A",
        "dark": "#7A5A1E", "cape": "#F1E9D6", "plume": "#FF5A3C", "eye": "#1B1F2B", "shield": "#F2C94C"}),
    ("hero_shadow_paladin", "paladin", {
        "skin": "#B9A6C9", "armour": "#3B3348", "cloth": "#6A2C8C", "trim": "#9C6BD6", "blade": "#B7A9D6",
        "dark": "#1F1A27", "cape": "#2B1538", "plume": "#B03CFF", "eye": "#E04BFF", "shield": "#4A2466"}),
    ("hero_guardian", "guardian", {
        "skin": "#E0B089", "armour": "#A8743E", "cloth": "#5E7A3A", "trim": "#E0B050", "blade": "#8A939E",
        "dark": "#3E3328", "handle": "#6B4A2E", "visor": "#1B1F2B", "crest": "#C0392B"}),
    ("hero_iron_guardian", "guardian", {
        "skin": "#D9A882", "armour": "#737E8A", "cloth": "#3C4651", "trim": "#BCC6D0", "blade": "#4F5861",
        "dark": "#262B31", "handle": "#3A3A3A", "visor": "#0E1014", "crest": "#9AA4AE"}),
    ("hero_royal_guardian", "guardian", {
        "skin": "#E0B089", "armour": "#B3282D", "cloth": "#F2C94C", "trim": "#FFE07A", "blade": "#E0B84A",
        "dark": "#4A1518", "handle": "#5A1E1E", "visor": "#1B1F2B", "crest": "#FFFFFF"}),
    ("hero_daveva", "archer", {
        "skin": "#F2C79B", "armour": "#2F8F83", "cloth": "#E3C9A0", "trim": "#F2E6C8", "bow": "#8A5A32",
        "dark": "#3D3A35", "hood": "#23695F", "hair": "#6B3A20", "eye": "#1B1F2B", "feather": "#F2F2F2"}),
    ("hero_forest_ranger", "archer", {
        "skin": "#E8BC92", "armour": "#4C7A2E", "cloth": "#7A5B35", "trim": "#C8D58A", "bow": "#5C3D1F",
        "dark": "#2E2A22", "hood": "#2F4F1E", "hair": "#3A2A1A", "eye": "#1B1F2B", "feather": "#9FCB5A"}),
    ("hero_phoenix_archer", "archer", {
        "skin": "#F2C79B", "armour": "#D9572B", "cloth": "#F2B33D", "trim": "#FFE08A", "bow": "#F2C14E",
        "dark": "#5A1E12", "hood": "#9E2A1E", "hair": "#F28C28", "eye": "#1B1F2B", "feather": "#FF7A1A"}),
]

# ---------------------------------------------------------------- rigs


def bone(name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0, width=0.0, color=None, scaleY=None):
    record = {"name": name}
    if parent:
        record["parent"] = parent
    if scaleY is not None:
        record["scaleY"] = scaleY
    for key, value in (("x", x), ("y", y), ("rotation", rotation), ("length", length), ("width", width)):
        if value:
            record[key] = round(value, 4)
    if color:
        record["color"] = color
    return record


def body(p, hip_y, torso_len, torso_w, limb_w, head_w, back_parts, chest_parts, head_parts, front_parts):
    """The shared humanoid in drawing order: the far side, the torso, the head, the near side.

    A bone is drawn along its x axis. The spine points up from the hip; in its frame +y is the
    hero's back. Legs hang from the hip, arms from the shoulder near the spine's top."""
    shoulder = torso_len - 0.08
    bones = [
        bone("root"),
        bone("hip", "root", y=hip_y),
        bone("spine", "hip", rotation=90),
    ]
    bones += back_parts
    bones += [
        bone("thigh_b", "hip", x=-0.04, rotation=-95, length=hip_y / 2, width=limb_w + 0.02, color=p["dark"]),
        bone("shin_b", "thigh_b", x=hip_y / 2, rotation=-5, length=hip_y / 2, width=limb_w, color=p["dark"]),
        bone("foot_b", "shin_b", x=hip_y / 2, rotation=95, length=0.24, width=0.1, color=p["dark"]),
        bone("arm_b", "spine", x=shoulder, rotation=-160, length=0.55, width=limb_w - 0.04, color=p["armour"]),
    ]
    bones += [b for b in front_parts if b.get("parent") == "arm_b" or b.get("parent", "").startswith("offhand")]
    bones += [
        bone("torso", "spine", length=torso_len, width=torso_w, color=p["armour"]),
        bone("belt", "spine", x=0.04, length=0.1, width=torso_w + 0.04, color=p["dark"]),
    ]
    bones += chest_parts
    bones += [
        bone("neck", "spine", x=torso_len - 0.02, length=0.08, width=0.16, color=p["skin"]),
        bone("head", "spine", x=torso_len + 0.04, length=head_w, width=head_w, color=p["skin"]),
    ]
    bones += head_parts
    bones += [
        bone("thigh_f", "hip", x=0.04, rotation=-82, length=hip_y / 2, width=limb_w + 0.04, color=p["dark"]),
        bone("shin_f", "thigh_f", x=hip_y / 2, rotation=-6, length=hip_y / 2, width=limb_w + 0.02, color=p["dark"]),
        bone("foot_f", "shin_f", x=hip_y / 2, rotation=95, length=0.26, width=0.11, color=p["dark"]),
        bone("arm_f", "spine", x=shoulder, rotation=-150, length=0.55, width=limb_w - 0.02, color=p["armour"]),
    ]
    bones += [b for b in front_parts if not (b.get("parent") == "arm_b" or b.get("parent", "").startswith("offhand"))]
    return bones


def paladin(p):
    back = [bone("cape", "spine", x=0.66, y=0.12, rotation=172, length=0.9, width=0.36, color=p["cape"])]
    chest = [
        bone("tabard", "spine", x=0.0, length=0.56, width=0.3, color=p["cloth"]),
        bone("cross_v", "tabard", x=0.18, length=0.26, width=0.06, color=p["trim"]),
        bone("cross_h", "tabard", x=0.34, y=0.09, rotation=-90, length=0.18, width=0.06, color=p["trim"]),
    ]
    head = [
        bone("helmet", "head", x=0.16, length=0.32, width=0.46, color=p["armour"]),
        bone("visor", "helmet", x=0.06, y=-0.14, length=0.06, width=0.2, color=p["eye"]),
        bone("plume", "helmet", x=0.3, y=0.02, rotation=40, length=0.36, width=0.1, color=p["plume"]),
    ]
    front = [
        # The shield on the far arm, held upright before the chest.
        bone("shield", "arm_b", x=0.82, y=-0.12, rotation=160, length=0.72, width=0.5, color=p["shield"]),
        bone("shield_rim", "shield", x=0.0, length=0.72, width=0.1, color=p["trim"]),
        bone("shield_boss", "shield", x=0.28, length=0.16, width=0.16, color=p["trim"]),
        bone("pauldron", "arm_f", x=-0.04, length=0.2, width=0.3, color=p["armour"]),
        bone("sword", "arm_f", x=0.52, rotation=105, length=0.0, width=0.0),
        bone("grip", "sword", x=-0.12, length=0.22, width=0.07, color=p["dark"]),
        bone("guard", "sword", x=0.1, rotation=90, y=-0.17, length=0.34, width=0.07, color=p["trim"]),
        bone("blade", "sword", x=0.12, length=0.95, width=0.11, color=p["blade"]),
        # The blow's flash along the blade: flat at rest, opened while the hit box is.
        bone("slash", "sword", x=0.1, length=1.05, width=0.34, color="#FFFFFF80", scaleY=SLASH_REST),
    ]
    return body(p, 1.0, 0.74, 0.5, 0.2, 0.4, back, chest, head, front)


def guardian(p):
    back = []
    chest = [
        bone("breastplate", "spine", x=0.28, length=0.46, width=0.7, color=p["trim"]),
        bone("plate", "spine", x=0.3, length=0.42, width=0.62, color=p["armour"]),
        bone("skirt", "spine", x=-0.18, length=0.26, width=0.7, color=p["cloth"]),
    ]
    head = [
        bone("helm", "head", x=-0.04, length=0.52, width=0.52, color=p["armour"]),
        bone("slit", "helm", x=0.22, y=-0.12, length=0.07, width=0.26, color=p["visor"]),
        bone("crest", "helm", x=0.5, y=0.0, rotation=0, length=0.14, width=0.36, color=p["crest"]),
    ]
    front = [
        bone("gauntlet_b", "arm_b", x=0.42, length=0.18, width=0.22, color=p["trim"]),
        bone("hammer", "arm_f", x=0.5, rotation=105, length=0.0, width=0.0),
        bone("handle", "hammer", x=-0.25, length=1.45, width=0.09, color=p["handle"]),
        bone("hammer_head", "hammer", x=1.05, y=-0.34, rotation=90, length=0.68, width=0.42, color=p["blade"]),
        bone("hammer_band", "hammer", x=1.05, y=-0.36, rotation=90, length=0.72, width=0.1, color=p["trim"]),
        bone("slash", "hammer", x=0.55, length=1.0, width=0.9, color="#FFFFFF70", scaleY=SLASH_REST),
        bone("gauntlet_f", "arm_f", x=0.42, length=0.2, width=0.26, color=p["trim"]),
        bone("pauldron", "arm_f", x=-0.1, length=0.3, width=0.44, color=p["trim"]),
        bone("pauldron_top", "arm_f", x=-0.12, length=0.16, width=0.48, color=p["armour"]),
    ]
    return body(p, 0.96, 0.8, 0.66, 0.26, 0.38, back, chest, head, front)


def archer(p):
    back = [
        bone("quiver", "spine", x=0.2, y=0.2, rotation=-25, length=0.62, width=0.16, color=p["cloth"]),
        bone("quiver_feathers", "quiver", x=0.62, length=0.12, width=0.2, color=p["feather"]),
        bone("hair", "spine", x=0.55, y=0.16, rotation=20, length=0.5, width=0.16, color=p["hair"]),
        bone("hood_back", "spine", x=0.7, y=0.05, length=0.48, width=0.44, color=p["hood"]),
    ]
    chest = [
        bone("tunic", "spine", x=-0.2, length=0.34, width=0.5, color=p["armour"]),
        bone("strap", "spine", x=0.1, rotation=-30, length=0.66, width=0.07, color=p["cloth"]),
    ]
    head = [
        bone("hood", "head", x=0.22, y=0.05, length=0.24, width=0.42, color=p["hood"]),
        bone("eye", "head", x=0.2, y=-0.12, length=0.07, width=0.06, color=p["eye"]),
    ]
    front = [
        bone("offhand_b", "arm_b", x=0.5, length=0.1, width=0.12, color=p["skin"]),
        bone("bow", "arm_f", x=0.55, rotation=0, length=0.0, width=0.0),
        bone("bow_top", "bow", rotation=102, length=0.56, width=0.07, color=p["bow"]),
        bone("bow_bottom", "bow", rotation=-102, length=0.56, width=0.07, color=p["bow"]),
        bone("bow_string", "bow", x=-0.116, y=-0.548, rotation=90, length=1.096, width=0.02, color=p["trim"]),
        bone("arrow", "bow", x=-0.4, length=0.72, width=0.035, color=p["cloth"]),
        bone("arrow_tip", "arrow", x=0.72, length=0.1, width=0.08, color=p["trim"]),
        bone("hand_f", "arm_f", x=0.5, length=0.1, width=0.12, color=p["skin"]),
        bone("bracer", "arm_f", x=0.28, length=0.18, width=0.16, color=p["cloth"]),
    ]
    return body(p, 0.98, 0.7, 0.44, 0.18, 0.38, back, chest, head, front)


RIGS = {"paladin": paladin, "guardian": guardian, "archer": archer}

# The flash bone's set-up height factor, and what a hit multiplies it by.
SLASH_REST = 0.01
SLASH_OPEN = 1.0 / SLASH_REST


def add_slash(anims):
    """Opens the weapon's flash over each blow: from "start_attack" to "end_attack"."""
    for name, anim in anims.items():
        if name == "appear" or len(anim.events) < 2:
            continue
        start, end = anim.events[0][1], anim.events[1][1]
        points = [(0.0, 1.0)] if start > 0.03 else []
        points += [(max(0.0, start - 0.03), 1.0), (start, SLASH_OPEN), (end, SLASH_OPEN)]
        if end + 0.03 <= anim.duration:
            points.append((end + 0.03, 1.0))
        seen = set()
        for time, factor in points:
            if time in seen:
                continue
            seen.add(time)
            anim.key(time, **{"%slash": (1.0, factor)})

# ---------------------------------------------------------------- poses

# The set-up angles the poses below start from (all rigs share the body's names).
STAND = {"spine": 90, "thigh_b": -95, "shin_b": -5, "thigh_f": -82, "shin_f": -6, "arm_b": -160, "arm_f": -150,
         "head": 0, "foot_b": 95, "foot_f": 95}


class Anim:
    """Keyframes of absolute local rotations ("bone": degrees), hip/root offsets ("@bone": (x, y))
    and scales ("%bone": (sx, sy))."""

    def __init__(self, duration, events=(), loop=False):
        self.duration = duration
        self.keys = []
        self.events = list(events)
        self.loop = loop

    def key(self, time, **pose):
        self.keys.append((time, pose))
        return self


def pose(**kw):
    return kw


def build_animation(anim, setup):
    timelines = {}
    for time, values in anim.keys:
        for name, value in values.items():
            if name.startswith("@"):
                kind, target = "translate", name[1:]
            elif name.startswith("%"):
                kind, target = "scale", name[1:]
            else:
                kind, target = "rotate", name
            timelines.setdefault(target, {}).setdefault(kind, []).append((time, value))
    if anim.loop:
        # A loop ends where it began.
        first = anim.keys[0][1]
        for name, value in first.items():
            if name.startswith("@"):
                timelines[name[1:]]["translate"].append((anim.duration, value))
            elif name.startswith("%"):
                timelines[name[1:]]["scale"].append((anim.duration, value))
            else:
                timelines[name]["rotate"].append((anim.duration, value))
    bones = {}
    for target, kinds in timelines.items():
        record = {}
        for kind, keys in kinds.items():
            keys.sort(key=lambda k: k[0])
            out = []
            for time, value in keys:
                if out and abs(out[-1]["time"] - time) < 1e-6:
                    out.pop()
                key = {"time": round(time, 4)}
                if kind == "rotate":
                    key["value"] = round(value - setup.get(target, 0.0), 3)
                else:
                    key["x"], key["y"] = round(value[0], 4), round(value[1], 4)
                out.append(key)
            record[kind] = out
        bones[target] = record
    result = {"duration": anim.duration, "bones": bones}
    if anim.events:
        result["events"] = [{"name": name, "time": round(time, 4)} for name, time in anim.events]
    return result


def hits(start, end):
    return [("start_attack", start), ("end_attack", end)]


# Leg poses.
LEGS_STAND = dict(thigh_b=-95, shin_b=-5, thigh_f=-82, shin_f=-6, foot_b=95, foot_f=95)
LEGS_WIDE = dict(thigh_b=-118, shin_b=-8, thigh_f=-62, shin_f=-22, foot_b=100, foot_f=100)
LEGS_LUNGE = dict(thigh_b=-130, shin_b=-4, thigh_f=-45, shin_f=-50, foot_b=120, foot_f=140)
LEGS_CROUCH = dict(thigh_b=-60, shin_b=-80, thigh_f=-40, shin_f=-90, foot_b=150, foot_f=150)
LEGS_TUCK = dict(thigh_b=-40, shin_b=-95, thigh_f=-20, shin_f=-100, foot_b=120, foot_f=120)
LEGS_FALL = dict(thigh_b=-105, shin_b=-15, thigh_f=-70, shin_f=-25, foot_b=100, foot_f=100)
LEGS_RUN_A = dict(thigh_b=-128, shin_b=-35, thigh_f=-50, shin_f=-20, foot_b=110, foot_f=95)
LEGS_RUN_B = dict(thigh_b=-55, shin_b=-20, thigh_f=-125, shin_f=-40, foot_b=95, foot_f=110)
LEGS_PASS_A = dict(thigh_b=-95, shin_b=-50, thigh_f=-88, shin_f=-4, foot_b=110, foot_f=95)
LEGS_PASS_B = dict(thigh_b=-92, shin_b=-4, thigh_f=-84, shin_f=-50, foot_b=95, foot_f=110)


def merge(*parts, **extra):
    out = {}
    for part in parts:
        out.update(part)
    out.update(extra)
    return out


def common_anims(kind):
    """The moves every hero has; the weapon arm's angles depend on the rig."""
    a = {}
    # Rest angles of the arms per rig (front arm, back arm), and the weapon's in the hand.
    if kind == "archer":
        rest = dict(arm_f=-135, arm_b=-165, bow=0)
        aim = dict(arm_f=-92, arm_b=-100, bow=0)
        raised = dict(arm_f=-20, arm_b=-60, bow=0)
    elif kind == "guardian":
        rest = dict(arm_f=-140, arm_b=-160, hammer=105)
        raised = dict(arm_f=-10, arm_b=-40, hammer=40)
    else:
        rest = dict(arm_f=-150, arm_b=-140, sword=105)
        raised = dict(arm_f=-15, arm_b=-120, sword=30)
    weapon = "bow" if kind == "archer" else ("hammer" if kind == "guardian" else "sword")

    a["idle"] = (Anim(1.2, loop=True)
                 .key(0.0, **merge(LEGS_STAND, rest, spine=90, head=0, **{"@hip": (0, 0)}))
                 .key(0.6, **merge(dict(shin_b=-9, shin_f=-10), spine=88, head=-3,
                                   arm_f=rest["arm_f"] + 5, arm_b=rest["arm_b"] + 4, **{"@hip": (0, -0.035)})))
    a["move"] = (Anim(0.5, loop=True)
                 .key(0.0, **merge(LEGS_RUN_A, spine=82, arm_f=rest["arm_f"] + 20, arm_b=rest["arm_b"] - 25,
                                   **{"@hip": (0, 0)}))
                 .key(0.125, **merge(LEGS_PASS_A, **{"@hip": (0, 0.06)}))
                 .key(0.25, **merge(LEGS_RUN_B, spine=82, arm_f=rest["arm_f"] - 20, arm_b=rest["arm_b"] + 25,
                                    **{"@hip": (0, 0)}))
                 .key(0.375, **merge(LEGS_PASS_B, **{"@hip": (0, 0.06)})))
    a["jumpup"] = (Anim(0.4)
                   .key(0.0, **merge(LEGS_CROUCH, rest, spine=80, **{"@hip": (0, -0.3)}))
                   .key(0.1, **merge(LEGS_STAND, spine=92, arm_f=raised["arm_f"] - 60, arm_b=raised["arm_b"] - 40,
                                     **{"@hip": (0, 0.05)}))
                   .key(0.4, **merge(LEGS_TUCK, spine=86, arm_f=raised["arm_f"] - 40, arm_b=raised["arm_b"] - 20,
                                     **{"@hip": (0, 0.2)})))
    a["falldown"] = (Anim(0.4)
                     .key(0.0, **merge(LEGS_TUCK, spine=86, arm_f=raised["arm_f"] - 40, arm_b=raised["arm_b"] - 20,
                                       **{"@hip": (0, 0.2)}))
                     .key(0.4, **merge(LEGS_FALL, spine=92, arm_f=rest["arm_f"] + 50, arm_b=rest["arm_b"] + 60,
                                       **{"@hip": (0, 0)})))
    a["dash"] = (Anim(0.3, loop=True)
                 .key(0.0, **merge(LEGS_LUNGE, spine=58, head=28, arm_f=rest["arm_f"] + 45, arm_b=rest["arm_b"] + 70,
                                   **{"@hip": (0, -0.18)}))
                 .key(0.15, **merge(dict(thigh_b=-140, thigh_f=-40), spine=55, **{"@hip": (0, -0.22)})))
    a["win"] = (Anim(1.2)
                .key(0.0, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0, 0)}))
                .key(0.2, **merge(LEGS_CROUCH, spine=84, **{"@hip": (0, -0.3)}))
                .key(0.45, **merge(LEGS_TUCK, raised, spine=96, head=15, **{"@hip": (0, 0.6)}))
                .key(0.7, **merge(LEGS_WIDE, spine=94, **{"@hip": (0, -0.08)}))
                .key(1.2, **merge(LEGS_WIDE, raised, spine=94, head=12, **{"@hip": (0, -0.08)})))
    # The lobby greets the player with the victory flourish before the hero idles.
    a["intro"] = a["win"]
    a["die"] = (Anim(0.9)
                .key(0.0, **merge(LEGS_STAND, rest, spine=90, head=0, **{"@hip": (0, 0)}, hip=0))
                .key(0.25, **merge(LEGS_CROUCH, spine=110, head=20, arm_f=rest["arm_f"] + 60, arm_b=rest["arm_b"] + 80,
                                   **{"@hip": (-0.1, -0.35)}, hip=10))
                .key(0.6, **merge(dict(thigh_b=-60, shin_b=-10, thigh_f=-50, shin_f=-15), spine=100, head=10,
                                  **{"@hip": (-0.5, -0.66)}, hip=78))
                .key(0.75, **merge(dict(thigh_b=-70, shin_b=-5, thigh_f=-60, shin_f=-5), spine=92, head=-5,
                                   arm_f=-30, arm_b=-10, **{"@hip": (-0.55, -0.7)}, hip=90))
                .key(0.9, **merge(spine=90, head=0, **{"@hip": (-0.55, -0.7)}, hip=90)))
    # The hero drops into the battle; the landing (start_attack) knocks the enemies back.
    a["appear"] = (Anim(0.9, events=hits(0.3, 0.5))
                   .key(0.0, **merge(LEGS_TUCK, raised, spine=90, **{"@root": (0, 4.0), "%root": (0.6, 0.6)}))
                   .key(0.28, **merge(LEGS_FALL, **{"@root": (0, 0.1), "%root": (1, 1)}))
                   .key(0.32, **merge(LEGS_CROUCH, spine=70, arm_f=-60, arm_b=-80, **{"@root": (0, 0),
                                                                                   "@hip": (0, -0.32)}))
                   .key(0.55, **merge(LEGS_CROUCH, spine=72, **{"@hip": (0, -0.3)}))
                   .key(0.9, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0, 0)})))
    if kind == "archer":
        a.update(archer_attacks(rest, aim, raised))
    else:
        a.update(melee_attacks(kind, rest, raised, weapon))
    return a


def melee_attacks(kind, rest, raised, weapon):
    a = {}
    heavy = 1.15 if kind == "guardian" else 1.0

    def t(x):
        return round(x * heavy, 3)

    def grip(spine, arm, blade, **extra):
        """The weapon arm's pose by the blade's world angle (0 = ahead, 90 = up)."""
        return merge({"spine": spine, "arm_f": arm, weapon: blade - spine - arm}, extra)

    # Hit 1: a cut from high behind to low in front.
    a["attack1"] = (Anim(t(0.42), events=hits(t(0.15), t(0.3)))
                    .key(0.0, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0, 0)}))
                    .key(t(0.1), **merge(LEGS_WIDE, grip(96, 40, 150), arm_b=-120, **{"@hip": (-0.05, -0.06)}))
                    .key(t(0.16), **merge(grip(78, -95, -10), **{"@hip": (0.12, -0.1)}))
                    .key(t(0.3), **grip(80, -140, -70))
                    .key(t(0.42), **merge(LEGS_STAND, rest, spine=88, **{"@hip": (0.05, -0.02)})))
    # Hit 2: a rising cut back up.
    a["attack2"] = (Anim(t(0.42), events=hits(t(0.14), t(0.3)))
                    .key(0.0, **merge(LEGS_WIDE, grip(82, -150, -100), **{"@hip": (0.05, -0.06)}))
                    .key(t(0.08), **grip(80, -175, -130))
                    .key(t(0.15), **merge(LEGS_LUNGE, grip(86, -40, 60), **{"@hip": (0.18, -0.14)}))
                    .key(t(0.3), **grip(92, 5, 110))
                    .key(t(0.42), **merge(LEGS_WIDE, grip(90, -60, 45), **{"@hip": (0.1, -0.06)})))
    # Hit 3: an overhead blow with a leap forward; it shakes the ground.
    a["attack3"] = (Anim(t(0.6), events=hits(t(0.3), t(0.45)))
                    .key(0.0, **merge(LEGS_WIDE, grip(90, -60, 45), **{"@hip": (0.1, -0.06)}))
                    .key(t(0.15), **merge(LEGS_TUCK, grip(100, 20, 150), arm_b=raised["arm_b"],
                                          **{"@hip": (0.2, 0.35)}))
                    .key(t(0.3), **merge(LEGS_LUNGE, grip(66, -100, -30), **{"@hip": (0.45, -0.22)}))
                    .key(t(0.45), **merge(grip(68, -105, -35), **{"@hip": (0.45, -0.22)}))
                    .key(t(0.6), **merge(LEGS_STAND, rest, spine=88, **{"@hip": (0.3, 0)})))
    a["dash_attack"] = (Anim(0.5, events=hits(0.1, 0.34))
                        .key(0.0, **merge(LEGS_LUNGE, grip(62, -200, 180), arm_b=-80, **{"@hip": (0, -0.2)}))
                        .key(0.1, **merge(grip(70, -75, 0), arm_b=-60, **{"@hip": (0.2, -0.2)}))
                        .key(0.34, **grip(72, -74, 0))
                        .key(0.5, **merge(LEGS_WIDE, rest, spine=86, **{"@hip": (0.1, -0.06)})))
    a["jump_attack"] = (Anim(0.45, events=hits(0.14, 0.3))
                        .key(0.0, **merge(LEGS_TUCK, grip(96, 30, 140), arm_b=raised["arm_b"]))
                        .key(0.14, **merge(LEGS_FALL, grip(70, -110, -45)))
                        .key(0.3, **grip(72, -130, -60))
                        .key(0.45, **merge(LEGS_FALL, rest, spine=88)))
    a.update(melee_skills(kind, rest, raised, grip, t))
    return a


def melee_skills(kind, rest, raised, grip, t):
    a = {}
    paladin = kind == "paladin"
    # Skill 1: a wide sweep (holy slash / hammer strike).
    a["skill1"] = (Anim(t(0.7), events=hits(t(0.32), t(0.5)))
                   .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                   .key(t(0.22), **merge(LEGS_WIDE, grip(104, 50, 160), arm_b=raised["arm_b"],
                                         **{"@hip": (-0.1, -0.1)}))
                   .key(t(0.32), **merge(LEGS_LUNGE, grip(64, -110, -40), **{"@hip": (0.3, -0.22)}))
                   .key(t(0.5), **grip(66, -120, -45))
                   .key(t(0.7), **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0.1, 0)})))
    # Skill 2: the shield bash / the ground slam.
    if paladin:
        a["skill2"] = (Anim(0.6, events=hits(0.22, 0.4))
                       .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                       .key(0.15, **merge(LEGS_WIDE, grip(100, -120, -20), arm_b=-200, **{"@hip": (-0.12, -0.08)}))
                       .key(0.22, **merge(LEGS_LUNGE, spine=70, arm_b=-95, **{"@hip": (0.35, -0.2)}))
                       .key(0.4, **merge(spine=72, arm_b=-98))
                       .key(0.6, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0.15, 0)})))
    else:
        a["skill2"] = (Anim(0.8, events=hits(0.45, 0.62))
                       .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                       .key(0.18, **merge(LEGS_CROUCH, spine=84, **{"@hip": (0, -0.32)}))
                       .key(0.32, **merge(LEGS_TUCK, grip(100, 10, 120), arm_b=raised["arm_b"],
                                          **{"@hip": (0.1, 0.7)}))
                       .key(0.45, **merge(LEGS_CROUCH, grip(60, -95, -40), **{"@hip": (0.2, -0.34)}))
                       .key(0.62, **grip(62, -95, -40))
                       .key(0.8, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0.1, 0)})))
    # Skill 3 (looping): the whirlwind / the spinning hammer, turning round the spine.
    spin = t(0.42)
    a["skill3"] = (Anim(spin, events=hits(round(spin * 0.1, 3), round(spin * 0.85, 3)), loop=True)
                   .key(0.0, **merge(LEGS_WIDE, grip(90, -90, 0), arm_b=-70, **{"%root": (1, 1),
                                                                               "@hip": (0, -0.08)}))
                   .key(spin * 0.25, **merge({"%root": (0.05, 1)}, grip(90, -80, 10)))
                   .key(spin * 0.5, **merge({"%root": (-1, 1)}, grip(90, -90, 0)))
                   .key(spin * 0.75, **merge({"%root": (-0.05, 1)}, grip(90, -100, -10))))
    # Skill 4: the weapon raised to the sky / the hammer calling thunder.
    a["skill4"] = (Anim(0.9, events=hits(0.5, 0.7))
                   .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                   .key(0.3, **merge(LEGS_WIDE, grip(94, 5, 95), head=20, arm_b=-30))
                   .key(0.5, **merge(grip(96, 0, 92), head=25))
                   .key(0.62, **merge(LEGS_LUNGE, grip(66, -100, -30), head=0, arm_b=-150, **{"@hip": (0.2, -0.2)}))
                   .key(0.9, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0.1, 0)})))
    # Skill 5: the charge.
    a["skill5"] = (Anim(0.7, events=hits(0.18, 0.55))
                   .key(0.0, **merge(LEGS_CROUCH, grip(80, -200, 180), **{"@hip": (-0.1, -0.3)}))
                   .key(0.18, **merge(LEGS_LUNGE, grip(56, -60, 0), head=30, arm_b=-100, **{"@hip": (0.3, -0.24)}))
                   .key(0.55, **merge(grip(58, -62, 0), **{"@hip": (0.35, -0.24)}))
                   .key(0.7, **merge(LEGS_STAND, rest, spine=90, head=0, **{"@hip": (0.15, 0)})))
    # Skill 6 (looping): the blade dance / the earthquake stomps.
    if paladin:
        a["skill6"] = (Anim(0.3, events=hits(0.06, 0.24), loop=True)
                       .key(0.0, **merge(LEGS_WIDE, grip(86, 40, 140), **{"@hip": (0, -0.06)}))
                       .key(0.08, **grip(76, -110, -40))
                       .key(0.15, **grip(84, -160, -120))
                       .key(0.23, **grip(92, -20, 90)))
    else:
        a["skill6"] = (Anim(0.4, events=hits(0.16, 0.3), loop=True)
                       .key(0.0, **merge(LEGS_WIDE, rest, spine=90, **{"@hip": (0, -0.06)}))
                       .key(0.1, **merge(dict(thigh_f=-10, shin_f=-80), grip(96, -60, 80), **{"@hip": (0, 0.1)}))
                       .key(0.16, **merge(LEGS_WIDE, grip(80, -120, -30), **{"@hip": (0, -0.14)}))
                       .key(0.3, **grip(86, -120, -30)))
    # Skill 7: the finishing blow (the giant sword called down / the titan's leap).
    if paladin:
        a["skill7"] = (Anim(1.2, events=hits(0.62, 0.9))
                       .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                       .key(0.35, **merge(LEGS_WIDE, grip(96, 0, 95), head=25, arm_b=-20))
                       .key(0.6, **merge(grip(98, 5, 95), head=30, **{"@hip": (0, 0.06)}))
                       .key(0.7, **merge(LEGS_CROUCH, grip(62, -100, -30), head=0, **{"@hip": (0.1, -0.32)}))
                       .key(0.9, **grip(64, -100, -30))
                       .key(1.2, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0.05, 0)})))
    else:
        a["skill7"] = (Anim(1.2, events=hits(0.86, 1.02))
                       .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                       .key(0.2, **merge(LEGS_CROUCH, spine=82, **{"@hip": (0, -0.34)}))
                       .key(0.45, **merge(LEGS_TUCK, grip(100, 10, 120), arm_b=raised["arm_b"], **{"@hip": (0.2, 1.6)}))
                       .key(0.7, **merge(LEGS_TUCK, grip(104, 20, 140), **{"@hip": (0.4, 1.8)}))
                       .key(0.86, **merge(LEGS_CROUCH, grip(58, -100, -40), **{"@hip": (0.6, -0.36)}))
                       .key(1.02, **grip(60, -100, -40))
                       .key(1.2, **merge(LEGS_STAND, rest, spine=90, **{"@hip": (0.3, 0)})))
    return a


def archer_attacks(rest, aim, raised):
    a = {}

    def shot(duration, release, spine=90, head=0, angle=0, legs=LEGS_WIDE, hip=(0, -0.05), arrow_back=True):
        """Draw, loose at `release` (start_attack) and recover; `angle` lifts the aim."""
        draw = release * 0.75
        anim = Anim(duration, events=hits(release, min(duration - 0.02, release + 0.12)))
        anim.key(0.0, **merge(LEGS_STAND, rest, spine=90, head=0, **{"%arrow": (1, 1)}))
        anim.key(draw * 0.4, **merge(legs, spine=spine, head=head, arm_f=aim["arm_f"] + angle,
                                     arm_b=aim["arm_b"] + angle, **{"@hip": hip}))
        anim.key(draw, **merge(arm_b=aim["arm_b"] + angle + 150, **{"%arrow": (1, 1)}))
        anim.key(release, **merge(arm_b=aim["arm_b"] + angle + 160, **{"%arrow": (0.01, 1)}))
        anim.key(release + 0.08, **merge(arm_b=aim["arm_b"] + angle + 175))
        anim.key(duration - 0.04, **merge(legs, rest, spine=90, head=0, **{"%arrow": (0.01, 1), "@hip": hip}))
        anim.key(duration, **merge(LEGS_STAND, **{"%arrow": (1, 1), "@hip": (0, 0)}))
        return anim

    a["attack1"] = shot(0.4, 0.2)
    a["attack2"] = shot(0.36, 0.17, angle=8)
    a["attack3"] = shot(0.5, 0.26, spine=84, legs=LEGS_LUNGE, hip=(-0.1, -0.18))
    a["dash_attack"] = shot(0.5, 0.16, spine=70, legs=LEGS_LUNGE, hip=(0, -0.2))
    a["jump_attack"] = (shot(0.45, 0.18, angle=-30, legs=LEGS_TUCK, hip=(0, 0.1)))
    a["skill1"] = shot(0.6, 0.3, angle=6, legs=LEGS_WIDE)
    a["skill2"] = shot(0.7, 0.35, angle=60, head=30, legs=LEGS_WIDE)
    a["skill3"] = shot(0.8, 0.45, spine=80, legs=LEGS_LUNGE, hip=(0.05, -0.2))
    a["skill4"] = shot(0.9, 0.55, spine=86, legs=LEGS_LUNGE, hip=(0, -0.2))
    # The spiral: a turn on the spot with the bow out.
    a["skill5"] = (Anim(0.8, events=hits(0.4, 0.6))
                   .key(0.0, **merge(LEGS_STAND, rest, **{"%root": (1, 1)}))
                   .key(0.2, **merge(LEGS_WIDE, aim, spine=90, **{"%root": (-1, 1)}))
                   .key(0.4, **merge(aim, arm_f=-60, **{"%root": (1, 1), "%arrow": (0.01, 1)}))
                   .key(0.6, **merge(arm_f=-120, **{"%root": (-1, 1)}))
                   .key(0.8, **merge(LEGS_STAND, rest, **{"%root": (1, 1), "%arrow": (1, 1)})))
    # The crossbow turret: kneel and set it down.
    a["skill6"] = (Anim(0.9, events=hits(0.45, 0.6))
                   .key(0.0, **merge(LEGS_STAND, rest, spine=90))
                   .key(0.3, **merge(LEGS_CROUCH, spine=60, head=-20, arm_f=-100, arm_b=-80, **{"@hip": (0, -0.38)}))
                   .key(0.6, **merge(spine=62, arm_f=-110, arm_b=-95))
                   .key(0.9, **merge(LEGS_STAND, rest, spine=90, head=0, **{"@hip": (0, 0)})))
    a["skill7"] = shot(0.9, 0.5, angle=80, head=35, legs=LEGS_WIDE)
    return a


# ---------------------------------------------------------------- output


def skeleton(rig, palette):
    bones = RIGS[rig](palette)
    setup = {b["name"]: b.get("rotation", 0.0) for b in bones}
    anims = common_anims(rig)
    if rig != "archer":
        add_slash(anims)
    animations = {name: build_animation(anim, setup) for name, anim in anims.items()}
    return {"bones": bones, "animations": animations}


# The victory panel's pose of each hero, in its default look: "appear" leaps into the win pose
# and "idle" holds it, breathing.
WIN_POSES = {"hero_paladin_win": "hero_paladin", "hero_guardian_win": "hero_guardian",
             "hero_daveva_win": "hero_daveva"}


def win_skeleton(rig, palette):
    bones = RIGS[rig](palette)
    setup = {b["name"]: b.get("rotation", 0.0) for b in bones}
    win = common_anims(rig)["win"]
    held = win.keys[-1][1]
    hip_x, hip_y = held["@hip"]
    breath = merge(held, spine=held["spine"] - 3, head=held["head"] + 4, **{"@hip": (hip_x, hip_y - 0.06)})
    anims = {"appear": win, "idle": Anim(1.6, loop=True).key(0.0, **held).key(0.8, **breath)}
    return {"bones": bones, "animations": {name: build_animation(anim, setup) for name, anim in anims.items()}}


# ---------------------------------------------------------------- effects

# The close-combat skins' effect colours: (glow, core, metal). An effect skeleton wears the skin
# named after the hero's skeleton without "hero_".
EFFECT_SKINS = {
    "paladin": ("#8CC4FF", "#FFFFFF", "#DDE6F0"),
    "golden_paladin": ("#FFD24A", "#FFF6D0", "#FFE58A"),
    "shadow_paladin": ("#B05CFF", "#EBD6FF", "#8E7CC3"),
    "guardian": ("#FFAA3C", "#FFF0C8", "#A9B2BC"),
    "iron_guardian": ("#9FB8CF", "#F2F6FA", "#6E7883"),
    "royal_guardian": ("#FF5A4A", "#FFE07A", "#E0B84A"),
}


class Fx:
    """An effect skeleton: bones with a colour role (glow, core, metal or a fixed colour)."""

    def __init__(self, root_scale_y=1.0):
        self.bones = [{"name": "root"}]
        if root_scale_y != 1.0:
            self.bones[0]["scaleY"] = root_scale_y
        self.roles = {}
        self.animations = {}

    def add(self, name, parent="root", role="glow", alpha="FF", **kw):
        record = bone(name, parent, **kw)
        if role in ("glow", "core", "metal"):
            record["color"] = EFFECT_SKINS["paladin"][("glow", "core", "metal").index(role)] + alpha
            self.roles[name] = (role, alpha)
        elif role:
            record["color"] = role
        self.bones.append(record)
        return name

    def json(self):
        skins = {}
        for skin, colours in EFFECT_SKINS.items():
            looks = {}
            for name, (role, alpha) in self.roles.items():
                looks[name] = {"color": colours[("glow", "core", "metal").index(role)] + alpha}
            skins[skin] = looks
        return {"bones": self.bones, "skins": skins, "animations": self.animations}


def keys(kind, *points):
    """Timeline keys: rotate (t, v), translate/scale (t, x, y), color (t, "#RRGGBBAA")."""
    out = []
    for p in points:
        if kind == "rotate":
            out.append({"time": p[0], "value": p[1]})
        elif kind == "color":
            out.append({"time": p[0], "color": p[1]})
        else:
            out.append({"time": p[0], "x": p[1], "y": p[2]})
    return out


def fade(names, start, end, duration):
    return {n: {"color": keys("color", (start, "#FFFFFFFF"), (end, "#FFFFFF00"))} for n in names}


def arc(fx, prefix, radius, start, end, count, width, role, parent="root", alpha="FF"):
    """Segments along an arc about the parent's origin, from angle start to end (degrees)."""
    names = []
    step = (end - start) / count
    chord = 2 * radius * math.sin(math.radians(abs(step)) / 2) * 1.15
    for i in range(count):
        a = math.radians(start + step * i)
        names.append(fx.add(f"{prefix}{i}", parent, role, alpha, x=radius * math.cos(a), y=radius * math.sin(a),
                            rotation=math.degrees(a) + (90 if step > 0 else -90), length=chord, width=width))
    return names


def giant_sword():
    fx = Fx()
    fx.add("blade", role="metal", rotation=90, length=3.0, width=0.5)
    fx.add("edge", role="core", rotation=90, y=0.3, length=2.6, width=0.12)
    fx.add("tip", role="metal", rotation=45, x=-0.18, y=0.18, length=0.36, width=0.36)
    fx.add("guard", role="#E8C447", x=-0.6, y=3.0, length=1.2, width=0.22)
    fx.add("grip", role="#4A3A2A", rotation=90, y=3.1, length=0.62, width=0.17)
    fx.add("pommel", role="#E8C447", x=-0.14, y=3.78, length=0.28, width=0.28)
    fx.animations["idle"] = {"duration": 0.4, "bones": {"edge": {"scale": keys("scale", (0, 1, 1), (0.2, 1, 1.6), (0.4, 1, 1))}}}
    return fx


def sword_glow():
    fx = Fx()
    fx.add("trail", role="glow", alpha="66", rotation=90, y=2.6, length=3.0, width=0.8)
    fx.add("trail_core", role="core", alpha="88", rotation=90, y=2.6, length=2.4, width=0.3)
    fx.animations["idle"] = {"duration": 0.2, "bones": {"trail": {"scale": keys("scale", (0, 1, 1), (0.1, 1, 1.3), (0.2, 1, 1))}}}
    return fx


def rays_burst(angles, inner, length, width, centre, grow, duration):
    """Rays out of the origin and a bright centre that swell (grow: scale at 0, at half, at the
    end) and fade out."""
    fx = Fx()
    rays = [fx.add(f"ray{i}", role="glow", rotation=a, x=inner * math.cos(math.radians(a)),
                   y=inner * math.sin(math.radians(a)), length=length, width=width) for i, a in enumerate(angles)]
    rays.append(fx.add(centre[0], role="core", alpha=centre[1], x=-centre[2] / 2, length=centre[2], width=centre[3]))
    bones = fade(rays, 0.05, duration, duration)
    bones["root"] = {"scale": keys("scale", (0, grow[0], grow[0]), (duration / 2, grow[1], grow[1]), (duration, grow[2], grow[2]))}
    fx.animations["idle"] = {"duration": duration, "bones": bones}
    return fx


def impact():
    return rays_burst(range(10, 180, 32), 0.0, 1.1, 0.14, ("flash", "CC", 1.2, 0.3), (0.3, 1.5, 1.7), 0.45)


def slash_wave():
    fx = Fx()
    arc(fx, "arc", 0.95, -70, 70, 7, 0.2, "glow")
    arc(fx, "core", 0.85, -55, 55, 5, 0.08, "core")
    fx.animations["idle"] = {"duration": 0.16, "bones": {"root": {"scale": keys("scale", (0, 1, 1), (0.08, 1.08, 1.04), (0.16, 1, 1))}}}
    return fx


def burst():
    return rays_burst(range(0, 360, 45), 0.1, 0.9, 0.16, ("centre", "FF", 0.5, 0.5), (0.4, 1.3, 1.5), 0.3)


def shockwave():
    fx = Fx()
    parts = [fx.add("wave_l", role="glow", x=-0.2, y=0.15, rotation=180, length=1.4, width=0.3),
             fx.add("wave_r", role="glow", x=0.2, y=0.15, length=1.4, width=0.3),
             fx.add("core_l", role="core", x=-0.2, y=0.1, rotation=180, length=1.0, width=0.1),
             fx.add("core_r", role="core", x=0.2, y=0.1, length=1.0, width=0.1)]
    for i, (x, y) in enumerate([(-1.0, 0.3), (-0.4, 0.5), (0.3, 0.45), (0.9, 0.3)]):
        parts.append(fx.add(f"dust{i}", role="#C9B79C", x=x, y=y, length=0.3, width=0.3))
    bones = fade(parts, 0.1, 0.5, 0.5)
    for side, sign in (("l", -1), ("r", 1)):
        bones[f"wave_{side}"]["translate"] = keys("translate", (0, 0, 0), (0.5, 2.2 * sign, 0))
        bones[f"core_{side}"]["translate"] = keys("translate", (0, 0, 0), (0.5, 2.2 * sign, 0))
    for i in range(4):
        bones[f"dust{i}"]["translate"] = keys("translate", (0, 0, 0), (0.25, 0, 0.5), (0.5, 0, 0.2))
    fx.animations["idle"] = {"duration": 0.5, "bones": bones}
    return fx


def whirl():
    fx = Fx(root_scale_y=0.45)
    fx.add("spin", role=None)
    for i in range(4):
        a = i * 90
        fx.add(f"blade{i}", "spin", "glow", "CC", x=0.5 * math.cos(math.radians(a)), y=0.5 * math.sin(math.radians(a)),
               rotation=a, length=1.1, width=0.16)
    arc(fx, "ring", 1.45, 0, 300, 10, 0.1, "core", parent="spin", alpha="99")
    fx.animations["idle"] = {"duration": 0.3, "bones": {"spin": {"rotate": keys("rotate", (0, 0), (0.15, -180), (0.3, -360))}}}
    return fx


def aura():
    fx = Fx()
    fx.add("aura", role="glow", alpha="44", rotation=90, y=-1.15, length=2.4, width=1.5)
    streaks = []
    for i, (x, y) in enumerate([(-1.6, -0.6), (-1.8, 0.1), (-1.5, 0.7), (0.3, -0.4), (0.4, 0.4)]):
        streaks.append(fx.add(f"streak{i}", role="core", alpha="AA", x=x, y=y, length=1.2, width=0.06))
    bones = {"aura": {"scale": keys("scale", (0, 1, 1), (0.1, 1.1, 1.15), (0.2, 1, 1))}}
    for i, name in enumerate(streaks):
        bones[name] = {"translate": keys("translate", (0, 0, 0), (0.2, -0.6, 0))}
    fx.animations["idle"] = {"duration": 0.2, "bones": bones}
    return fx


def blades():
    fx = Fx()
    groups = []
    for g, (x, y, a) in enumerate([(0.7, 0.2, -30), (-0.5, 0.4, 160), (0.4, -0.5, 60)]):
        holder = fx.add(f"cut{g}", role=None, x=x, y=y, rotation=a)
        arc(fx, f"cut{g}_", 0.8, -50, 50, 5, 0.12, "glow", parent=holder)
        groups.append(holder)
    bones = {}
    for g, name in enumerate(groups):
        on = g * 0.1
        pts = [(0, 0.01, 1)] if on > 0 else []
        pts += [(on, 1, 1), (round(on + 0.05, 3), 1.1, 1.1), (round(on + 0.1, 3), 0.01, 1)]
        if pts[-1][0] < 0.3:
            pts.append((0.3, 0.01, 1))
        bones[name] = {"scale": keys("scale", *pts)}
    fx.animations["idle"] = {"duration": 0.3, "bones": bones}
    return fx


def lightning():
    fx = Fx()
    points = [(0, 6.5), (0.4, 5.4), (-0.3, 4.3), (0.35, 3.2), (-0.25, 2.1), (0.3, 1.0), (0, 0)]
    names = []
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        length = math.hypot(x1 - x0, y1 - y0)
        names.append(fx.add(f"glow{i}", role="glow", alpha="AA", x=x0, y=y0, rotation=angle, length=length, width=0.32))
        names.append(fx.add(f"bolt{i}", role="core", x=x0, y=y0, rotation=angle, length=length, width=0.1))
    names.append(fx.add("ground_flash", role="glow", alpha="BB", x=-0.8, y=0.05, length=1.6, width=0.25))
    flicker = [(0, "#FFFFFFFF"), (0.06, "#FFFFFF40"), (0.1, "#FFFFFFFF"), (0.25, "#FFFFFFC0"), (0.5, "#FFFFFF00")]
    fx.animations["idle"] = {"duration": 0.5, "bones": {n: {"color": keys("color", *flicker)} for n in names}}
    return fx


def quake():
    fx = Fx()
    x = -2.0
    for i in range(9):
        angle = 12 if i % 2 == 0 else -12
        fx.add(f"crack{i}", role="#3A2A1C", x=x, y=0.06, rotation=angle, length=0.85, width=0.09)
        x += 0.83
    rocks = [fx.add(f"rock{i}", role="#8A7258", x=-1.5 + i * 1.6, y=0.1, length=0.22, width=0.22) for i in range(5)]
    glow = fx.add("glow", role="glow", alpha="55", x=-2.0, y=0.1, length=7.4, width=0.3)
    bones = {glow: {"scale": keys("scale", (0, 1, 1), (0.2, 1, 2.2), (0.4, 1, 1))}}
    for i, name in enumerate(rocks):
        h = 0.3 + 0.15 * (i % 3)
        bones[name] = {"translate": keys("translate", (0, 0, 0), (0.2, 0, h), (0.4, 0, 0))}
    fx.animations["idle"] = {"duration": 0.4, "bones": bones}
    return fx


def potion(colour):
    fx = Fx()
    names = []
    for i, (x, y) in enumerate([(-0.5, 0.4), (0.45, 0.9), (-0.2, 1.5), (0.3, 0.2), (0.0, 2.0)]):
        names.append(fx.add(f"plus{i}_h", role=colour, x=x - 0.14, y=y, length=0.28, width=0.08))
        names.append(fx.add(f"plus{i}_v", role=colour, x=x, y=y - 0.14, rotation=90, length=0.28, width=0.08))
    names.append(fx.add("ring", role=colour + "88", x=-0.8, y=0.05, length=1.6, width=0.16))
    bones = fade(names, 0.6, 1.2, 1.2)
    for name in names[:-1]:
        bones[name]["translate"] = keys("translate", (0, 0, 0), (1.2, 0, 1.2))
    bones["ring"]["scale"] = keys("scale", (0, 0.5, 1), (0.6, 1.3, 1), (1.2, 1.5, 1))
    fx.animations["idle"] = {"duration": 1.2, "bones": bones}
    return fx


EFFECTS = {
    "skill_giant_sword": giant_sword, "skill_sword_glow": sword_glow, "skill_impact": impact,
    "skill_slash_wave": slash_wave, "skill_burst": burst, "skill_shockwave": shockwave, "skill_whirl": whirl,
    "skill_aura": aura, "skill_blades": blades, "skill_lightning": lightning, "skill_quake": quake,
    "potion_hp": lambda: potion("#4CE07A"), "potion_attack": lambda: potion("#FF5A3C"),
    "potion_defense": lambda: potion("#4C9CFF"),
}


def write(name, data):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", path)


def main():
    for name, rig, palette in SKINS:
        write(name, skeleton(rig, palette))
    looks = {name: (rig, palette) for name, rig, palette in SKINS}
    for name, look in WIN_POSES.items():
        write(name, win_skeleton(*looks[look]))
    for name, make in EFFECTS.items():
        write(name, make().json())


if __name__ == "__main__":
    main()
