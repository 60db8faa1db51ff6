#!/usr/bin/env python3
"""Writes the bosses' skeletons (assets/Skeletons/boss_*.json): a giant bat, a giant skeleton
king and a jackal-headed guardian, with the hand and the sword of the skeleton boss and the bat's
charging ball. Run it again after changing a look: python3 scripts/gen_boss_art.py"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Skeletons"
# The enemies' white shapes (enemies/kinds/EnemyBuilder.h), tinted by each bone's colour.
ELLIPSE, TRIANGLE, WING = "EnemyArt/Ellipse", "EnemyArt/Triangle", "EnemyArt/Wing"


def bone(name, parent="root", x=0, y=0, length=0, width=0, rotation=0, color=None, **extra):
    b = {"name": name, "parent": parent}
    for k, v in (("x", x), ("y", y), ("length", length), ("width", width), ("rotation", rotation)):
        if v:
            b[k] = v
    if color:
        b["color"] = color
    b.update(extra)
    return b


def keys(kind, frames):
    """frames: [(time, value)] for rotate, [(time, x, y)] for translate/scale."""
    out = []
    for f in frames:
        if kind == "rotate":
            out.append({"time": f[0], "value": f[1]})
        else:
            out.append({"time": f[0], "x": f[1], "y": f[2]})
    return out


def anim(duration, bones, events=()):
    a = {"duration": duration, "bones": {}}
    for name, tracks in bones.items():
        a["bones"][name] = {kind: keys(kind, frames) for kind, frames in tracks.items()}
    if events:
        a["events"] = [{"name": n, "time": t} for n, t in events]
    return a


def flap(d, amp=40, wings=("wingF", "wingB")):
    f, b = wings
    return {f: {"rotate": [(0, 0), (d / 2, -amp), (d, 0)]}, b: {"rotate": [(0, 0), (d / 2, amp), (d, 0)]}}


def merge(*parts):
    out = {}
    for p in parts:
        for k, v in p.items():
            out.setdefault(k, {}).update(v)
    return out


def write(name, bones, animations):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.json").write_text(json.dumps({"bones": [{"name": "root"}] + bones, "animations": animations},
                                                 indent=1) + "\n", encoding="utf-8")


def bat():
    fur, wing, dark = "#3B2350", "#24142F", "#1A0E22"
    bones = [
        bone("wingB", x=-0.1, y=0.35, length=2.2, width=0.9, rotation=150, color=dark, sprite=WING),
        bone("wingB_tip", "wingB", x=2.1, length=0.9, width=0.5, rotation=-40, color=dark, sprite=TRIANGLE),
        bone("body", x=-0.6, length=1.3, width=1.0, color=fur, sprite=ELLIPSE),
        bone("belly", x=-0.35, y=-0.2, length=0.8, width=0.45, color="#5B3B72", sprite=ELLIPSE),
        bone("head", x=0.55, y=0.35, length=0.7, width=0.7, color=fur, sprite=ELLIPSE),
        bone("earL", "head", x=0.1, y=0.25, length=0.55, width=0.25, rotation=105, color=wing, sprite=TRIANGLE),
        bone("earR", "head", x=0.45, y=0.25, length=0.55, width=0.25, rotation=75, color=wing, sprite=TRIANGLE),
        bone("eye", "head", x=0.45, y=0.08, length=0.14, width=0.14, color="#FF3B30", sprite=ELLIPSE),
        bone("fangs", "head", x=0.5, y=-0.3, length=0.22, width=0.14, rotation=-90, color="#F4EFE6", sprite=TRIANGLE),
        bone("feet", x=-0.2, y=-0.5, length=0.5, width=0.12, rotation=-80, color="#8E7A5A"),
        bone("wingF", x=0.0, y=0.35, length=2.3, width=1.0, rotation=30, color=wing, sprite=WING),
        bone("wingF_tip", "wingF", x=2.2, length=0.9, width=0.55, rotation=40, color=wing, sprite=TRIANGLE),
        bone("muzzle", x=1.25, y=0.2),
    ]
    a = {
        "idle": anim(0.6, merge(flap(0.6, 35), {"body": {"translate": [(0, 0, 0), (0.3, 0, 0.15), (0.6, 0, 0)]}})),
        "move": anim(0.4, flap(0.4, 50)),
        "damaged": anim(0.35, merge(flap(0.35, 20), {"root": {"rotate": [(0, 0), (0.1, 15), (0.35, 0)]}})),
        "skill1": anim(0.7, merge(flap(0.7, 60), {"root": {"rotate": [(0, 0), (0.25, 20), (0.4, -35), (0.7, 0)]},
                                                 "head": {"rotate": [(0, 0), (0.35, -30), (0.7, 0)]}}),
                       [("attack", 0.35)]),
        "skill2": anim(0.3, merge(flap(0.3, 15), {"root": {"rotate": [(0, -10), (0.3, -10)]}})),
        "skill3": anim(0.9, merge(flap(0.9, 30), {"head": {"rotate": [(0, 0), (0.5, 20), (0.6, -15), (0.9, 0)]}}),
                       [("attack", 0.6)]),
        "skill4": anim(1.0, merge(flap(1.0, 70), {"root": {"scale": [(0, 1, 1), (0.6, 1.15, 1.15), (0.75, 0.95, 0.95),
                                                                      (1.0, 1, 1)]}}),
                       [("attack", 0.7)]),
    }
    write("boss_bat", bones, a)
    write("boss_bat_ball", [bone("glow", x=-0.25, length=0.5, width=0.5, color="#FF7A1A", sprite=ELLIPSE),
                            bone("core", x=-0.15, length=0.3, width=0.3, color="#FFE14D", sprite=ELLIPSE),
                            bone("spark", x=-0.3, length=0.6, width=0.12, rotation=45, color="#FFB347")],
          {"idle": anim(0.4, {"spark": {"rotate": [(0, 0), (0.4, 180)]}})})


def skeleton():
    bonec, darkb, cape, gold = "#E8E2CF", "#BDB59B", "#3A2A4A", "#E0B43A"
    bones = [
        bone("hip", y=1.6),
        bone("cape", "hip", x=-0.3, y=0.1, length=2.0, width=1.3, rotation=95, color=cape),
        bone("leg_back", "hip", rotation=-95, length=1.6, width=0.28, color=darkb),
        bone("arm_back", "hip", x=-0.2, y=1.5, rotation=200, length=1.2, width=0.24, color=darkb),
        bone("spine", "hip", rotation=90, length=1.7, width=0.5, color=bonec),
        bone("ribs", "spine", x=0.5, length=0.9, width=1.0, color="#D6CFB8", sprite=ELLIPSE),
        bone("skull", "spine", x=1.65, length=0.8, width=0.8, color=bonec, sprite=ELLIPSE),
        bone("eyeL", "skull", x=0.35, y=-0.15, length=0.18, width=0.18, color="#4AF2FF", sprite=ELLIPSE),
        bone("eyeR", "skull", x=0.35, y=0.15, length=0.18, width=0.18, color="#4AF2FF", sprite=ELLIPSE),
        bone("jaw", "skull", x=0.0, y=-0.25, length=0.3, width=0.5, rotation=90, color=darkb),
        bone("crown", "skull", x=0.75, length=0.4, width=0.85, color=gold, sprite=TRIANGLE),
        bone("leg_front", "hip", rotation=-85, length=1.6, width=0.3, color=bonec),
        bone("arm_front", "spine", x=1.4, rotation=-160, length=1.2, width=0.26, color=bonec),
        bone("sword", "arm_front", x=1.15, rotation=90, length=2.4, width=0.28, color="#9FA8B3"),
        bone("guard", "arm_front", x=1.15, y=-0.05, rotation=0, length=0.2, width=0.7, color=gold),
    ]
    walk = {"leg_front": {"rotate": [(0, 20), (0.4, -20), (0.8, 20)]},
            "leg_back": {"rotate": [(0, -20), (0.4, 20), (0.8, -20)]},
            "hip": {"translate": [(0, 0, 0), (0.2, 0, 0.1), (0.4, 0, 0), (0.6, 0, 0.1), (0.8, 0, 0)]}}
    def swing(d, hit, up=-120, down=80):
        return {"arm_front": {"rotate": [(0, 0), (hit * 0.7, up), (hit, down), (d, 0)]}}
    a = {
        "idle": anim(1.0, {"spine": {"rotate": [(0, 0), (0.5, 3), (1.0, 0)]}, "cape": {"rotate": [(0, 0), (0.5, -4), (1.0, 0)]}}),
        "move": anim(0.8, walk),
        "damaged": anim(0.4, {"spine": {"rotate": [(0, 0), (0.1, 15), (0.4, 0)]}}),
        "skill1": anim(0.8, swing(0.8, 0.45), [("attack", 0.45)]),
        "skill2": anim(0.9, merge(swing(0.9, 0.5, -60, 120), {"spine": {"rotate": [(0, 0), (0.5, -12), (0.9, 0)]}}),
                       [("attack", 0.5)]),
        "skill3": anim(1.0, merge(swing(1.0, 0.35, -90, 60), {"hip": {"translate": [(0, 0, 0), (0.3, 0, -0.2), (0.7, 0, 0)]}}),
                       [("attack", 0.35), ("end_attack", 0.75)]),
        "skill4": anim(1.2, {"arm_front": {"rotate": [(0, 0), (0.5, -200), (0.9, -200), (1.2, 0)]},
                             "skull": {"rotate": [(0, 0), (0.5, 15), (1.2, 0)]}}, [("attack", 0.6)]),
        "skill5": anim(0.8, {"arm_front": {"rotate": [(0, -60), (0.4, -80), (0.8, -60)]},
                             "arm_back": {"rotate": [(0, 30), (0.4, 50), (0.8, 30)]}}, [("attack", 0.4)]),
        "skill6": anim(0.7, merge(swing(0.7, 0.35, -150, 40), {"spine": {"rotate": [(0, 0), (0.35, -20), (0.7, 0)]}}),
                       [("attack", 0.35)]),
    }
    write("boss_skeleton", bones, a)
    hand = [bone("palm", x=-0.3, length=0.6, width=0.6, rotation=0, color=bonec, sprite=ELLIPSE),
            bone("wrist", "palm", x=0.3, y=-0.2, length=0.9, width=0.3, rotation=-90, color=darkb)]
    for i, (x, r) in enumerate([(-0.22, 100), (-0.07, 92), (0.08, 86), (0.22, 78)]):
        hand.append(bone(f"finger{i}", "palm", x=0.3 + x, y=0.25, length=0.6, width=0.1, rotation=r, color=bonec))
    hand.append(bone("thumb", "palm", x=0.0, y=0.0, length=0.45, width=0.1, rotation=150, color=bonec))
    fingers = {f"finger{i}": {"rotate": [(0, 0), (0.45, 0), (0.6, -35), (0.9, 0)]} for i in range(4)}
    write("boss_skeleton_hand", hand, {
        "attack": anim(1.4, merge({"palm": {"translate": [(0, 0, -1.6), (0.35, 0, -1.6), (0.55, 0, 0.2), (1.0, 0, 0.2),
                                                          (1.4, 0, -1.6)]}}, fingers),
                       [("attack", 0.5), ("end_attack", 1.0)]),
    })
    write("boss_skeleton_sword", [
        bone("blade", rotation=90, length=3.0, width=0.45, color="#B8C2CC"),
        bone("edge", rotation=90, x=0, length=3.0, width=0.12, color="#EEF3F7"),
        bone("guard", "blade", x=3.0, length=0.25, width=1.2, color="#6A4A9A"),
        bone("grip", "blade", x=3.25, length=0.7, width=0.2, color="#3A2A4A"),
    ], {"idle": anim(1.0, {})})


def anubis():
    skin, gold, blue, black = "#2A2A30", "#E2B23C", "#2F5FA8", "#15151A"
    bones = [
        bone("hip", y=1.5),
        bone("leg_back", "hip", rotation=-95, length=1.5, width=0.3, color=black),
        bone("arm_back", "hip", x=-0.1, y=1.3, rotation=200, length=1.2, width=0.26, color=black),
        bone("staff", "arm_back", x=1.1, rotation=-110, length=3.0, width=0.12, color=gold),
        bone("kilt", "hip", y=0.1, length=0.9, width=0.7, rotation=-90, color=blue),
        bone("torso", "hip", rotation=90, length=1.5, width=0.75, color=skin),
        bone("collar", "torso", x=1.2, length=0.3, width=1.0, color=gold),
        bone("neck", "torso", x=1.45, length=0.35, width=0.35, color=skin),
        bone("head", "torso", x=1.75, length=0.6, width=0.6, color=black, sprite=ELLIPSE),
        bone("snout", "head", x=0.15, y=-0.35, length=0.8, width=0.35, rotation=-70, color=black, sprite=TRIANGLE),
        bone("earL", "head", x=0.5, y=0.05, length=0.8, width=0.3, rotation=10, color=black, sprite=TRIANGLE),
        bone("earR", "head", x=0.5, y=-0.15, length=0.75, width=0.26, rotation=-5, color=gold, sprite=TRIANGLE),
        bone("eye", "head", x=0.3, y=-0.2, length=0.14, width=0.14, color="#FFE14D", sprite=ELLIPSE),
        bone("leg_front", "hip", rotation=-85, length=1.5, width=0.32, color=skin),
        bone("arm_front", "torso", x=1.2, rotation=-160, length=1.2, width=0.28, color=skin),
        bone("bracer", "arm_front", x=0.6, length=0.3, width=0.32, color=gold),
        bone("blade", "arm_front", x=1.15, rotation=80, length=1.3, width=0.2, color="#C9A227"),
    ]
    walk = {"leg_front": {"rotate": [(0, 20), (0.35, -20), (0.7, 20)]},
            "leg_back": {"rotate": [(0, -20), (0.35, 20), (0.7, -20)]}}
    run = {"leg_front": {"rotate": [(0, 35), (0.2, -35), (0.4, 35)]},
           "leg_back": {"rotate": [(0, -35), (0.2, 35), (0.4, -35)]},
           "torso": {"rotate": [(0, -15), (0.4, -15)]}}
    a = {
        "idle": anim(1.0, {"staff": {"rotate": [(0, 0), (0.5, 4), (1.0, 0)]}, "head": {"rotate": [(0, 0), (0.5, -4), (1.0, 0)]}}),
        "move": anim(0.7, walk),
        "damaged": anim(0.4, {"torso": {"rotate": [(0, 0), (0.1, 15), (0.4, 0)]}}),
        "skill1": anim(0.7, {"arm_front": {"rotate": [(0, 0), (0.3, -120), (0.4, 70), (0.7, 0)]}}, [("attack", 0.4)]),
        "skill2": anim(0.9, {"arm_back": {"rotate": [(0, 0), (0.4, -60), (0.9, 0)]},
                             "staff": {"rotate": [(0, 0), (0.4, 60), (0.9, 0)]}}, [("attack", 0.45)]),
        "skill3": anim(0.4, run),
        "skill4": anim(2.0, {"head": {"rotate": [(0, 20), (0.3, 20), (1.7, -25), (2.0, -25)]},
                             "eye": {"scale": [(0, 1, 1), (0.3, 2.2, 2.2), (1.7, 2.2, 2.2), (2.0, 1, 1)]}},
                       [("attack", 0.3), ("end_attack", 1.8)]),
        "skill5": anim(0.8, {"arm_front": {"rotate": [(0, -150), (0.35, -150), (0.45, 80), (0.8, 0)]},
                             "hip": {"translate": [(0, 0, -0.3), (0.4, 0, -0.3), (0.8, 0, 0)]}}, [("attack", 0.45)]),
        "jumpup": anim(0.5, {"hip": {"translate": [(0, 0, 0), (0.1, 0, -0.3), (0.5, 0, 9.0)]},
                             "leg_front": {"rotate": [(0, 0), (0.5, 40)]}, "leg_back": {"rotate": [(0, 0), (0.5, -40)]}}),
        "falldown": anim(0.5, {"hip": {"translate": [(0, 0, 9.0), (0.4, 0, 0), (0.5, 0, -0.2)]},
                               "leg_front": {"rotate": [(0, 40), (0.4, 0)]}, "leg_back": {"rotate": [(0, -40), (0.4, 0)]}}),
    }
    write("boss_anubis", bones, a)


if __name__ == "__main__":
    bat()
    skeleton()
    anubis()
    print("wrote the boss skeletons")
