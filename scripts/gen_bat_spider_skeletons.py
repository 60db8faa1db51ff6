#!/usr/bin/env python3
"""Writes the skeleton art of the big bat and the big, hanging and giant spiders to
assets/Skeletons/.

Every kind faces right. Bones are quads tinted by their colour, drawn with the white shapes
the enemy templates register ("EnemyArt/Ellipse", "EnemyArt/Triangle", "EnemyArt/Wing", see
enemies/kinds/EnemyBuilder.h); each file carries every animation and event its enemy plays.
Run it again after editing: python3 scripts/gen_bat_spider_skeletons.py
"""

import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Skeletons")
E, T, W = "EnemyArt/Ellipse", "EnemyArt/Triangle", "EnemyArt/Wing"

def bone(name, parent="root", x=0, y=0, length=0.1, width=0.1, rotation=0, color="#ffffff", sprite=None):
    b = {"name": name, "parent": parent, "x": round(x, 3), "y": round(y, 3), "length": round(length, 3), "width": round(width, 3), "color": color}
    if rotation: b["rotation"] = rotation
    if sprite: b["sprite"] = sprite
    return b

def keys(kind, pts):
    out = []
    for p in pts:
        if kind == "rotate": out.append({"time": p[0], "value": p[1]})
        elif kind == "color": out.append({"time": p[0], "color": p[1]})
        else: out.append({"time": p[0], "x": p[1], "y": p[2]})
    return out

def anim(duration, tracks, events=None):
    a = {"duration": duration, "bones": {}}
    for (b, kind, pts) in tracks:
        a["bones"].setdefault(b, {})[kind] = keys(kind, pts)
    if events: a["events"] = [{"name": n, "time": t} for n, t in events]
    return a

def write(path, bones, anims):
    with open(path, "w") as f:
        json.dump({"bones": [{"name": "root"}] + bones, "animations": anims}, f, indent=1)
        f.write("\n")

def flap(names, period, amp, signs):
    return [(n, "rotate", [(0, 0), (period / 2, amp * s), (period, 0)]) for n, s in zip(names, signs)]

# ---- big bat: a purple bat with big scalloped wings and a wide screaming mouth
bat = [
    bone("wingB", x=-0.05, y=0.08, length=0.95, width=0.5, rotation=145, color="#2E1C3A", sprite=W),
    bone("body", x=-0.32, y=0.0, length=0.62, width=0.46, color="#5A3A6E", sprite=E),
    bone("belly", "body", x=0.12, y=-0.06, length=0.36, width=0.26, color="#8B6A9C", sprite=E),
    bone("head", x=0.12, y=0.1, length=0.36, width=0.32, color="#5A3A6E", sprite=E),
    bone("earB", "head", x=0.08, y=0.12, length=0.2, width=0.12, rotation=105, color="#3B2448", sprite=T),
    bone("earF", "head", x=0.2, y=0.12, length=0.2, width=0.12, rotation=75, color="#3B2448", sprite=T),
    bone("eye", "head", x=0.22, y=0.05, length=0.08, width=0.08, color="#FFD23A", sprite=E),
    bone("mouth", "head", x=0.26, y=-0.08, length=0.1, width=0.06, color="#7A1420", sprite=E),
    bone("fang", "head", x=0.28, y=-0.1, length=0.08, width=0.05, rotation=-90, color="#F2EEE4", sprite=T),
    bone("wingF", x=0.0, y=0.08, length=0.95, width=0.5, rotation=35, color="#46295A", sprite=W),
]
write(OUT + "/enemy_big_bat.json", bat, {
    "start": anim(0.5, [("root", "scale", [(0, 0.4, 0.4), (0.5, 1, 1)])]),
    "idle": anim(0.6, flap(["wingF", "wingB"], 0.6, 30, [-1, 1]) + [("root", "translate", [(0, 0, 0), (0.3, 0, 0.06), (0.6, 0, 0)])]),
    "move": anim(0.36, flap(["wingF", "wingB"], 0.36, 40, [-1, 1]) + [("root", "rotate", [(0, 0), (0.18, -6), (0.36, 0)])]),
    "attack": anim(0.7, flap(["wingF", "wingB"], 0.35, 45, [-1, 1]) + [
        ("head", "rotate", [(0, 0), (0.2, 18), (0.35, -12), (0.7, 0)]),
        ("mouth", "scale", [(0, 1, 1), (0.3, 2.2, 2.6), (0.5, 2.2, 2.6), (0.7, 1, 1)]),
        ("root", "translate", [(0, 0, 0), (0.3, -0.12, 0.04), (0.7, 0, 0)])], [("attack", 0.35)]),
    "damaged": anim(0.3, [("root", "rotate", [(0, 0), (0.1, 14), (0.3, 0)]), ("body", "color", [(0, "#B03A3A"), (0.3, "#5A3A6E")])]),
})

def legs(prefix, parent, xs, y, upper, lower, width, color, spread):
    out = []
    for i, x in enumerate(xs):
        for side, rot in (("b", 180 - spread[i]), ("f", spread[i])):
            n = f"{prefix}{i}{side}"
            out.append(bone(n, parent, x=x, y=y, length=upper, width=width, rotation=rot, color=color))
            out.append(bone(n + "k", n, x=upper, y=0, length=lower, width=width * 0.85, rotation=-95 if side == "f" else 95, color=color))
    return out

def walk(prefix, n, period, amp):
    tr = []
    for i in range(n):
        s = 1 if i % 2 == 0 else -1
        tr.append((f"{prefix}{i}f", "rotate", [(0, 0), (period / 2, amp * s), (period, 0)]))
        tr.append((f"{prefix}{i}b", "rotate", [(0, 0), (period / 2, -amp * s), (period, 0)]))
    return tr

# ---- big spider 01: a heavy brown spider with red markings and long fangs
sp1 = legs("leg", "root", [-0.3, -0.1, 0.1, 0.3], 0.45, 0.42, 0.45, 0.08, "#3A2218", [62, 56, 50, 44]) + [
    bone("body", x=-0.62, y=0.48, length=0.8, width=0.62, color="#5C3A22", sprite=E),
    bone("mark", "body", x=0.22, y=0.04, length=0.34, width=0.2, color="#B8322A", sprite=E),
    bone("head", x=0.12, y=0.45, length=0.46, width=0.42, color="#6E4628", sprite=E),
    bone("eyeB", "head", x=0.26, y=0.1, length=0.08, width=0.08, color="#FF3B2F", sprite=E),
    bone("eyeF", "head", x=0.34, y=0.06, length=0.08, width=0.08, color="#FF3B2F", sprite=E),
    bone("fang", "head", x=0.4, y=-0.1, length=0.2, width=0.08, rotation=-65, color="#EFE6D2", sprite=T),
]
write(OUT + "/enemy_big_spider_01.json", sp1, {
    "start": anim(0.5, [("root", "scale", [(0, 0.5, 0.5), (0.5, 1, 1)])]),
    "idle": anim(0.9, [("body", "scale", [(0, 1, 1), (0.45, 1.05, 0.95), (0.9, 1, 1)])]),
    "move": anim(0.4, walk("leg", 4, 0.4, 14) + [("root", "translate", [(0, 0, 0), (0.2, 0, 0.04), (0.4, 0, 0)])]),
    "attack": anim(0.6, [("head", "rotate", [(0, 0), (0.25, 22), (0.35, -28), (0.6, 0)]),
                         ("fang", "rotate", [(0, 0), (0.35, 45), (0.6, 0)]),
                         ("root", "translate", [(0, 0, 0), (0.35, 0.3, 0), (0.6, 0, 0)])], [("attack", 0.35)]),
    "damaged": anim(0.3, [("root", "rotate", [(0, 0), (0.1, 10), (0.3, 0)]), ("body", "color", [(0, "#A03030"), (0.3, "#5C3A22")])]),
})

# ---- big spider 02: a green striped spider hanging head down from its thread
sp2 = [
    bone("body", x=-0.04, y=0.42, length=0.56, width=0.62, rotation=-90, color="#2F5A2A", sprite=E),
    bone("stripe1", "body", x=0.14, y=0, length=0.08, width=0.5, color="#E2C23A"),
    bone("stripe2", "body", x=0.3, y=0, length=0.08, width=0.42, color="#E2C23A"),
] + legs("leg", "root", [-0.14, -0.05, 0.05, 0.14], -0.05, 0.32, 0.32, 0.06, "#1E2E1A", [20, 8, -8, -20]) + [
    bone("head", x=-0.02, y=-0.14, length=0.34, width=0.36, rotation=-90, color="#3A6E33", sprite=E),
    bone("eyeB", "head", x=0.2, y=0.08, length=0.07, width=0.07, color="#FF3B2F", sprite=E),
    bone("eyeF", "head", x=0.2, y=-0.08, length=0.07, width=0.07, color="#FF3B2F", sprite=E),
    bone("fang", "head", x=0.3, y=0.0, length=0.14, width=0.06, color="#EFE6D2", sprite=T),
]
curl = [(f"leg{i}{s}", "rotate", [(0, (-60 if s == "f" else 60)), (0.5, (-60 if s == "f" else 60))]) for i in range(4) for s in "fb"]
unfold = [(f"leg{i}{s}", "rotate", [(0, (-60 if s == "f" else 60)), (0.6, 0)]) for i in range(4) for s in "fb"]
write(OUT + "/enemy_big_spider_02.json", sp2, {
    "start": anim(0.5, curl + [("root", "scale", [(0, 0.8, 0.8), (0.5, 0.9, 0.9)])]),
    "transform": anim(0.6, unfold + [("root", "scale", [(0, 0.9, 0.9), (0.6, 1, 1)])]),
    "idle": anim(1.2, [("root", "rotate", [(0, 0), (0.6, 5), (1.2, 0)])]),
    "move": anim(0.5, walk("leg", 4, 0.5, 12)),
    "attack": anim(0.7, [("body", "scale", [(0, 1, 1), (0.3, 1.2, 0.85), (0.45, 0.9, 1.1), (0.7, 1, 1)]),
                         ("head", "rotate", [(0, 0), (0.35, -12), (0.7, 0)]),
                         ("fang", "scale", [(0, 1, 1), (0.35, 1.6, 1.6), (0.7, 1, 1)])], [("attack", 0.35)]),
    "damaged": anim(0.3, [("root", "rotate", [(0, 0), (0.1, 12), (0.3, 0)]), ("body", "color", [(0, "#A03030"), (0.3, "#2F5A2A")])]),
})

# ---- giant spider: a huge black spider with a red hourglass and great fangs
gs = legs("leg", "root", [-0.55, -0.2, 0.15, 0.5], 0.75, 0.75, 0.8, 0.13, "#16101C", [64, 56, 48, 40]) + [
    bone("body", x=-1.15, y=0.8, length=1.45, width=1.05, color="#2A1E33", sprite=E),
    bone("hourglassA", "body", x=0.55, y=0.1, length=0.26, width=0.2, rotation=-90, color="#C8202A", sprite=T),
    bone("hourglassB", "body", x=0.55, y=-0.1, length=0.26, width=0.2, rotation=90, color="#C8202A", sprite=T),
    bone("head", x=0.2, y=0.75, length=0.8, width=0.72, color="#3A2B45", sprite=E),
    bone("eye1", "head", x=0.46, y=0.18, length=0.12, width=0.12, color="#FF3B2F", sprite=E),
    bone("eye2", "head", x=0.6, y=0.12, length=0.12, width=0.12, color="#FF3B2F", sprite=E),
    bone("eye3", "head", x=0.52, y=0.26, length=0.08, width=0.08, color="#FF8A3B", sprite=E),
    bone("fangB", "head", x=0.66, y=-0.16, length=0.36, width=0.13, rotation=-70, color="#EFE6D2", sprite=T),
    bone("fangF", "head", x=0.72, y=-0.12, length=0.36, width=0.13, rotation=-55, color="#FFFFFF", sprite=T),
    bone("spinneret", "body", x=0.02, y=0, length=0.14, width=0.12, color="#5A3E6E", sprite=E),
]
write(OUT + "/enemy_giant_spider.json", gs, {
    "start": anim(0.6, [("root", "scale", [(0, 0.5, 0.5), (0.6, 1, 1)])]),
    "idle": anim(1.0, [("body", "scale", [(0, 1, 1), (0.5, 1.04, 0.96), (1.0, 1, 1)]), ("fangF", "rotate", [(0, 0), (0.5, 8), (1.0, 0)])]),
    "move": anim(0.5, walk("leg", 4, 0.5, 12) + [("root", "translate", [(0, 0, 0), (0.25, 0, 0.05), (0.5, 0, 0)])]),
    "attack": anim(0.6, [("head", "rotate", [(0, 0), (0.3, -20), (0.6, 0)])], [("attack", 0.3)]),
    "skill1": anim(0.8, [("head", "rotate", [(0, 0), (0.2, 18), (0.3, -25), (0.55, -25), (0.8, 0)]),
                         ("fangF", "rotate", [(0, 0), (0.25, 50), (0.55, 50), (0.8, 0)]),
                         ("fangB", "rotate", [(0, 0), (0.25, 40), (0.55, 40), (0.8, 0)])] + walk("leg", 4, 0.3, 20),
                   [("attack", 0.25), ("end_attack", 0.55)]),
    "skill2": anim(0.7, [("body", "rotate", [(0, 0), (0.3, -18), (0.45, 6), (0.7, 0)]),
                         ("head", "rotate", [(0, 0), (0.3, 12), (0.45, -8), (0.7, 0)]),
                         ("fangF", "scale", [(0, 1, 1), (0.4, 1.4, 1.4), (0.7, 1, 1)])], [("attack", 0.4)]),
    "damaged": anim(0.3, [("root", "rotate", [(0, 0), (0.1, 8), (0.3, 0)]), ("body", "color", [(0, "#A03030"), (0.3, "#2A1E33")])]),
})
