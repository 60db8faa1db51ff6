#!/usr/bin/env python3
"""Writes the chests' skeletons, assets/Skeletons/chest_<kind>.json, one per chest of the game
data (the "aniDataAsset" names of chestConfigManager.json): a chest seen from the front, its
wooden box and domed lid bound with straps and a lock, in the chest's colours. The parts are the
icon kit's "Sprites/Chest/Parts/..." (scripts/gen_icons.py), each tinted by its bone.

Animations: "open" (the chest shakes, the lock drops, the lid tips back and light pours out; its
event "on" fires as the lid clears the box), "idle" (the open chest after it: its light pulses
and its rays turn, looping) and "pre-open" (the closed chest shakes). The box stands on the
origin, about a unit and a half wide.

Run from the repository root: scripts/gen_chest_skeletons.py
"""

import json
import os

OUT = os.path.join("assets", "Skeletons")
PARTS = "Sprites/Chest/Parts/"

# kind: box, lid, straps and lock colours
CHESTS = {
    "free": ("#9A6434", "#B07440", "#5C3A1C", "#E8C547"),
    "commond": ("#7A8898", "#94A0AE", "#3C4450", "#E8C547"),
    "super": ("#2F66C8", "#4286EA", "#F2C230", "#F5D35C"),
    "magical": ("#8446D0", "#A466EE", "#E8ECF4", "#F5D35C"),
    "super_magical": ("#C0302A", "#E0564A", "#F2C230", "#FFE08A"),
    "daily": ("#2E8A38", "#44AA52", "#F2C230", "#F5D35C"),
}

LIGHT = "#FFF2A8"
HIDDEN = "#FFFFFF00"
SHOWN = "#FFFFFFFF"
# The lid tipped back: raised, seen edge-on as a thinner strip.
LID_OPEN = {"translate": (0.0, 0.26), "scale": (1.0, 0.55)}


def bone(name, parent="root", sprite=None, **fields):
    record = {"name": name, "parent": parent}
    record.update(fields)
    if sprite:
        record["sprite"] = PARTS + sprite
    return record


def keys(kind, *points):
    """Keys of one timeline: (time, value) for rotate, (time, x, y) for translate and scale,
    (time, colour) for colour."""
    out = []
    for point in points:
        key = {"time": point[0]}
        if kind == "rotate":
            key["value"] = point[1]
        elif kind == "color":
            key["color"] = point[1]
        else:
            key["x"], key["y"] = point[1], point[2]
        out.append(key)
    return out


def still(time=0.0):
    """The lid held open and the lock gone, from `time` on."""
    return {"lid": {"translate": keys("translate", (time, *LID_OPEN["translate"])),
                    "scale": keys("scale", (time, *LID_OPEN["scale"]))},
            "lock": {"color": keys("color", (time, HIDDEN))}}


def chest(box, lid, strap, lock):
    bones = [
        {"name": "root"},
        bone("raysPivot", x=0.0, y=1.0),
        bone("rays", "raysPivot", "Rays", x=-0.85, length=1.7, width=1.7, color=LIGHT),
        bone("shadow", sprite="Shadow", x=-0.95, y=0.02, length=1.9, width=0.24, color="#000000"),
        bone("box", sprite="Box", x=-0.75, y=0.35, length=1.5, width=0.7, color=box),
        bone("strapLeft", "box", "Strap", x=0.24, y=-0.35, rotation=90, length=0.7, width=0.1, color=strap),
        bone("strapRight", "box", "Strap", x=1.26, y=-0.35, rotation=90, length=0.7, width=0.1, color=strap),
        bone("band", "box", "Strap", x=0.0, y=0.25, length=1.5, width=0.09, color=strap),
        # The dark inside the lid hides until it tips back, then the light rising out of it.
        bone("inside", x=-0.7, y=0.74, length=1.4, width=0.12, color="#1A1208"),
        bone("light", sprite="Glow", x=-0.7, y=0.92, length=1.4, width=0.7, color=LIGHT),
        bone("lid", sprite="Lid", x=-0.78, y=0.87, length=1.56, width=0.36, color=lid),
        bone("lock", "box", "Lock", x=0.65, y=0.2, length=0.2, width=0.26, color=lock),
    ]
    dark = {"rays": {"color": keys("color", (0, HIDDEN))}, "light": {"color": keys("color", (0, HIDDEN))}}
    shake = keys("rotate", *[(t / 10, v) for t, v in enumerate([0, 4, -4, 4, -4, 0])])
    open_bones = {
        "root": {"rotate": keys("rotate", (0, 0), (0.1, 4), (0.2, -4), (0.3, 0))},
        "lid": {"translate": keys("translate", (0, 0, 0), (0.3, 0, 0), (0.55, *LID_OPEN["translate"])),
                "scale": keys("scale", (0, 1, 1), (0.3, 1, 1), (0.55, *LID_OPEN["scale"]))},
        "lock": {"translate": keys("translate", (0, 0, 0), (0.3, 0, 0), (0.45, 0, -0.2)),
                 "color": keys("color", (0, SHOWN), (0.3, SHOWN), (0.45, HIDDEN))},
        "light": {"color": keys("color", (0, HIDDEN), (0.3, HIDDEN), (0.6, SHOWN)),
                  "scale": keys("scale", (0, 0.4, 0.4), (0.3, 0.4, 0.4), (0.7, 1.15, 1.15), (0.8, 1, 1))},
        "rays": {"color": keys("color", (0, HIDDEN), (0.4, HIDDEN), (0.8, SHOWN))},
        "raysPivot": {"rotate": keys("rotate", (0, 0), (0.4, 0), (0.8, 10)),
                      "scale": keys("scale", (0, 0.5, 0.5), (0.4, 0.5, 0.5), (0.8, 1, 1))},
    }
    idle_bones = still()
    idle_bones.update({
        "root": {"rotate": keys("rotate", (0, 0))},
        "light": {"color": keys("color", (0, SHOWN), (0.8, "#FFFFFFB0"), (1.6, SHOWN)),
                  "scale": keys("scale", (0, 1, 1), (0.8, 1.08, 1.08), (1.6, 1, 1))},
        # Eight rays turn an eighth of a turn a loop, so the loop joins without a jump.
        "rays": {"color": keys("color", (0, SHOWN), (0.8, "#FFFFFFA0"), (1.6, SHOWN))},
        "raysPivot": {"rotate": keys("rotate", (0, 10), (1.6, 55))},
    })
    animations = {
        "open": {"duration": 0.8, "bones": open_bones, "events": [{"name": "on", "time": 0.5}]},
        "idle": {"duration": 1.6, "bones": idle_bones},
        "pre-open": {"duration": 0.5, "bones": dict(dark, root={"rotate": shake})},
    }
    return {"bones": bones, "animations": animations}


def main():
    for kind, colours in CHESTS.items():
        path = os.path.join(OUT, f"chest_{kind}.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(chest(*colours), f, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
