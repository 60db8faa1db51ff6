#!/usr/bin/env python3
"""Writes the skeleton art of the skeleton family and the giant worm to assets/Skeletons/.

Every kind faces right with its root at its feet (the ground line). Bones are plain coloured
quads (see engine/anim/SkeletonJson.h for the format); each file carries every animation and
event its enemy plays. Run it again after editing: python3 scripts/gen_enemy_skeletons.py
"""

import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Skeletons")

BONE = "#E6DFC8"       # bleached bone, front limbs
BONE_BACK = "#A8A290"  # the far limbs, in shade
SOCKET = "#1A1414"
GLOW = "#FF4A3A"       # the red light in the sockets
STEEL = "#B8C0CC"
WOOD = "#7A5434"


class Skeleton:
    def __init__(self):
        self.bones = [{"name": "root"}]
        self.animations = {}

    def bone(self, name, parent="root", x=0.0, y=0.0, length=0.0, width=0.0, rotation=0.0, color=None):
        b = {"name": name, "parent": parent}
        for key, value in (("x", x), ("y", y), ("length", length), ("width", width), ("rotation", rotation)):
            if value:
                b[key] = round(value, 4)
        if color:
            b["color"] = color
        self.bones.append(b)

    def anim(self, name, duration, bones, events=()):
        a = {"duration": duration, "bones": bones}
        if events:
            a["events"] = [{"name": n, "time": t} for n, t in events]
        self.animations[name] = a

    def write(self, file):
        with open(os.path.join(OUT, file), "w") as f:
            json.dump({"bones": self.bones, "animations": self.animations}, f, indent=1)
            f.write("\n")


def along(x, y, degrees, distance):
    """The point `distance` from (x, y) in the direction `degrees` (counter-clockwise from +x)."""
    a = math.radians(degrees)
    return x + math.cos(a) * distance, y + math.sin(a) * distance


def rot(*keys):
    return {"rotate": [{"time": t, "value": v} for t, v in keys]}


def move(*keys):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def scale(*keys):
    return {"scale": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def merge(*tracks):
    out = {}
    for t in tracks:
        out.update(t)
    return out


def humanoid(s, size=1.0, girth=1.0):
    """A standing skeleton: hip at 0.6 x size, shoulders above. Far limbs first, so they draw behind."""
    k, w = size, girth
    s.bone("hip", y=0.6 * k)
    s.bone("legB", "hip", x=-0.04 * k, length=0.6 * k, width=0.07 * k * w, rotation=-85, color=BONE_BACK)
    s.bone("shoulder", "hip", y=0.42 * k)
    s.bone("armB", "shoulder", x=-0.04 * k, length=0.42 * k, width=0.06 * k * w, rotation=-110, color=BONE_BACK)
    s.bone("pelvis", "hip", x=-0.13 * k, length=0.26 * k, width=0.09 * k * w, color=BONE)
    s.bone("spine", "hip", length=0.46 * k, width=0.06 * k * w, rotation=90, color=BONE)
    for i, (y, half) in enumerate(((0.16, 0.13), (0.26, 0.15), (0.36, 0.14))):
        s.bone(f"rib{i}", "hip", x=-half * k * w, y=y * k, length=2 * half * k * w, width=0.045 * k, color=BONE)
    s.bone("skull", "hip", x=-0.12 * k, y=0.56 * k, length=0.27 * k, width=0.25 * k * w, color=BONE)
    s.bone("jaw", "hip", x=-0.02 * k, y=0.45 * k, length=0.16 * k, width=0.06 * k * w, color=BONE)
    s.bone("socket", "hip", x=0.03 * k, y=0.58 * k, length=0.08 * k, width=0.08 * k, color=SOCKET)
    s.bone("eye", "hip", x=0.05 * k, y=0.58 * k, length=0.04 * k, width=0.04 * k, color=GLOW)
    s.bone("legF", "hip", x=0.04 * k, length=0.6 * k, width=0.07 * k * w, rotation=-95, color=BONE)


IDLE = {"hip": move((0, 0, 0), (0.5, 0, -0.025), (1.0, 0, 0)), "jaw": rot((0, 0), (0.5, -6), (1.0, 0))}
WALK_LEGS = {
    "legF": rot((0, 22), (0.3, -22), (0.6, 22)),
    "legB": rot((0, -22), (0.3, 22), (0.6, -22)),
    "hip": move((0, 0, 0), (0.15, 0, 0.03), (0.3, 0, 0), (0.45, 0, 0.03), (0.6, 0, 0)),
}
RISE = {"root": merge(scale((0, 1, 0.1), (0.5, 1, 1)), move((0, 0, -0.2), (0.5, 0, 0)))}
HURT = {"hip": merge(rot((0, 0), (0.1, 16), (0.35, 0)), move((0, 0, 0), (0.1, -0.06, 0), (0.35, 0, 0)))}


def common_anims(s, attack, attack_time, attack_len, walk_arm="armF"):
    s.anim("start", 0.5, RISE)
    s.anim("idle", 1.0, IDLE)
    walk = dict(WALK_LEGS)
    walk[walk_arm] = rot((0, -12), (0.3, 12), (0.6, -12))
    walk["armB"] = rot((0, 14), (0.3, -14), (0.6, 14))
    s.anim("move", 0.6, walk)
    s.anim("attack", attack_len, attack, [("attack", attack_time)])
    s.anim("damaged", 0.35, HURT)


def sword():
    s = Skeleton()
    humanoid(s)
    s.bone("armF", "shoulder", x=0.04, length=0.42, width=0.06, rotation=-70, color=BONE)
    # Held in the bony hand at the end of the forearm, pointing up and ahead.
    hx, hy = 0.42, 0.0
    s.bone("hilt", "armF", *along(hx, hy, 270, 0.1), length=0.14, width=0.05, rotation=90, color=WOOD)
    s.bone("guard", "armF", *along(hx, hy, 90, 0.04), length=0.04, width=0.2, rotation=90, color=STEEL)
    s.bone("blade", "armF", *along(hx, hy, 90, 0.08), length=0.62, width=0.08, rotation=90, color=STEEL)
    slash = {
        "armF": rot((0, 0), (0.3, 150), (0.42, -10), (0.7, 0)),
        "hip": rot((0, 0), (0.3, 8), (0.42, -10), (0.7, 0)),
    }
    common_anims(s, slash, 0.4, 0.7)
    s.write("enemy_sword_skeleton.json")


def spear():
    s = Skeleton()
    humanoid(s)
    s.bone("armF", "shoulder", x=0.04, length=0.4, width=0.06, rotation=-40, color=BONE)
    # The spear held level, well past the hand: its reach is the kind's.
    hx, hy = 0.4, 0.0
    s.bone("shaft", "armF", *along(hx, hy, 220, 0.45), length=1.3, width=0.05, rotation=40, color=WOOD)
    s.bone("tip", "armF", *along(hx, hy, 40, 0.85), length=0.22, width=0.1, rotation=40, color=STEEL)
    thrust = {
        "armF": move((0, 0, 0), (0.35, -0.2, 0), (0.5, 0.35, 0), (0.8, 0, 0)),
        "hip": rot((0, 0), (0.35, 6), (0.5, -8), (0.8, 0)),
    }
    common_anims(s, thrust, 0.48, 0.8)
    s.write("enemy_spear_skeleton.json")


def archer():
    s = Skeleton()
    humanoid(s)
    # "aim" turns with the archer's rotateTransform: the arms, the bow and the held arrow.
    s.bone("aim", "shoulder")
    s.bone("armF", "aim", x=0.02, length=0.42, width=0.06, color=BONE)
    s.bone("bowUp", "aim", x=0.42, length=0.36, width=0.05, rotation=112, color=WOOD)
    s.bone("bowDown", "aim", x=0.42, length=0.36, width=0.05, rotation=-112, color=WOOD)
    tx, ty = along(0.42, 0.0, -112, 0.36)
    s.bone("string", "aim", tx, ty, length=-2 * ty, width=0.015, rotation=90, color="#DDDDDD")
    s.bone("arrow", "aim", x=0.0, length=0.7, width=0.035, color=WOOD)
    s.bone("arrowTip", "aim", x=0.66, length=0.1, width=0.07, color=STEEL)
    s.bone("drawHand", "aim", x=tx, y=-0.03, length=0.06, width=0.07, color=BONE)
    loose = {
        "drawHand": move((0, 0, 0), (0.45, -0.16, 0), (0.5, 0.05, 0), (0.9, 0, 0)),
        "string": move((0, 0, 0), (0.45, -0.14, 0), (0.5, 0, 0)),
        "arrow": move((0, 0, 0), (0.45, -0.14, 0), (0.5, 0, 0)),
        "arrowTip": move((0, 0, 0), (0.45, -0.14, 0), (0.5, 0, 0)),
        "armB": rot((0, 0), (0.45, 40), (0.5, 30), (0.9, 0)),
    }
    # "aim" and the arrow's colour are the rig's (ArcherBowRig): no animation keys them.
    common_anims(s, loose, 0.5, 0.9)
    s.write("enemy_archer_skeleton.json")


def big():
    s = Skeleton()
    humanoid(s, size=1.6, girth=1.5)
    s.bone("armF", "shoulder", x=0.06, length=0.68, width=0.14, rotation=-70, color=BONE)
    hx, hy = 0.66, 0.0
    s.bone("haft", "armF", *along(hx, hy, 270, 0.15), length=0.95, width=0.08, rotation=90, color=WOOD)
    ax, ay = along(hx, hy, 90, 0.5)
    s.bone("axe", "armF", ax + 0.12, ay, length=0.3, width=0.38, rotation=90, color=STEEL)
    smash = {
        "armF": rot((0, 0), (0.45, 160), (0.6, -20), (1.0, 0)),
        "hip": rot((0, 0), (0.45, 10), (0.6, -14), (1.0, 0)),
    }
    s.anim("start", 0.5, RISE)
    s.anim("idle", 1.2, IDLE)
    walk = dict(WALK_LEGS)
    walk["armB"] = rot((0, 10), (0.3, -10), (0.6, 10))
    s.anim("move", 0.6, walk)
    s.anim("attack1", 1.0, smash, [("attack", 0.55)])
    # The charge: bent forward, axe held low, legs at a run.
    s.anim("attack2", 0.4, {
        "hip": merge(rot((0, -18), (0.4, -18)), move((0, 0, 0), (0.1, 0, 0.05), (0.2, 0, 0), (0.3, 0, 0.05), (0.4, 0, 0))),
        "legF": rot((0, 35), (0.2, -35), (0.4, 35)),
        "legB": rot((0, -35), (0.2, 35), (0.4, -35)),
        "armF": rot((0, 40), (0.4, 40)),
    })
    s.anim("attack3", 0.8, {
        "armF": rot((0, 40), (0.3, 170), (0.42, -20), (0.8, 0)),
        "hip": rot((0, -18), (0.3, 12), (0.42, -14), (0.8, 0)),
    }, [("attack", 0.4)])
    s.anim("damaged", 0.35, HURT)
    s.write("enemy_big_skeleton.json")


def wolf():
    s = Skeleton()
    s.bone("body", y=0.55)
    s.bone("legBB", "body", x=-0.3, length=0.52, width=0.06, rotation=-80, color=BONE_BACK)
    s.bone("legFB", "body", x=0.28, length=0.52, width=0.06, rotation=-100, color=BONE_BACK)
    s.bone("tail", "body", x=-0.36, length=0.4, width=0.04, rotation=160, color=BONE)
    s.bone("spine", "body", x=-0.38, length=0.76, width=0.06, color=BONE)
    for i, x in enumerate((-0.1, 0.0, 0.1, 0.2)):
        s.bone(f"rib{i}", "body", x=x, length=0.24 - 0.03 * abs(i - 1.5), width=0.04, rotation=-90, color=BONE)
    s.bone("pelvis", "body", x=-0.42, y=-0.03, length=0.16, width=0.1, color=BONE)
    s.bone("neck", "body", x=0.36, length=0.22, width=0.07, rotation=30, color=BONE)
    s.bone("head", "body", x=0.52, y=0.12)
    s.bone("skull", "head", length=0.28, width=0.16, color=BONE)
    s.bone("snout", "head", x=0.26, y=-0.02, length=0.16, width=0.09, color=BONE)
    s.bone("jaw", "head", x=0.08, y=-0.09, length=0.3, width=0.05, color=BONE)
    s.bone("fangs", "head", x=0.36, y=-0.07, length=0.04, width=0.08, color="#FFFFFF")
    s.bone("eye", "head", x=0.14, y=0.03, length=0.05, width=0.05, color=GLOW)
    s.bone("earR", "head", x=0.04, y=0.07, length=0.14, width=0.05, rotation=110, color=BONE)
    s.bone("legBF", "body", x=-0.34, length=0.52, width=0.065, rotation=-95, color=BONE)
    s.bone("legFF", "body", x=0.32, length=0.52, width=0.065, rotation=-85, color=BONE)
    s.anim("start", 0.5, RISE)
    s.anim("idle", 0.9, {
        "body": move((0, 0, 0), (0.45, 0, -0.02), (0.9, 0, 0)),
        "tail": rot((0, 0), (0.45, -12), (0.9, 0)),
        "head": rot((0, 0), (0.45, -5), (0.9, 0)),
    })
    s.anim("move", 0.4, {
        "legFF": rot((0, 28), (0.2, -28), (0.4, 28)),
        "legFB": rot((0, -28), (0.2, 28), (0.4, -28)),
        "legBF": rot((0, -28), (0.2, 28), (0.4, -28)),
        "legBB": rot((0, 28), (0.2, -28), (0.4, 28)),
        "body": move((0, 0, 0), (0.1, 0, 0.04), (0.2, 0, 0), (0.3, 0, 0.04), (0.4, 0, 0)),
        "tail": rot((0, 10), (0.2, -10), (0.4, 10)),
    })
    s.anim("attack", 0.6, {
        "body": merge(move((0, 0, 0), (0.2, -0.08, 0), (0.3, 0.25, 0.1), (0.6, 0, 0)), rot((0, 0), (0.2, 8), (0.3, -8), (0.6, 0))),
        "jaw": rot((0, 0), (0.2, -35), (0.32, 0), (0.6, 0)),
    }, [("attack", 0.3)])
    s.anim("damaged", 0.35, {"body": merge(rot((0, 0), (0.1, 14), (0.35, 0)), move((0, 0, 0), (0.1, -0.08, 0), (0.35, 0, 0)))})
    s.write("enemy_wolf_skeleton.json")


def hand():
    s = Skeleton()
    # A bony forearm out of the ground, the palm on top, fingers curled toward the hero.
    s.bone("wrist")
    s.bone("forearmB", "wrist", x=-0.1, length=0.9, width=0.11, rotation=92, color=BONE_BACK)
    s.bone("forearm", "wrist", x=0.08, length=0.88, width=0.12, rotation=88, color=BONE)
    s.bone("palm", "wrist", y=0.82, length=0.46, width=0.44, rotation=90, color=BONE)
    s.bone("thumb", "wrist", x=0.2, y=0.95, length=0.3, width=0.09, rotation=35, color=BONE)
    s.bone("fingers", "wrist", y=1.26, rotation=90)
    for i, (across, length) in enumerate(((0.16, 0.42), (0.05, 0.52), (-0.06, 0.5), (-0.17, 0.4))):
        # The fingers' frame points up: its local y runs toward the back of the hand.
        s.bone(f"f{i}a", "fingers", y=across, length=length * 0.55, width=0.085, color=BONE)
        s.bone(f"f{i}b", f"f{i}a", x=length * 0.55, length=length * 0.45, width=0.075, rotation=-35, color=BONE)
    curl = rot((0, 0), (0.6, -14), (1.2, 0))
    s.anim("start", 0.5, RISE)
    s.anim("idle", 1.2, {f"f{i}b": curl for i in range(4)} | {"fingers": rot((0, 0), (0.6, -5), (1.2, 0))})
    s.anim("move", 1.2, {f"f{i}b": curl for i in range(4)})
    # The slap: the whole hand rears back and falls forward onto the hero.
    s.anim("attack", 0.9, {
        "root": rot((0, 0), (0.3, 16), (0.45, -60), (0.65, -60), (0.9, 0)),
        "fingers": rot((0, 0), (0.3, 15), (0.45, -15), (0.9, 0)),
    }, [("attack", 0.45)])
    s.anim("damaged", 0.35, {"root": rot((0, 0), (0.1, 10), (0.35, 0))})
    s.write("enemy_big_hand.json")


def worm():
    s = Skeleton()
    flesh = ["#8A5A3C", "#9A6A48", "#A97A55", "#B88A62", "#C49A70"]
    s.bone("body")
    # Segments from the ground up; each rises from the one below.
    y = 0.0
    for i, (width, height) in enumerate(((0.9, 0.4), (0.84, 0.38), (0.78, 0.36), (0.72, 0.34), (0.66, 0.32))):
        s.bone(f"seg{i}", "body", x=0.0, y=y, length=height, width=width, rotation=90, color=flesh[i])
        s.bone(f"ring{i}", "body", x=-width / 2, y=y + height - 0.04, length=width, width=0.05, color="#6A4028")
        y += height
    s.bone("head", "body", y=y - 0.05)
    s.bone("maw", "head", x=0.1, y=0.12, length=0.34, width=0.16, color="#4A1010")
    s.bone("jawDown", "head", x=0.08, y=0.06, length=0.46, width=0.13, rotation=-12, color="#B88A62")
    for i, x in enumerate((0.18, 0.3)):
        s.bone(f"toothDown{i}", "jawDown", x=x, y=0.07, length=0.08, width=0.04, rotation=90, color="#F4F0E0")
    s.bone("crown", "head", length=0.38, width=0.64, rotation=90, color="#C49A70")
    s.bone("jawUp", "head", x=0.08, y=0.2, length=0.5, width=0.15, rotation=14, color="#C49A70")
    for i, x in enumerate((0.2, 0.32, 0.44)):
        s.bone(f"tooth{i}", "jawUp", x=x, y=-0.07, length=0.09, width=0.04, rotation=-90, color="#F4F0E0")
    s.bone("eye", "head", x=-0.12, y=0.24, length=0.12, width=0.12, color="#FFD23A")
    s.bone("pupil", "head", x=-0.07, y=0.24, length=0.05, width=0.08, color=SOCKET)
    s.anim("appear", 0.5, {"body": merge(scale((0, 1, 0.0), (0.5, 1, 0.25)), rot((0, -4), (0.25, 4), (0.5, -4)))})
    # The strike: out of the sand under the hero with the jaws wide, then settling.
    s.anim("skill1", 1.2, {
        "body": scale((0, 1, 0.25), (0.3, 1.05, 1.25), (0.8, 1, 1.1), (1.2, 1, 1)),
        "jawUp": rot((0, 0), (0.3, 25), (0.8, 0)),
        "jawDown": rot((0, 0), (0.3, -25), (0.8, 0)),
    }, [("attack", 0.3), ("end_attack", 0.8)])
    s.anim("idle", 1.0, {
        "body": rot((0, 0), (0.5, -5), (1.0, 0)),
        "head": rot((0, 0), (0.5, 6), (1.0, 0)),
        "jawUp": rot((0, 0), (0.5, 8), (1.0, 0)),
    })
    s.anim("skill2", 1.5, {
        "body": rot((0, 0), (0.5, 12), (0.65, -14), (1.5, 0)),
        "jawUp": rot((0, 0), (0.5, 10), (0.65, 30), (1.5, 0)),
        "jawDown": rot((0, 0), (0.5, -8), (0.65, -28), (1.5, 0)),
    }, [("attack", 0.65)])
    s.anim("hide", 0.6, {"body": scale((0, 1, 1), (0.6, 1, 0.0))})
    s.write("enemy_giant_worm.json")


if __name__ == "__main__":
    for make in (sword, spear, archer, big, wolf, hand, worm):
        make()
