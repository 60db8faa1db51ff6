#!/usr/bin/env python3
"""Writes the shooting hero's projectile, turret, bird and effect skeletons to assets/Skeletons/.

- ranged_arrows.json: an arrow pointing up (a bullet's angle 0), one skin per kind of arrow
  (default, burst, frost, bolt, hawk);
- ranged_crossbow.json: the crossbow turret, feet at the origin, its gun bone "gun" under a pivot
  turned so that gun rotation r points the bow at r + 165 degrees (rotation 15 aims left);
  animations "appear", "idle", "shoot", "disappear";
- ranged_hawk.json: the hunting bird, facing left, flapping in "idle";
- ranged_fx.json: a burst of spokes growing and fading in "play" (0.5 s), skins "burst" and
  "frost".

Run from the repository root: scripts/gen_ranged_skeletons.py
"""

import json
import math
import os

OUT = os.path.join("assets", "Skeletons")


def bone(name, parent="root", x=0.0, y=0.0, rotation=0.0, length=0.0, width=0.0, color=None):
    record = {"name": name, "parent": parent, "x": x, "y": y}
    if rotation:
        record["rotation"] = rotation
    if length:
        record["length"] = length
        record["width"] = width
    if color:
        record["color"] = color
    return record


def keys(kind, *frames):
    out = []
    for frame in frames:
        if kind == "rotate":
            out.append({"time": frame[0], "value": frame[1]})
        elif kind == "color":
            out.append({"time": frame[0], "color": frame[1]})
        else:
            out.append({"time": frame[0], "x": frame[1], "y": frame[2]})
    return out


def arrows():
    bones = [
        {"name": "root"},
        bone("fletching", y=-0.34, rotation=90, length=0.14, width=0.12, color="#F2F2F2"),
        bone("shaft", y=-0.3, rotation=90, length=0.56, width=0.05, color="#8A5A32"),
        bone("head", y=0.24, rotation=90, length=0.14, width=0.11, color="#C9D2DC"),
    ]
    skins = {
        "burst": {"head": {"color": "#FF8A1F"}, "fletching": {"color": "#FFD23F"}, "shaft": {"color": "#A0461E"}},
        "frost": {"head": {"color": "#8FE8FF"}, "fletching": {"color": "#D8F6FF"}, "shaft": {"color": "#3E8EF7"}},
        "bolt": {"head": {"color": "#5A636E"}, "fletching": {"color": "#2F8F83"}, "shaft": {"color": "#3D3A35"}},
        "hawk": {"head": {"color": "#F2C14E"}, "fletching": {"color": "#8A5A32"}, "shaft": {"color": "#E8BE3C"}},
    }
    return {"bones": bones, "skins": skins, "animations": {"idle": {"duration": 1.0}}}


def crossbow():
    wood, dark, steel = "#8A5A32", "#4A3220", "#AEB8C4"
    bones = [
        {"name": "root"},
        bone("leg_b", y=0.5, rotation=-62, length=0.58, width=0.07, color=dark),
        bone("leg_f", y=0.5, rotation=-118, length=0.58, width=0.07, color=dark),
        bone("post", y=0.0, rotation=90, length=0.62, width=0.1, color=wood),
        bone("spin", y=0.62, rotation=165),
        bone("gun", parent="spin", x=-0.2, length=0.72, width=0.12, color=wood),
        bone("bolt", parent="gun", x=0.12, y=0.07, length=0.55, width=0.035, color=steel),
        bone("limb_up", parent="gun", x=0.5, rotation=100, length=0.3, width=0.05, color=dark),
        bone("limb_down", parent="gun", x=0.5, rotation=-100, length=0.3, width=0.05, color=dark),
        bone("sight", parent="gun", x=0.1, y=0.06, rotation=90, length=0.08, width=0.06, color="#2F8F83"),
    ]
    animations = {
        "appear": {"duration": 0.6, "bones": {
            "root": {"scale": keys("scale", (0, 0.1, 0.1), (0.35, 1.15, 1.15), (0.6, 1, 1))},
            "leg_b": {"rotate": keys("rotate", (0, 25), (0.4, 0))},
            "leg_f": {"rotate": keys("rotate", (0, -25), (0.4, 0))}}},
        "idle": {"duration": 1.0, "bones": {
            "limb_up": {"rotate": keys("rotate", (0, 0), (0.5, -4), (1.0, 0))},
            "limb_down": {"rotate": keys("rotate", (0, 0), (0.5, 4), (1.0, 0))}}},
        "shoot": {"duration": 0.18, "bones": {
            "bolt": {"translate": keys("translate", (0, 0.25, 0), (0.05, -0.05, 0), (0.18, 0, 0))},
            "limb_up": {"rotate": keys("rotate", (0, 12), (0.06, -6), (0.18, 0))},
            "limb_down": {"rotate": keys("rotate", (0, -12), (0.06, 6), (0.18, 0))}}},
        "disappear": {"duration": 0.4, "bones": {
            "root": {"scale": keys("scale", (0, 1, 1), (0.1, 1.1, 1.1), (0.4, 0.05, 0.05))}}},
    }
    return {"bones": bones, "animations": animations}


def hawk():
    bones = [
        {"name": "root"},
        bone("tail", x=0.3, y=0.0, rotation=-10, length=0.35, width=0.16, color="#6B3A20"),
        bone("wing_b", x=0.0, y=0.05, rotation=70, length=0.6, width=0.2, color="#5A3018"),
        bone("body", x=0.35, y=0.0, rotation=180, length=0.7, width=0.28, color="#8A5A32"),
        bone("head", x=-0.3, y=0.08, rotation=180, length=0.22, width=0.22, color="#F2F2F2"),
        bone("beak", x=-0.5, y=0.06, rotation=200, length=0.14, width=0.07, color="#F2C14E"),
        bone("eye", x=-0.4, y=0.12, length=0.05, width=0.05, color="#1B1F2B"),
        bone("wing_f", x=0.0, y=0.05, rotation=110, length=0.7, width=0.24, color="#A0693A"),
    ]
    animations = {"idle": {"duration": 0.3, "bones": {
        "wing_f": {"rotate": keys("rotate", (0, 0), (0.15, -150), (0.3, 0))},
        "wing_b": {"rotate": keys("rotate", (0, 0), (0.15, 150), (0.3, 0))},
        "root": {"translate": keys("translate", (0, 0, 0), (0.15, 0, -0.08), (0.3, 0, 0))}}}}
    return {"bones": bones, "animations": animations}


def fx():
    spokes = 8
    bones = [{"name": "root"}, bone("core", x=-0.15, length=0.3, width=0.3, color="#FFFFFF")]
    scale, fade = {}, {}
    for i in range(spokes):
        name = f"spoke{i}"
        angle = 360.0 * i / spokes
        bones.append(bone(name, x=0.12 * math.cos(math.radians(angle)), y=0.12 * math.sin(math.radians(angle)),
                          rotation=angle, length=0.45, width=0.1, color="#FFFFFF"))
        scale[name] = {"scale": keys("scale", (0, 0.3, 1), (0.25, 1.2, 1), (0.5, 1.4, 0.4)),
                       "color": keys("color", (0, "#FFFFFFFF"), (0.3, "#FFFFFFC0"), (0.5, "#FFFFFF00"))}
    fade["core"] = {"scale": keys("scale", (0, 0.5, 0.5), (0.2, 1.3, 1.3), (0.5, 0.2, 0.2)),
                    "color": keys("color", (0, "#FFFFFFFF"), (0.5, "#FFFFFF00"))}
    animations = {"play": {"duration": 0.5, "bones": {**scale, **fade}}}
    burst = {"core": {"color": "#FFD23F"}}
    frost = {"core": {"color": "#D8F6FF"}}
    for i in range(spokes):
        burst[f"spoke{i}"] = {"color": "#FF8A1F" if i % 2 else "#FFB13B"}
        frost[f"spoke{i}"] = {"color": "#8FE8FF" if i % 2 else "#3E8EF7"}
    return {"bones": bones, "skins": {"burst": burst, "frost": frost}, "animations": animations}


def main():
    for name, doc in [("ranged_arrows", arrows()), ("ranged_crossbow", crossbow()), ("ranged_hawk", hawk()),
                      ("ranged_fx", fx())]:
        path = os.path.join(OUT, name + ".json")
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
