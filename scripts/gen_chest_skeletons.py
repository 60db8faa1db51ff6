#!/usr/bin/env python3
"""Writes the chests' skeletons, assets/Skeletons/chest_<kind>.json, one per chest of the game
data (the "aniDataAsset" names of chestConfigManager.json): a box, its lid, a band and a lock
in the chest's colours, with a light that shines out as it opens.

Animations: "idle" (the lock glints, looping), "pre-open" (the chest shakes) and "open" (the
lid swings up and the light comes out; its event "on" fires as the lid clears the box). The
box stands on the origin, about a unit and a half wide.

Run from the repository root: scripts/gen_chest_skeletons.py
"""

import json
import os

OUT = os.path.join("assets", "Skeletons")

# kind: box, lid, band and lock colours
CHESTS = {
    "free": ("#8B5A2B", "#A0673A", "#5C3A1C", "#E8C547"),
    "commond": ("#6E7C8C", "#86929F", "#3C4450", "#E8C547"),
    "super": ("#2F5FB8", "#3D7BE0", "#1B3570", "#F5D35C"),
    "magical": ("#7B3FC4", "#9B5DE5", "#43206E", "#F5D35C"),
    "super_magical": ("#B3261E", "#D94A3D", "#5E1410", "#FFE08A"),
    "daily": ("#2E7D32", "#3D9E4D", "#174A1A", "#F5D35C"),
}


def chest(box, lid, band, lock):
    bones = [
        {"name": "root"},
        {"name": "box", "parent": "root", "x": -0.75, "y": 0.35, "length": 1.5, "width": 0.7, "color": box},
        {"name": "band", "parent": "box", "x": 0.0, "y": 0.12, "length": 1.5, "width": 0.14, "color": band},
        {"name": "lid", "parent": "root", "x": -0.75, "y": 0.86, "length": 1.5, "width": 0.32, "color": lid},
        {"name": "lock", "parent": "box", "x": 0.66, "y": 0.2, "length": 0.18, "width": 0.24, "color": lock},
        {"name": "light", "parent": "root", "x": -0.5, "y": 1.1, "length": 1.0, "width": 0.7, "color": "#FFF2A8"},
    ]
    dark = [{"time": 0, "color": "#FFFFFF00"}]
    animations = {
        "idle": {"duration": 1.2, "bones": {
            "lock": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1.15, "y": 1.15},
                               {"time": 1.2, "x": 1, "y": 1}]},
            "lid": {"rotate": [{"time": 0, "value": 0}]},
            "light": {"color": dark}}},
        "pre-open": {"duration": 0.5, "bones": {
            "root": {"rotate": [{"time": t / 10, "value": v} for t, v in enumerate([0, 4, -4, 4, -4, 0])]},
            "light": {"color": dark}}},
        "open": {"duration": 0.8, "bones": {
            "root": {"rotate": [{"time": 0, "value": 0}, {"time": 0.1, "value": 4}, {"time": 0.2, "value": -4},
                                {"time": 0.3, "value": 0}]},
            "lid": {"rotate": [{"time": 0.3, "value": 0}, {"time": 0.6, "value": 70}]},
            "lock": {"color": [{"time": 0.3, "color": "#FFFFFFFF"}, {"time": 0.4, "color": "#FFFFFF00", "curve": "stepped"}]},
            "light": {"color": [{"time": 0.3, "color": "#FFFFFF00"}, {"time": 0.6, "color": "#FFFFFFFF"}]}},
            "events": [{"name": "on", "time": 0.5}]},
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
