#!/usr/bin/env python3
"""Writes assets/Sprites/shapes.json: the interface's chrome (panels, shadows, buttons, the close
icon, toggles) from assets/Config/theme.json, and the icon kit, one drawn shape for every sprite
name the game data uses (assets/Data) plus the names code asks for (the fly-in's "icon_gold" and
its sparkle).

Shapes are the engine's data-described sprites: a base shape with layers painted over it, each
in a box of 0..1 of the sprite (y up). Edit this script and run it again
(python3 scripts/gen_icons.py) rather than editing shapes.json by hand; it fails when a data
sprite name gets no shape.
"""

import json
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
THEME = ROOT / "assets" / "Config" / "theme.json"
DATA = ROOT / "assets" / "Data"
OUT = ROOT / "assets" / "Sprites" / "shapes.json"

RARITY = ["#A7B0C2", "#3D8BFF", "#B04DFF", "#FFB020"]  # common, rare, super rare, epic
RARITY_NAMES = ["Common", "Rare", "SuperRare", "Epic"]
STONE = {"Red": "#E5484D", "Blue": "#3E8EF7", "Yellow": "#F5C518", "Green": "#3DBE5A",
         "White": "#E8ECF4", "Purple": "#9B5DE5"}
HERO = {"Paladin": "#E0A030", "Guardian": "#4C7BD9", "Daveva": "#3FAE6A"}
SLOTS = ["Helmet", "Armor", "Boot", "Glove", "Ring", "Amulet"]
DARK = "#1B1F2B"
WHITE = "#FFFFFF"


def layer(kind, box, fill, **extra):
    entry = {"kind": kind, "box": box, "fill": fill}
    entry.update(extra)
    return entry


def poly(points, box=(0, 0, 1, 1), fill=WHITE, **extra):
    return layer("polygon", list(box), fill, points=[[round(x, 4), round(y, 4)] for x, y in points], **extra)


def circle(box, fill, **extra):
    return layer("circle", list(box), fill, **extra)


def rounded(box, fill, radius, **extra):
    return layer("rounded", list(box), fill, radius=radius, **extra)


def star_points(n=5, inner=0.45):
    pts = []
    for i in range(n * 2):
        r = 0.5 if i % 2 == 0 else 0.5 * inner
        a = math.pi / 2 + i * math.pi / n
        pts.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    return pts


def regular(n, start=math.pi / 2):
    return [(0.5 + 0.5 * math.cos(start + i * 2 * math.pi / n), 0.5 + 0.5 * math.sin(start + i * 2 * math.pi / n))
            for i in range(n)]


def icon(layers, size=128, base=None):
    """A square icon: transparent base, the parts as layers."""
    entry = {"kind": "rect", "fill": "#00000000", "size": [size, size], "layers": layers}
    if base:
        entry.update(base)
    return entry


def darker(hex_colour, f=0.6):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#{:02X}{:02X}{:02X}".format(int(r * f), int(g * f), int(b * f))


# Symbols, in a unit box, for skills and equipment.
SYMBOLS = {
    # Grip, guard and a broad blade, point up: it reads at a glance on a small face.
    "sword": [(0.45, 0.0), (0.55, 0.0), (0.55, 0.2), (0.8, 0.2), (0.8, 0.3), (0.62, 0.3), (0.62, 0.8),
              (0.5, 1.0), (0.38, 0.8), (0.38, 0.3), (0.2, 0.3), (0.2, 0.2), (0.45, 0.2)],
    "shield": [(0.15, 0.85), (0.85, 0.85), (0.8, 0.4), (0.5, 0.05), (0.2, 0.4)],
    "bolt": [(0.55, 1.0), (0.2, 0.45), (0.45, 0.45), (0.35, 0.0), (0.8, 0.6), (0.55, 0.6)],
    "flame": [(0.5, 1.0), (0.8, 0.5), (0.7, 0.1), (0.3, 0.1), (0.2, 0.5), (0.4, 0.6)],
    "arrow": [(0.1, 0.45), (0.6, 0.45), (0.6, 0.25), (0.95, 0.5), (0.6, 0.75), (0.6, 0.55), (0.1, 0.55)],
    "burst": star_points(8, 0.5),
    "cross": [(0.4, 0.0), (0.6, 0.0), (0.6, 0.4), (1.0, 0.4), (1.0, 0.6), (0.6, 0.6), (0.6, 1.0),
              (0.4, 1.0), (0.4, 0.6), (0.0, 0.6), (0.0, 0.4), (0.4, 0.4)],
    "Helmet": [(0.15, 0.2), (0.85, 0.2), (0.85, 0.55), (0.7, 0.85), (0.3, 0.85), (0.15, 0.55)],
    "Armor": [(0.2, 0.1), (0.8, 0.1), (0.8, 0.7), (0.95, 0.8), (0.7, 0.95), (0.3, 0.95), (0.05, 0.8), (0.2, 0.7)],
    "Boot": [(0.3, 0.95), (0.6, 0.95), (0.6, 0.35), (0.95, 0.25), (0.95, 0.05), (0.3, 0.05)],
    "Glove": [(0.25, 0.05), (0.75, 0.05), (0.8, 0.7), (0.65, 0.95), (0.5, 0.8), (0.35, 0.95), (0.2, 0.7)],
    "Ring": regular(16),
    "Amulet": [(0.5, 0.0), (0.85, 0.45), (0.5, 0.75), (0.15, 0.45)],
}
SKILL_SYMBOLS = ["sword", "shield", "bolt", "flame", "arrow", "burst", "cross"]


def framed(colour, symbol, symbol_fill=WHITE, rim=None):
    """A rounded tile in a colour with a symbol on it."""
    return icon([
        rounded((0.02, 0.02, 0.98, 0.98), darker(colour, 0.45), 22, outline=rim or colour, outlineWidth=7),
        poly(SYMBOLS[symbol], (0.2, 0.2, 0.8, 0.8), symbol_fill, outline=darker(symbol_fill, 0.5), outlineWidth=3),
    ])


def coin(fill, rim):
    return icon([circle((0.04, 0.04, 0.96, 0.96), rim), circle((0.16, 0.16, 0.84, 0.84), fill),
                 poly(star_points(5), (0.32, 0.32, 0.68, 0.68), rim)])


def gem(fill):
    return icon([poly([(0.5, 0.0), (1.0, 0.6), (0.8, 0.9), (0.2, 0.9), (0.0, 0.6)], (0.08, 0.05, 0.92, 0.95), fill,
                      outline=darker(fill, 0.55), outlineWidth=5),
                 poly([(0.0, 0.0), (1.0, 0.0), (0.5, 1.0)], (0.3, 0.62, 0.7, 0.82), "#FFFFFF99")])


def energy():
    return icon([circle((0.04, 0.04, 0.96, 0.96), "#1E6FD9", outline="#9CC8FF", outlineWidth=6),
                 poly(SYMBOLS["bolt"], (0.25, 0.15, 0.75, 0.85), "#FFE15A", outline="#8A6A00", outlineWidth=3)])


def potion(fill):
    return icon([rounded((0.4, 0.72, 0.6, 0.9), "#C8A070", 4),
                 rounded((0.36, 0.6, 0.64, 0.76), "#DDE6F5", 4, outline="#8090A8", outlineWidth=3),
                 circle((0.14, 0.04, 0.86, 0.72), fill, outline=darker(fill, 0.5), outlineWidth=6),
                 circle((0.28, 0.36, 0.44, 0.56), "#FFFFFFA0")])


def stone(colour, rarity):
    shapes = [regular(12), regular(4, math.pi / 4), regular(6), star_points(6, 0.6)]
    parts = [poly(shapes[rarity], (0.1, 0.14, 0.9, 0.94), colour, outline=darker(colour, 0.5), outlineWidth=6),
             circle((0.34, 0.52, 0.5, 0.68), "#FFFFFFB0")]
    for i in range(rarity + 1):  # one pip per rarity step, in the rarity colour
        x = 0.5 + (i - rarity / 2) * 0.16
        parts.append(circle((x - 0.06, 0.0, x + 0.06, 0.12), RARITY[rarity], outline=DARK, outlineWidth=2))
    return icon(parts)


def star(fill, rim):
    return icon([poly(star_points(5), (0.03, 0.03, 0.97, 0.97), fill, outline=rim, outlineWidth=6)])


def chest(body, band):
    return icon([rounded((0.06, 0.08, 0.94, 0.62), body, 10, outline=darker(body, 0.5), outlineWidth=5),
                 rounded((0.06, 0.56, 0.94, 0.86), darker(body, 0.8), 18, outline=darker(body, 0.5), outlineWidth=5),
                 layer("rect", [0.06, 0.5, 0.94, 0.6], band),
                 rounded((0.42, 0.36, 0.58, 0.6), band, 4, outline=DARK, outlineWidth=3)])


def sized(layers, width, height):
    """A sprite of its own proportions (drawn stretched over a skeleton's bone)."""
    return {"kind": "rect", "fill": "#00000000", "size": [width, height], "layers": layers}


# The chest skeletons' parts (scripts/gen_chest_skeletons.py), in greys and white: each bone
# tints its part the chest's own colour, so one set of parts serves every chest.
def chest_parts():
    rim = {"outline": "#2A2A2A", "outlineWidth": 6}
    rivet = "#FFFFFF"
    corners = []
    for x0, x1 in ((0.0, 0.1), (0.9, 1.0)):
        for y0, y1 in ((0.0, 0.2), (0.8, 1.0)):
            corners.append(rounded((x0, y0, x1, y1), "#8A8A8A", 6, outline="#2A2A2A", outlineWidth=3))
            corners.append(circle((x0 + 0.03, y0 + 0.06, x0 + 0.07, y0 + 0.14), rivet))
    planks = [layer("rect", [0.03, y, 0.97, y + 0.035], "#A8A8A8") for y in (0.33, 0.64)]
    dome = [(0.0, 0.0), (1.0, 0.0)] + [(0.5 + 0.5 * math.cos(a), 0.45 + 0.55 * math.sin(a))
                                       for a in (i * math.pi / 12 for i in range(13))]
    rays = [poly([(0.5, 0.5), (0.5 + 0.5 * math.cos(a - 0.12), 0.5 + 0.5 * math.sin(a - 0.12)),
                  (0.5 + 0.5 * math.cos(a + 0.12), 0.5 + 0.5 * math.sin(a + 0.12))], fill="#FFFFFF66", softness=3)
            for a in (i * math.pi / 4 for i in range(8))]
    return {
        "Sprites/Chest/Parts/Box": sized([rounded((0, 0, 1, 1), "#DADADA", 14, **rim)] + planks + corners, 300, 140),
        "Sprites/Chest/Parts/Lid": sized([poly(dome, fill="#E8E8E8", **rim),
                                          poly([(0.08, 0.3), (0.92, 0.3), (0.8, 0.72), (0.2, 0.72)], fill="#FFFFFF40")],
                                         300, 72),
        "Sprites/Chest/Parts/Strap": sized([rounded((0, 0, 1, 1), "#D0D0D0", 3, outline="#2A2A2A", outlineWidth=3)]
                                           + [circle((x - 0.02, 0.3, x + 0.02, 0.7), rivet) for x in (0.08, 0.5, 0.92)],
                                           200, 24),
        "Sprites/Chest/Parts/Lock": sized([rounded((0.05, 0.0, 0.95, 0.8), "#F4F4F4", 10, outline="#3A3000",
                                                   outlineWidth=4),
                                           circle((0.36, 0.38, 0.64, 0.62), "#1B1F2B"),
                                           poly([(0.44, 0.14), (0.56, 0.14), (0.53, 0.44), (0.47, 0.44)], fill="#1B1F2B"),
                                           circle((0.2, 0.8, 0.8, 1.0), "#00000000", outline="#F4F4F4", outlineWidth=6)],
                                          64, 80),
        "Sprites/Chest/Parts/Glow": sized([circle((0.08, 0.1, 0.92, 0.9), "#FFFFFFDD", softness=28)], 160, 96),
        "Sprites/Chest/Parts/Rays": sized(rays, 256, 256),
        "Sprites/Chest/Parts/Shadow": sized([circle((0.04, 0.15, 0.96, 0.85), "#00000088", softness=10)], 200, 40),
    }


def key():
    gold = "#F2C230"
    return icon([circle((0.06, 0.5, 0.46, 0.9), gold, outline="#8A6A00", outlineWidth=5),
                 circle((0.18, 0.62, 0.34, 0.78), "#00000000", outline="#8A6A00", outlineWidth=4),
                 rounded((0.4, 0.62, 0.94, 0.78), gold, 4, outline="#8A6A00", outlineWidth=3),
                 layer("rect", [0.74, 0.44, 0.82, 0.64], gold), layer("rect", [0.86, 0.48, 0.94, 0.64], gold)])


def lock():
    return icon([circle((0.26, 0.42, 0.74, 0.92), "#00000000", outline="#C9D1E0", outlineWidth=10),
                 rounded((0.14, 0.06, 0.86, 0.6), "#C9D1E0", 12, outline="#59627A", outlineWidth=5),
                 circle((0.43, 0.26, 0.57, 0.42), DARK)])


def portrait(colour, eyes=DARK, horns=False):
    parts = [circle((0.02, 0.02, 0.98, 0.98), darker(colour, 0.4), outline=colour, outlineWidth=7),
             poly([(0.0, 0.0), (1.0, 0.0), (0.8, 0.6), (0.2, 0.6)], (0.18, 0.08, 0.82, 0.42), colour),
             circle((0.3, 0.36, 0.7, 0.78), colour, outline=darker(colour, 0.6), outlineWidth=4),
             circle((0.38, 0.54, 0.46, 0.62), eyes), circle((0.54, 0.54, 0.62, 0.62), eyes)]
    if horns:
        parts += [poly([(0, 0), (1, 0), (0.2, 1)], (0.22, 0.7, 0.38, 0.92), darker(colour, 0.5)),
                  poly([(0, 0), (1, 0), (0.8, 1)], (0.62, 0.7, 0.78, 0.92), darker(colour, 0.5))]
    return icon(parts)


def enemy_colour(name):
    for part, colour in (("Bat", "#7B4FB8"), ("Spider", "#3F7A4A"), ("Skeleton", "#D9D3C0"),
                         ("Worm", "#A0673A"), ("Anubis", "#C9A227")):
        if part in name:
            return colour
    return "#B04040"


def plate(fill, rim, radius, size, border):
    """A nine-sliced rounded plate: buttons, frames, panels."""
    return {"kind": "rounded", "fill": fill, "outline": rim, "outlineWidth": 4, "radius": radius,
            "size": [size, size], "border": [border] * 4}


def button(fill, rim):
    entry = plate(fill, rim, 22, 72, 30)
    # The lower lip, a darker rounded band under the face, reads as depth.
    entry["layers"] = [rounded((0.0, 0.0, 1.0, 0.6), darker(fill, 0.6), 22, outline=darker(fill, 0.4), outlineWidth=4),
                       rounded((0.0, 0.12, 1.0, 1.0), fill, 22, outline=rim, outlineWidth=4)]
    return entry


def background(sky, ground):
    return {"kind": "rect", "fill": sky, "size": [512, 256],
            "layers": [layer("rect", [0, 0, 1, 0.3], ground),
                       poly([(0, 0), (0.25, 1), (0.5, 0.2), (0.75, 0.8), (1, 0)], (0, 0.28, 1, 0.6),
                            darker(ground, 0.7)),
                       circle((0.78, 0.7, 0.9, 0.94), "#FFF3C0C0")]}


def chrome(theme):
    panel = theme.get("panel", {})
    buttons = theme.get("buttons", {})
    radius = theme.get("cornerRadius", 28)
    border_width = theme.get("borderWidth", 4)
    out = {}
    face = plate(panel.get("fill", "#232838"), panel.get("border", "#6A78A8"), radius, 96, 40)
    face["outlineWidth"] = border_width
    out[panel.get("sprite", "UI/Panel")] = face
    # A white plate that images tint: its colour comes from the image, its shape from here.
    out[panel.get("plain", "UI/Plain")] = plate(WHITE, WHITE, 18, 64, 20)
    out[panel.get("shadow", "UI/PanelShadow")] = {
        "kind": "rounded", "fill": "#00000090", "radius": radius + 24, "softness": 40, "size": [160, 160],
        "border": [70] * 4}
    for style in buttons.values():
        if isinstance(style, dict) and "sprite" in style:
            out[style["sprite"]] = button(style.get("fill", "#455070"), style.get("border", "#FFFFFF"))
    red = buttons.get("secondary", {}).get("fill", "#B3261E")
    bar = [(0.0, 0.12), (0.12, 0.0), (1.0, 0.88), (0.88, 1.0)]
    out[buttons.get("close", "UI/CloseButton")] = {
        "kind": "circle", "fill": red, "outline": WHITE, "outlineWidth": 6, "size": [96, 96],
        "layers": [poly(bar, (0.3, 0.3, 0.7, 0.7), WHITE), poly([(1 - x, y) for x, y in bar], (0.3, 0.3, 0.7, 0.7), WHITE)]}
    toggle = theme.get("toggle", {})
    out[toggle.get("box", "UI/ToggleBox")] = plate(DARK, "#8A96C0", 14, 64, 20)
    out[toggle.get("tick", "UI/Tick")] = icon(
        [poly([(0.0, 0.5), (0.15, 0.65), (0.4, 0.35), (0.85, 0.95), (1.0, 0.8), (0.4, 0.05)], (0.12, 0.14, 0.88, 0.86),
              "#7CE38B", outline="#1E5A28", outlineWidth=3)], size=64)
    out["UI/BadgeDot"] = icon([circle((0.05, 0.05, 0.95, 0.95), "#E5484D", outline=WHITE, outlineWidth=4)], size=32)
    return out


def data_names():
    names = set()
    for path in DATA.rglob("*.json"):
        names.update(re.findall(r'"(Sprites/[^"]+)"', path.read_text()))
    return names


def chest_names():
    doc = json.loads((DATA / "GameDB" / "chestConfigManager.json").read_text())
    return [c["Name"].replace(" ", "") for c in doc["listChest"]]


def kit():
    k = {}
    k["Sprites/Currency/Gold"] = k["Sprites/Reward/Gold"] = k["icon_gold"] = coin("#F5C518", "#A87800")
    k["Sprites/Currency/Gem"] = k["Sprites/Reward/Gem"] = k["icon_gem"] = gem("#39D0E8")
    k["Sprites/Currency/Energy"] = k["Sprites/Reward/Fuel"] = k["icon_energy"] = energy()
    k["Sprites/Reward/HealthUp"] = potion("#E5484D")
    k["Sprites/Reward/ArmorUp"] = potion("#3E8EF7")
    k["Sprites/Reward/DamageUp"] = potion("#F08C2E")
    k["Sprites/Reward/Key"] = k["Sprites/UI/Key"] = key()
    k["Sprites/UI/SkillLock"] = k["Sprites/UI/Lock"] = lock()
    # What a rewarded video offer costs: a screen with its play mark.
    k["Sprites/UI/Video"] = icon([rounded((0.04, 0.16, 0.96, 0.84), "#E5484D", 14, outline=WHITE, outlineWidth=6),
                                  poly([(0.38, 0.3), (0.72, 0.5), (0.38, 0.7)], fill=WHITE)])
    # The tutorial's pointing hand: an arrow whose tip is the sprite's bottom-left corner.
    hand = [(0, 0), (0.6, 0.12), (0.4, 0.3), (0.95, 0.85), (0.85, 0.95), (0.3, 0.4), (0.12, 0.6)]
    k["Sprites/UI/TutHand"] = icon([poly(hand, fill=DARK), poly(hand, box=(0.07, 0.07, 0.93, 0.93), fill="#FFF4C2")])
    # The fly-in effect's sparkle, white so each reward tints it its own colour.
    k["Sprites/Fx/Sparkle"] = icon([poly(star_points(4, 0.28)), circle((0.38, 0.38, 0.62, 0.62), WHITE)], size=64)
    k["Sprites/UI/BadgeDot"] = icon([circle((0.05, 0.05, 0.95, 0.95), "#E5484D", outline=WHITE, outlineWidth=4)],
                                    size=32)
    for tier, roman in enumerate(["I", "Ii", "Iii", "Iv"]):
        k[f"Sprites/Reward/Tier{roman}Stone"] = stone("#9AA6BD", tier)
    for colour, fill in STONE.items():
        for rarity in range(4):
            k[f"Sprites/Stone/{colour}_{rarity + 1}"] = stone(fill, rarity)
    k["Sprites/UI/StarOn"] = star("#FFD34D", "#A87800")
    k["Sprites/UI/StarOff"] = star("#3A4058", "#6A7290")
    for rarity, name in enumerate(RARITY_NAMES):
        k[f"Sprites/UI/Star_{name}"] = star(RARITY[rarity], darker(RARITY[rarity], 0.5))
        k[f"Sprites/UI/Frame_{name}"] = plate(darker(RARITY[rarity], 0.35), RARITY[rarity], 18, 72, 26)
    k["Sprites/UI/FrameEmpty"] = plate("#2A3044", "#59627A", 18, 72, 26)
    bodies = ["#8B5A2B", "#6E7C8C", "#3E8EF7", "#9B5DE5", "#C9A227", "#3DBE5A"]
    for name, body in zip(chest_names(), bodies):
        k[f"Sprites/Chest/{name}"] = chest(body, "#F2C230")
    k.update(chest_parts())
    for hero, colour in HERO.items():
        k[f"Sprites/Hero/{hero}/Avatar"] = portrait(colour)
        k[f"Sprites/Hero/{hero}/Weapon"] = framed(colour, "sword")
        k[f"Sprites/Hero/{hero}/FrameWin"] = plate(darker(colour, 0.35), colour, 24, 96, 36)
        for index, symbol in enumerate(SKILL_SYMBOLS):
            k[f"Sprites/Skill/{hero}/Skill{index + 1}"] = framed(colour, symbol)
    skins = {"Paladin": "#E0A030", "GoldenPaladin": "#F5C518", "ShadowPaladin": "#5B4B8A", "Guardian": "#4C7BD9",
             "IronGuardian": "#8C97A6", "RoyalGuardian": "#7A3FD0", "Daveva": "#3FAE6A", "ForestRanger": "#2E7D32",
             "PhoenixArcher": "#E5484D"}
    for skin, colour in skins.items():
        k[f"Sprites/Skin/{skin}"] = portrait(colour)
    for slot in SLOTS:
        for rarity in range(4):
            k[f"Sprites/Equipment/{slot}_{rarity + 1}"] = framed(RARITY[rarity], slot)
        k[f"Sprites/Equipment/Empty_{slot}"] = framed("#59627A", slot, symbol_fill="#59627A")
    for name, parts in battle_controls().items():
        k[f"Sprites/UI/Battle/{name}"] = icon(parts)
    k["Sprites/UI/Button/Green1"] = k["Sprites/UI/Button/Green2"] = button("#2E7D32", "#A5E6A8")
    k["Sprites/UI/Button/Gray1"] = k["Sprites/UI/Button/Gray2"] = button("#455070", "#AEB8D8")
    k["Sprites/UI/Button/Yellow"] = button("#B07A00", "#FFE08A")
    for index in range(1, 5):
        k[f"Sprites/Shop/FuelFrame_{index}"] = plate("#1E3A6E", "#9CC8FF", 20, 96, 32)
    zones = {"Jungle": ("#7FC8A9", "#2F6B3A"), "Graveyard": ("#4B4F6B", "#2D2A36"),
             "Desert": ("#F2C98A", "#C08A3E"), "Castle": ("#8FA7D9", "#5A5F73")}
    for zone, (sky, ground) in zones.items():
        k[f"Sprites/SelectLevel/Bg_{zone}"] = background(sky, ground)
    return k


def battle_controls():
    """The on-screen controls' symbols: white with a dark rim, so they read on the dark faces and
    on any ground seen past a face's edge."""
    rim = {"outline": DARK, "outlineWidth": 6}
    arrow = [(0.05, 0.34), (0.48, 0.34), (0.48, 0.08), (0.95, 0.5), (0.48, 0.92), (0.48, 0.66), (0.05, 0.66)]
    left = [(1 - x, y) for x, y in arrow]
    up = [(1 - y, x) for x, y in arrow]
    chevron = [(0.0, 0.0), (0.45, 0.0), (0.95, 0.5), (0.45, 1.0), (0.0, 1.0), (0.5, 0.5)]
    return {
        "Left": [poly(left, (0.08, 0.08, 0.92, 0.92), WHITE, **rim)],
        "Right": [poly(arrow, (0.08, 0.08, 0.92, 0.92), WHITE, **rim)],
        "Jump": [poly(up, (0.12, 0.14, 0.88, 0.98), WHITE, **rim),
                 rounded((0.16, 0.0, 0.84, 0.14), "#FFFFFF", 4, **rim)],
        "Attack": [poly(SYMBOLS["sword"], (0.1, 0.06, 0.9, 0.94), WHITE, **rim)],
        "Skill": [poly(SYMBOLS["burst"], (0.08, 0.08, 0.92, 0.92), "#FFD652", **rim)],
        "Dash": [poly(chevron, (0.06, 0.2, 0.5, 0.8), WHITE, **rim), poly(chevron, (0.46, 0.2, 0.9, 0.8), WHITE, **rim)],
    }


def enemy_avatars(names):
    out = {}
    for name in names:
        if name.startswith("Sprites/Enemy/Avatar/"):
            boss = "Boss" in name or "Giant" in name
            out[name] = portrait(enemy_colour(name), eyes="#FF3B30", horns=boss)
    return out


def main():
    theme = json.loads(THEME.read_text())
    names = data_names()
    shapes = chrome(theme)
    shapes.update(kit())
    shapes.update(enemy_avatars(names))
    missing = sorted(n for n in names if n not in shapes)
    if missing:
        print("no shape for: " + ", ".join(missing), file=sys.stderr)
        return 1
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(json.dumps(dict(sorted(shapes.items())), indent=1) + "\n")
    print(f"wrote {len(shapes)} shapes to {OUT.relative_to(ROOT)} ({len(names)} data sprite names)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
