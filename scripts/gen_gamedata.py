#!/usr/bin/env python3
"""Writes the game's static data: assets/Data/GameDB/*.json (one file per table) and
assets/Data/Levels/Level_NN.json (one file per level).

The design lives here; the JSON files are its output and are committed. Edit this script and
run it again (python3 scripts/gen_gamedata.py) rather than editing the files by hand. The
script checks the balance of every level before it writes anything and prints a summary.

Data choices kept throughout:
- Reward icons (dataResource.lsRewardIcon, listFxIconReward) hold one entry per REWARD value,
  indexed by that value (GOLD 0 ... FUEL 10).
- Login days are numbered from 1: the record at cycle position i has Day i + 1.
- Star rewards count zones from 1 (the saved claim flags count them from 0).
- Levels are numbered 1 to 40; after the last win the highest level reached is 41, which the
  level table answers with its first level (callers ask LevelConfigManager::PlayableLevel).
- Ids: stones and equipment are rarity-major (COMMON first), slot or colour order within a
  rarity; skills are numbered over all heroes (hero 1: 1-7, hero 2: 8-14, hero 3: 15-21).
"""

import json
import math
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DB_DIR = ROOT / "assets" / "Data" / "GameDB"
LEVEL_DIR = ROOT / "assets" / "Data" / "Levels"

RARITIES = ["COMMON", "RARE", "SUPER_RARE", "EPIC"]
ROMAN = ["I", "II", "III", "IV"]
COLOURS = ["RED", "BLUE", "YELLOW", "GREEN", "WHITE", "PURPLE"]
SLOTS = ["HELMET", "ARMOR", "BOOT", "GLOVE", "RING", "AMULET"]
DIFFICULTIES = ["NORMAL", "HARD", "HELL", "EPIC"]
REWARDS = ["GOLD", "GEM", "HEALTH_UP", "ARMOR_UP", "DAMAGE_UP", "TIER_I_STONE", "TIER_II_STONE",
           "TIER_III_STONE", "TIER_IV_STONE", "KEY", "FUEL"]
ZONE_NAMES = ["Jungle", "Graveyard", "Desert", "Castle"]

# GameConst::BonusLevelDifficult, by difficulty.
COIN_REWARD = [1000, 1150, 1300, 1500]
COIN_STEP = [50, 60, 70, 80]
BONUS_LEVEL = [0, 3, 6, 10]
BONUS_SPEED_ATTACK = [1.0, 1.3, 1.6, 2.0]
BONUS_SPEED_MOVE = [1.0, 1.1, 1.2, 1.3]
# GameConst::PlayerConst and hero factors used by the balance check.
BASE_SPEED = 5.0
GROUND_Y = -1.22


def camel(text):
    return "".join(part.capitalize() for part in text.lower().split("_"))


# ---------------------------------------------------------------- heroes, skills, skins

HEROES = [
    # id, name, class, HP, Damage, Defense, Critical, AttackTime, MoveSpeed, HPUp, DamUp, DefUp,
    # UpgradeStart, UpgradeStep, default skin
    (1, "Paladin", "SWORDMAN", 500, 50, 10, 0.05, 0.5, 1.0, 40, 4.0, 1.2, 200, 60, 1),
    (2, "Guardian", "KNIGHT", 620, 44, 14, 0.04, 0.6, 0.9, 50, 3.5, 1.6, 220, 65, 4),
    (3, "Daveva", "ARCHER", 420, 46, 7, 0.08, 0.45, 1.1, 33, 4.2, 0.9, 240, 70, 7),
]

# Per skill number (indexSkill 1..7): hero level to unlock, gem price, cooldown, upgrade start.
SKILL_SLOTS = [
    (1, 0, 5, 300), (1, 0, 7, 300), (5, 0, 10, 500), (10, 0, 12, 800),
    (15, 60, 15, 1200), (20, 0, 18, 1500), (30, 150, 25, 2500),
]

# An instant skill ends when its animation completes, or after its duration if that comes first:
# a duration of 0 would end it at its first step, before its animation reaches the frame where it
# strikes. Skills listed with no duration of their own get this one (seconds, longer than any
# skill animation).
INSTANT_SKILL_TIME = 2.0

# name, description, power factor (times the hero's level-1 damage), type, move type,
# can turn, duration, tick time, per-tick factor, force
SKILLS = {
    1: [
        ("Holy Slash", "A sweeping holy blade that strikes every enemy in front.", 2.4, "INSTANT", "NONE", False, 0, 0, 0, 1.0),
        ("Shield Bash", "Slams the shield forward and throws the enemies back.", 2.0, "INSTANT", "NONE", False, 0, 0, 0, 1.6),
        ("Whirlwind", "Spins with the sword raised, striking again and again; the Paladin can walk while spinning.",
         1.2, "LASTING", "MOVE", True, 2.5, 0.4, 0.8, 1.0),
        ("Judgement", "Calls a pillar of light down on the enemies ahead.", 4.0, "INSTANT", "NONE", False, 0, 0, 0, 1.2),
        ("Radiant Charge", "Rushes forward in a burst of light, striking everything on the way.", 5.0, "INSTANT", "AUTO", False, 0, 0, 0, 1.5),
        ("Blade Dance", "A flurry of cuts that keeps striking while it lasts.", 1.5, "LASTING", "NONE", False, 3.0, 0.3, 0.9, 0.8),
        ("Final Verdict", "A giant holy sword falls on the battlefield.", 9.0, "INSTANT", "NONE", False, 0, 0, 0, 2.0),
    ],
    2: [
        ("Hammer Strike", "A crushing overhead blow.", 2.6, "INSTANT", "NONE", False, 0, 0, 0, 1.2),
        ("Ground Slam", "Strikes the ground and shakes every enemy nearby.", 2.2, "INSTANT", "NONE", False, 0, 0, 0, 1.4),
        ("Spinning Hammer", "Swings the hammer round and round while walking slowly on.",
         1.2, "LASTING", "MOVE", False, 2.5, 0.5, 0.9, 1.0),
        ("Thunder Blow", "A hammer blow that calls down thunder.", 4.2, "INSTANT", "NONE", False, 0, 0, 0, 1.2),
        ("Shield Charge", "Charges behind the shield and knocks the enemies flat.", 4.6, "INSTANT", "AUTO", False, 0, 0, 0, 1.8),
        ("Earthquake", "The ground keeps shaking under the enemies while it lasts.", 1.4, "LASTING", "NONE", False, 3.0, 0.4, 1.0, 0.6),
        ("Titan's Fall", "Leaps high and crashes down with all the Guardian's weight.", 9.5, "INSTANT", "NONE", False, 0, 0, 0, 2.0),
    ],
    # The shooter's skills fire the shots of its list by skill number; skill 17 pushes the
    # archer back, skill 20 places the crossbow turret, which shoots for its duration, skill 21
    # calls the hawk.
    3: [
        ("Arrow Fan", "Five arrows fanned out ahead.", 1.1, "INSTANT", "NONE", False, 0, 0, 0, 1.0),
        ("Arrow Rain", "A fan of arrows falls from the sky.", 1.3, "INSTANT", "NONE", False, 0, 0, 0, 1.0),
        ("Piercing Shot", "A heavy arrow that pushes the archer back as it leaves.", 3.0, "INSTANT", "NONE", False, 0, 0, 0, 1.5),
        ("Power Shot", "A frost-charged arrow that freezes every enemy in its line.", 4.5, "INSTANT", "NONE", False, 0, 0, 0, 1.5),
        ("Arrow Spiral", "Arrows whirl out in a spiral all around.", 0.9, "INSTANT", "NONE", False, 0, 0, 0, 0.8),
        ("Hunting Crossbow", "Sets up a crossbow turret that shoots the nearest enemy.", 1.2, "INSTANT", "NONE", False, 5.0, 0, 0, 1.0),
        ("Hawk Call", "A volley of arrows that calls the hunting hawk down on the enemies.", 6.0, "INSTANT", "NONE", False, 0, 0, 0, 1.0),
    ],
}

# id, hero, name, condition, gems, videos, equipment, bonuses
SKINS = [
    (1, 1, "Paladin", "UNLOCKED_AT_START", 0, 0, [], {}),
    (2, 1, "Golden Paladin", "GEM", 300, 0, [], {"RewardGold": 0.1, "RewardDamage": 0.1}),
    (3, 1, "Shadow Paladin", "ADS", 0, 5, [], {"RewardHp": 0.1, "RewardCritical": 0.2}),
    (4, 2, "Guardian", "UNLOCKED_AT_START", 0, 0, [], {}),
    (5, 2, "Iron Guardian", "EQUIP_COLLECTION", 0, 0, [7, 8, 9, 10, 11, 12], {"RewardDefense": 0.15, "RewardHp": 0.1}),
    (6, 2, "Royal Guardian", "GEM", 400, 0, [], {"RewardEnegry": 0.1, "RewardGold": 0.1}),
    (7, 3, "Daveva", "UNLOCKED_AT_START", 0, 0, [], {}),
    (8, 3, "Forest Ranger", "ADS", 0, 6, [], {"RewardSpeed": 0.1, "RewardTimeSkill": 0.1}),
    (9, 3, "Phoenix Archer", "GEM", 500, 0, [], {"RewardDamage": 0.15, "RewardCritical": 0.25}),
]


def hero_tables():
    characters, skills, skins = [], [], []
    for (hid, name, cls, hp, dmg, df, crit, at, ms, hpup, damup, defup, ustart, ustep, skin) in HEROES:
        key = name
        characters.append({
            "ID": hid, "Name": name, "Description": False, "Class": cls,
            "HP": hp, "Damage": dmg, "Defense": df, "Critical": crit, "AttackTime": at, "MoveSpeed": ms,
            "LevelUnlock": 1, "HPUp": hpup, "DamUp": damup, "DefUp": defup,
            "UpgradeStart": ustart, "UpgradeStep": ustep, "IdSkinDefault": skin,
            "aniWin": f"hero_{key.lower()}_win", "frameWin": f"Sprites/Hero/{key}/FrameWin",
            "avatar": f"Sprites/Hero/{key}/Avatar", "weaponIcon": f"Sprites/Hero/{key}/Weapon",
        })
        for index, (sname, desc, factor, stype, move, turn, duration, tick, tick_factor, force) in enumerate(SKILLS[hid], 1):
            unlock, price, cooldown, upgrade = SKILL_SLOTS[index - 1]
            power = round(dmg * factor)
            per_tick = round(dmg * tick_factor)
            skills.append({
                "ID": (hid - 1) * 7 + index, "Name": sname, "CharacterID": hid, "Description": desc,
                "LevelUnlock": unlock, "Price": price, "Cooldown": cooldown,
                "Power": power, "PowerPercent": 0, "PowerPerTick": per_tick, "Duration": duration or INSTANT_SKILL_TIME,
                "PriceUpgradeStart": upgrade, "UpgradeStep": round(upgrade * 0.4),
                "PowerUp": round(power * 0.12, 1), "PowerPercentUp": 0, "PowerPerTickUp": round(per_tick * 0.12, 1),
                "DurationUp": 0.05 if stype == "LASTING" else 0,
                "animName": f"skill{index}", "indexSkill": index, "TypeSkill": stype, "TickTime": tick,
                "MoveType": move, "CanChangeDirection": turn, "Force": force,
                "IconSkill": f"Sprites/Skill/{key}/Skill{index}",
            })
    for (sid, hid, name, cond, gems, ads, equip, bonus) in SKINS:
        asset = name.replace(" ", "").replace("'", "")
        record = {"ID": sid, "IdChacter": hid, "Name": name, "conditionBuy": cond,
                  "PriceGem": gems, "PriceAds": ads, "PriceEquip": equip}
        for field in ["RewardGold", "RewardEnegry", "RewardDamage", "RewardDefense", "RewardHp", "RewardSpeed",
                      "RewardCritical", "RewardTimeSkill"]:
            record[field] = bonus.get(field, 0)
        record.update({"heroPrefab": f"Prefabs/Hero/{asset}", "aniDataAsset": "hero_" + name.lower().replace(" ", "_").replace("'", ""),
                       "avatar": f"Sprites/Skin/{asset}"})
        skins.append(record)
    return characters, skills, skins


# ---------------------------------------------------------------- stones and equipment

def stone_id(colour, rarity):
    return RARITIES.index(rarity) * len(COLOURS) + COLOURS.index(colour) + 1


def stone_table():
    stones = []
    for r, rarity in enumerate(RARITIES):
        for colour in COLOURS:
            key = f"{camel(colour)}_{r + 1}"
            stones.append({"ID": stone_id(colour, rarity), "Name": f"{camel(colour)} Stone {ROMAN[r]}",
                           "Rarity": rarity, "Type": colour,
                           "icon": f"Sprites/Stone/{key}", "stoneIngame": f"Prefabs/Item/Stone_{key}"})
    return stones


RARITY_FACTOR = [1.0, 2.2, 4.0, 7.0]
EQUIP_NAMES = {
    "HELMET": ["Leather Cap", "Iron Helm", "Knight Helm", "Dragon Crown"],
    "ARMOR": ["Padded Vest", "Chain Mail", "Plate Armor", "Dragon Scale"],
    "BOOT": ["Cloth Boots", "Iron Greaves", "Swift Boots", "Dragon Treads"],
    "GLOVE": ["Leather Gloves", "Iron Gauntlets", "Knight Gauntlets", "Dragon Claws"],
    "RING": ["Copper Ring", "Silver Ring", "Ruby Ring", "Dragon Ring"],
    "AMULET": ["Bone Charm", "Silver Amulet", "Sun Amulet", "Dragon Heart"],
}
# Level-1 bonuses of a common piece and their growth per level: HP, Dam, Def, Crit.
EQUIP_STATS = {
    "HELMET": ((60, 0, 3, 0.0), (9, 0, 0.3, 0.0)),
    "ARMOR": ((100, 0, 5, 0.0), (14, 0, 0.5, 0.0)),
    "BOOT": ((40, 0, 2, 0.5), (6, 0, 0.2, 0.05)),
    "GLOVE": ((0, 8, 0, 1.0), (0, 1.2, 0, 0.1)),
    "RING": ((0, 12, 0, 0.0), (0, 1.8, 0, 0.0)),
    "AMULET": ((50, 5, 0, 1.5), (7, 0.7, 0, 0.15)),
}
EQUIP_COLOURS = {"HELMET": ("RED", "WHITE"), "ARMOR": ("BLUE", "WHITE"), "BOOT": ("GREEN", "YELLOW"),
                 "GLOVE": ("RED", "YELLOW"), "RING": ("PURPLE", "RED"), "AMULET": ("PURPLE", "BLUE")}
MATERIAL_QUANTITY = [4, 3, 3, 2]
UPGRADE_START = [150, 400, 900, 2000]
UPGRADE_STEP = [60, 150, 320, 700]
GOLD_PRICE = [600, 2500, 7000, 18000]
GEM_PRICE = [15, 45, 120, 300]
TIME_WAIT = [300, 1800, 7200, 21600]


def equipment_id(slot, rarity_index):
    return rarity_index * len(SLOTS) + SLOTS.index(slot) + 1


def equipment_table():
    pieces = []
    for r, rarity in enumerate(RARITIES):
        f = RARITY_FACTOR[r]
        for slot in SLOTS:
            (hp, dam, df, crit), (hpup, damup, defup, critup) = EQUIP_STATS[slot]
            a, b = EQUIP_COLOURS[slot]
            q = MATERIAL_QUANTITY[r]
            pieces.append({
                "ID": equipment_id(slot, r), "Name": EQUIP_NAMES[slot][r],
                "CodeName": f"{slot.lower()}_{rarity.lower()}", "Material": "", "PriceShop": GOLD_PRICE[r],
                "Group": SLOTS.index(slot), "IsActive": True, "Type": slot, "Rarity": rarity,
                "TimeWait": TIME_WAIT[r], "GoldPrice": GOLD_PRICE[r], "GemPrice": GEM_PRICE[r],
                "HPBonus": round(hp * f), "DamBonus": round(dam * f), "DefBonus": round(df * f),
                "CritBonus": round(crit * f, 2),
                "HPUp": round(hpup * f, 2), "DamUp": round(damup * f, 2), "DefUp": round(defup * f, 2),
                "CritUp": round(critup * f, 3),
                "UpgradeStart": UPGRADE_START[r], "UpgradeStep": UPGRADE_STEP[r], "ZoneUnlock": r,
                "materials": [f"{q}|{rarity}|{a}", f"{q}|{rarity}|{b}"],
                "icon": f"Sprites/Equipment/{camel(slot)}_{r + 1}",
            })
    return pieces


# ---------------------------------------------------------------- enemies

ENEMIES = [
    # id, key, folder, name, HP, HPUp, Dmg, DamUp, Def, DefUp, speed, attack time, knock-back, coins, appear, description
    (1, "TinySpider", "Spiders", "Tiny Spider", 110, 16, 22, 5.2, 0, 0.3, 2.4, 1.8, 0.8, 10, "SMALL_GROUND",
     "A quick little spider that bites."),
    (2, "BigSpider01", "Spiders", "Big Spider", 200, 28, 32, 6.6, 3, 0.6, 1.8, 2.2, 0.6, 15, "SMALL_GROUND",
     "A heavy spider with strong fangs."),
    (3, "BigSpider02", "Spiders", "Hanging Spider", 150, 21, 28, 6.0, 2, 0.5, 1.0, 2.6, 0.0, 15, "ON_AIR",
     "Hangs from its thread and spits venom from above."),
    (4, "GiantSpider", "Spiders", "Giant Spider", 800, 95, 48, 8.5, 8, 1.0, 2.0, 2.5, 0.3, 60, "BIG_GROUND",
     "Lunges with its fangs up close and spits from afar."),
    (5, "TinyBat", "Bats", "Tiny Bat", 90, 13, 20, 4.6, 0, 0.3, 3.0, 2.0, 1.0, 10, "ON_AIR",
     "Swoops down to bite and flies off."),
    (6, "BigBat", "Bats", "Big Bat", 200, 26, 30, 6.2, 2, 0.5, 1.6, 2.8, 0.6, 15, "ON_AIR",
     "Bobs through the air and shoots sound waves."),
    (7, "SwordSkeleton", "Skeletons", "Sword Skeleton", 180, 25, 32, 6.6, 4, 0.7, 2.0, 2.0, 0.8, 15, "SMALL_GROUND",
     "A skeleton warrior with a rusty sword."),
    (8, "SpearSkeleton", "Skeletons", "Spear Skeleton", 200, 27, 36, 7.2, 4, 0.7, 1.8, 2.4, 0.7, 15, "SMALL_GROUND",
     "Keeps its distance with a long spear."),
    (9, "WolfSkeleton", "Skeletons", "Wolf Skeleton", 150, 21, 28, 6.0, 2, 0.5, 3.4, 1.6, 0.9, 15, "SMALL_GROUND",
     "A fast bony wolf."),
    (10, "ArcherSkeleton", "Skeletons", "Archer Skeleton", 140, 19, 30, 6.4, 2, 0.4, 1.4, 3.0, 0.9, 20, "SMALL_GROUND",
     "Fires volleys of curved arrows."),
    (11, "BigHandSkeleton", "Skeletons", "Big Hand", 320, 44, 42, 8.0, 6, 0.8, 1.0, 2.6, 0.0, 25, "NONE",
     "A giant bony hand that slides out of the ground and slaps."),
    (12, "BigSkeleton", "Skeletons", "Big Skeleton", 900, 105, 55, 9.2, 12, 1.2, 1.6, 3.0, 0.3, 70, "BIG_GROUND",
     "Strikes hard or charges at four times its pace."),
    (13, "GiantWorm", "Worm", "Giant Worm", 850, 100, 54, 9.2, 10, 1.0, 1.0, 3.0, 0.0, 70, "NONE",
     "Bursts out of the sand under the hero and spits."),
    # The bosses are tuned on real fights (tests/player/BossBattleTest.cpp): about a minute each,
    # long enough for their whole skill set, against a hero that never dodges and still wins. The
    # bat grows slowly, as it spends much of a fight out of reach; all three hit softer than their
    # size suggests, since their skills land several blows each.
    (14, "BossBat", "Bosses", "Bat Lord", 3100, 50, 40, 5.0, 10, 1.1, 3.0, 2.5, 0.2, 300, "ON_AIR",
     "Lord of the jungle night."),
    (15, "BossSkeleton", "Bosses", "Skeleton King", 5500, 260, 34, 3.8, 14, 1.2, 2.2, 2.5, 0.2, 400, "BIG_GROUND",
     "Rules the graveyard with six deadly skills."),
    (16, "BossAnubis", "Bosses", "Anubis", 5000, 280, 40, 4.6, 16, 1.3, 2.0, 2.5, 0.15, 500, "BIG_GROUND",
     "The jackal god of the desert tombs."),
]
ENEMY = {e[1]: e for e in ENEMIES}
FLYING = {"TinyBat": (1.6, 2.6), "BigBat": (1.2, 2.2), "BossBat": (1.5, 1.5), "BigSpider02": (4.2, 4.2)}
BOSSES = {"BossBat", "BossSkeleton", "BossAnubis"}


def enemy_tables():
    enemies, markers = [], []
    for (eid, key, folder, name, hp, hpup, dmg, damup, df, defup, speed, attack, knock, coin, appear, desc) in ENEMIES:
        enemies.append({
            "ID": eid, "Name": name, "Description": desc, "HP": hp, "Damage": dmg, "Defense": df,
            "HPUp": hpup, "DamUp": damup, "DefUp": defup, "SpeedMove": speed, "AttackTime": attack,
            "ForceKnockback": knock, "coinReward": coin, "enemyPrefab": f"Prefabs/Enemy/{folder}/{key}",
            "avatar": f"Sprites/Enemy/Avatar/{key}", "typeAppear": appear,
        })
        markers.append({"id": eid, "level": 1, "delay": 0, "isSelected": False, "scale": 1,
                        "marker": f"Prefabs/Editor/EnemyMarker_{key}"})
    return enemies, markers


def enemy_stats(key, level):
    e = ENEMY[key]
    steps = min(max(level, 1), 100) - 1
    return int(e[4] + e[5] * steps), int(e[6] + e[7] * steps), int(e[8] + e[9] * steps)


# ---------------------------------------------------------------- levels

ZONE_POOLS = [
    # weak, mid, elite, boss waves of the zone's last level
    (["TinySpider", "TinyBat"], ["BigSpider01", "BigBat", "BigSpider02"], ["GiantSpider"], [["BossBat"]]),
    (["SwordSkeleton", "WolfSkeleton", "TinyBat"], ["SpearSkeleton", "ArcherSkeleton", "BigHandSkeleton"],
     ["BigSkeleton"], [["BossSkeleton"]]),
    (["TinySpider", "WolfSkeleton"], ["BigSpider01", "ArcherSkeleton", "BigBat"], ["GiantWorm", "GiantSpider"],
     [["BossAnubis"]]),
    (["SwordSkeleton", "SpearSkeleton", "TinyBat"], ["ArcherSkeleton", "BigHandSkeleton", "BigBat", "BigSpider02"],
     ["BigSkeleton", "GiantWorm", "GiantSpider"], [["BossBat"], ["BossSkeleton"], ["BossAnubis"]]),
]
WAVE_SPACING = 20.0
BORDER = 10.0

# Stone shares by zone (COMMON, RARE, SUPER_RARE, EPIC); each difficulty moves some common share up.
DROP_SHARES = [(0.85, 0.15, 0.0, 0.0), (0.7, 0.25, 0.05, 0.0), (0.55, 0.32, 0.11, 0.02), (0.4, 0.35, 0.2, 0.05)]


def shares(zone, difficulty, better):
    c, r, s, e = DROP_SHARES[min(zone + better, 3)]
    shift = difficulty
    c -= 0.1 * shift
    r += 0.06 * shift
    s += 0.03 * shift
    e += 0.01 * shift
    c = max(c, 0.1)
    return {"percentCommon": round(c, 3), "percentRare": round(r, 3), "percentSuperRare": round(s, 3),
            "percentEpic": round(e, 3)}


def drop_config(zone, n, difficulty, reward):
    if reward:
        low, high = 3 + zone + n // 3 + difficulty, 5 + zone + n // 2 + difficulty
        kinds = [1, 3]
    else:
        low, high = 2 + zone + n // 4 + difficulty, 4 + zone + n // 3 + difficulty
        kinds = [1, min(4, 2 + zone // 2 + (1 if difficulty >= 2 else 0))]
    config = {"rangeStone": [low, high], "rangeTypeStone": kinds}
    config.update(shares(zone, difficulty, 1 if reward else 0))
    return config


def place(key, rng, wave_index, slot, time):
    """Where and when one enemy of a wave appears."""
    if key in FLYING:
        low, high = FLYING[key]
        y = round(rng.uniform(low, high), 2)
    else:
        y = GROUND_Y
    # Enemies come from the right; later ones of later waves also from behind, once the hero
    # has walked in.
    if wave_index > 0 and time >= 4 and slot % 4 == 3 and key not in BOSSES:
        x = -9.0
    else:
        x = round(rng.uniform(3.0, 9.0), 1)
    return [x, y, 0]


def build_wave(wave_index, keys, level, rng, big_one):
    entries, time = [], 0.0
    for slot, key in enumerate(keys):
        scale = 1.2 if big_one and slot == 1 and key not in BOSSES else 1
        entries.append({"id": ENEMY[key][0], "level": level, "timeOut": round(time, 1),
                        "pos": place(key, rng, wave_index, slot, time), "scale": scale})
        time += 8.0 if key in BOSSES else rng.uniform(1.2, 2.6)
    return {
        "id": wave_index, "pos": [WAVE_SPACING * wave_index, 0, 0], "length": WAVE_SPACING,
        "borderL": -BORDER, "borderR": BORDER, "healthScale": round(1 + 0.05 * wave_index, 2),
        "delay": 0.5 if wave_index == 0 else 1.0, "listEnemyData": entries, "isEndless": False,
    }


def wave_keys(zone, n, wave_index, waves, rng):
    weak, mid, elite, _ = ZONE_POOLS[zone]
    count = min(9, 3 + n // 2 + zone + (1 if wave_index == waves - 1 else 0))
    mid_share = 0.15 + 0.05 * n + 0.05 * zone
    keys = [rng.choice(mid) if rng.random() < mid_share else rng.choice(weak) for _ in range(count)]
    keys[0] = rng.choice(weak)  # each wave opens gently
    last_wave = wave_index == waves - 1
    if last_wave and (n in (5, 9) or (zone == 3 and n >= 3)):
        keys.append(rng.choice(elite))
    return keys


def build_level(zone, n):
    number = zone * 10 + n
    rng = random.Random(number * 7919)
    boss_waves = ZONE_POOLS[zone][3] if n == 10 else []
    if boss_waves:
        minion_waves = 2
        waves = [build_wave(i, wave_keys(zone, 8, i, minion_waves + 1, rng), number, rng, False) for i in range(minion_waves)]
        for j, bosses in enumerate(boss_waves):
            weak = ZONE_POOLS[zone][0]
            keys = bosses + ([rng.choice(weak), rng.choice(weak)] if j == len(boss_waves) - 1 else [])
            waves.append(build_wave(len(waves), keys, number, rng, False))
    else:
        count = 2 if n <= 2 else 3 if n <= 5 else 4
        count = min(5, count + (1 if zone >= 2 and n >= 3 else 0))
        waves = [build_wave(i, wave_keys(zone, n, i, count, rng), number, rng, n >= 7) for i in range(count)]

    enemies = sum(len(w["listEnemyData"]) for w in waves)
    bosses = sum(1 for w in waves for e in w["listEnemyData"] if e["id"] >= 14)
    base_time = 25 + sum(8 + 4 * len(w["listEnemyData"]) for w in waves) + 40 * bosses
    difficulties = []
    for d, name in enumerate(DIFFICULTIES):
        difficulties.append({
            "difficult": name, "levelBonus": BONUS_LEVEL[d],
            "speedAttackBonus": BONUS_SPEED_ATTACK[d], "speedMoveBonus": BONUS_SPEED_MOVE[d],
            "timeToPass": int(math.ceil(base_time * (1 + 0.1 * d) / 10.0) * 10),
            "stoneDropConfig": drop_config(zone, n, d, False),
            "coinReward": COIN_REWARD[d] + COIN_STEP[d] * (number - 1),
            "stoneReward": drop_config(zone, n, d, True),
        })
    return {
        "level": number, "levelSpeedMove": round(1 + 0.02 * zone, 2), "levelSpeedAttack": round(1 + 0.03 * zone, 2),
        "listWave": waves, "levelDifficult": difficulties,
    }, enemies


# ---------------------------------------------------------------- rewards, shops

def quest_table():
    ladders = [
        (1, "Collect {0} gold", "COLLECT_GOLD", [5000, 20000, 50000, 100000, 250000, 500000, 1000000]),
        (2, "Spend {0} gold", "SPENT_GOLD", [2000, 10000, 40000, 100000, 250000, 500000, 1000000]),
        (3, "Collect {0} gems", "COLLECT_GEM", [50, 200, 500, 1000, 2500, 5000]),
        (4, "Spend {0} gems", "SPENT_GEM", [20, 100, 300, 800, 2000, 5000]),
        (5, "Raise a hero to level {0}", "UPGRADE_HERO", [5, 10, 20, 30, 50, 75, 100]),
        (6, "Defeat {0} enemies", "KILL_ENEMY", [50, 200, 500, 1000, 2500, 5000, 10000]),
        (7, "Collect {0} stars", "COLLECT_STAR", [10, 30, 60, 120, 240, 360, 480]),
    ]
    gems = [5, 10, 20, 30, 50, 80, 120]
    return [{"ID": qid, "Name": name, "TypeQuest": kind, "Amount": amounts,
             "rewards": [{"typeReward": "GEM", "numberReward": gems[i]} for i in range(len(amounts))]}
            for qid, name, kind, amounts in ladders]


def daily_login_table():
    days = [("GOLD", 500, False), ("GEM", 5, False), ("TIER_I_STONE", 5, True), ("HEALTH_UP", 2, False),
            ("GOLD", 1500, False), ("KEY", 2, False), ("GEM", 20, True)]
    icons = {r: f"Sprites/Reward/{camel(r)}" for r in REWARDS}
    return [{"Day": i + 1, "RewardType": kind, "Amount": amount, "HightLight": bright, "DoubleReward": True,
             "icon": icons[kind]} for i, (kind, amount, bright) in enumerate(days)]


HERO_BRACKETS = [(1, 9), (10, 29), (30, 59), (60, 100)]


def daily_quest_table():
    quests = []

    def add(kind, content, low, high, group, amount, reward, number):
        # content: the text for one, or (for one, for several with "{0}").
        one, many = content if isinstance(content, tuple) else (content, content)
        quests.append({"ID": len(quests) + 1, "QuestType": kind, "Content": one if amount == 1 else many,
                       "AmountRequest": amount, "LevelRequest": low, "LevelDisable": high, "Group": group,
                       "RewardType": reward, "RewardNumber": number})

    # Quests every player can do, one per hero-level bracket.
    ladders = [
        (1, "COLLECT_GOLD", "Collect {0} gold", [2000, 6000, 15000, 30000], "GEM", [3, 5, 8, 10]),
        (2, "SPENT_GOLD", "Spend {0} gold", [1000, 4000, 12000, 25000], "GEM", [3, 5, 8, 10]),
        (3, "DEAL_DAMAGE", "Deal {0} damage to enemies", [5000, 25000, 80000, 200000], "GOLD", [400, 1000, 2500, 5000]),
        (4, "PLAY_LEVEL_IN_NORMAL_MODE", "Win {0} levels in Normal mode", [3, 4, 5, 5], "GOLD", [500, 1200, 3000, 6000]),
        (5, "USING_SKILL_TO_KILL_ENEMY", "Defeat {0} enemies with skills", [5, 15, 30, 50], "GEM", [3, 5, 8, 10]),
        (6, "USING_ITEM", ("Drink a potion in battle", "Drink {0} potions in battle"), [1, 2, 3, 3], "GOLD",
         [300, 800, 2000, 4000]),
        (7, "UPGRADE_HERO", ("Upgrade a hero", "Upgrade heroes {0} times"), [1, 2, 3, 3], "GEM", [3, 5, 8, 10]),
        (8, "UPGRADE_SKILL", ("Upgrade a skill", "Upgrade skills {0} times"), [1, 2, 3, 4], "GOLD", [400, 1000, 2500, 5000]),
    ]
    for group, kind, content, amounts, reward, numbers in ladders:
        for (low, high), amount, number in zip(HERO_BRACKETS, amounts, numbers):
            add(kind, content, low, high, group, amount, reward, number)
    # Quests that need progress: equipment, forge, harder modes, bosses, stones.
    later = [(5, 29, 1, 400), (30, 59, 2, 1000), (60, 100, 3, 2500)]
    items = {"UPGRADE_HELMET": "helmet", "UPGRADE_ARMOR": "armor", "UPGRADE_BOOTS": "boots",
             "UPGRADE_GLOVE": "gloves", "UPGRADE_RING": "ring", "UPGRADE_AMULET": "amulet"}
    for group, kinds in [(9, ["UPGRADE_HELMET", "UPGRADE_ARMOR", "UPGRADE_BOOTS"]),
                         (10, ["UPGRADE_GLOVE", "UPGRADE_RING", "UPGRADE_AMULET"])]:
        for kind in kinds:
            item = items[kind]
            for low, high, amount, gold in later:
                add(kind, (f"Upgrade your {item}", f"Upgrade your {item} {{0}} times"), low, high, group, amount, "GOLD", gold)
    for kind, name, low, gems in [("CRAFT_COMMOND_EQUIPMENT", "a common", 3, 5), ("CRAFT_RARE_EQUIPMENT", "a rare", 15, 10),
                                  ("CRAFT_SUPER_RARE_EQUIPMENT", "a super rare", 30, 15),
                                  ("CRAFT_EPIC_EQUIPMENT", "an epic", 50, 25)]:
        add(kind, f"Craft {name} piece of equipment", low, 100, 11, 1, "GEM", gems)
    for kind, low, amount, gold in [("PLAY_LEVEL_IN_HARD_MODE", 8, 2, 1500), ("PLAY_LEVEL_IN_HELL_MODE", 15, 2, 2500),
                                    ("PLAY_LEVEL_IN_EPIC_MODE", 25, 2, 4000)]:
        mode = kind.split("_")[-2].capitalize()
        add(kind, f"Win {{0}} levels in {mode} mode", low, 100, 12, amount, "GOLD", gold)
    for kind, mode, low, gems in [("DEFEAT_COMMOND_BOSS", "a boss", 10, 5), ("DEFEAT_HARD_BOSS", "a boss in Hard mode", 20, 8),
                                  ("DEFEAT_HELL_BOSS", "a boss in Hell mode", 30, 12),
                                  ("DEFEAT_EPIC_BOSS", "a boss in Epic mode", 40, 15)]:
        add(kind, f"Defeat {mode}", low, 100, 13, 1, "GEM", gems)
    for colour in ["RED", "BLUE", "GREEN", "YELLOW", "WHITE", "PURPLE"]:
        name = colour.lower()
        add(f"CRAFT_SUPER_RARE_{colour}_STONE", f"Combine stones into a super rare {name} stone", 15, 100, 14, 1, "GOLD", 1500)
        add(f"CRAFT_EPIC_{colour}_STONE", f"Combine stones into an epic {name} stone", 40, 100, 14, 1, "GEM", 10)
    return quests


def daily_shop_table():
    offers = [("STONE", "COMMON", 5, 600, -1), ("STONE", "RARE", 3, 2000, -1), ("STONE", "SUPER_RARE", 2, 0, 30),
              ("STONE", "EPIC", 1, 0, 80), ("EQUIPMENT", "COMMON", 1, 2500, -1), ("EQUIPMENT", "RARE", 1, 8000, -1),
              ("EQUIPMENT", "SUPER_RARE", 1, 0, 160), ("EQUIPMENT", "EPIC", 1, 0, 400)]
    return [{"ID": i + 1, "typeShop": t, "Rarity": r, "Amount": a, "PriceGold": g, "PriceGem": gem}
            for i, (t, r, a, g, gem) in enumerate(offers)]


def chest_table():
    chests = [
        # id, name, gold, gems, stones, shares, min kinds, max kinds
        (1, "Free Chest", "FREE_CHEST", 200, 0, 4, (0.9, 0.1, 0, 0), 1, 2),
        (2, "Common Chest", "COMMOND_CHEST", 500, 0, 8, (0.8, 0.2, 0, 0), 2, 3),
        (3, "Super Chest", "SUPER_CHEST", 1500, 0, 15, (0.55, 0.35, 0.1, 0), 2, 4),
        (4, "Magical Chest", "MAGICAL_CHEST", 3000, 5, 20, (0.3, 0.4, 0.25, 0.05), 3, 5),
        (5, "Super Magical Chest", "SUPER_MAGICAL_CHEST", 8000, 20, 30, (0.2, 0.35, 0.3, 0.15), 4, 6),
        (6, "Daily Chest", "DAILY_CHEST", 1000, 10, 10, (0.6, 0.3, 0.1, 0), 2, 4),
    ]
    return [{"ID": cid, "Name": name, "Description": f"Holds {gold} gold and {stones} stones.", "Price": 0,
             "Currency": "GEM", "Gold": gold, "Gem": gem, "Stone": stones,
             "Common": s[0], "Rare": s[1], "SuperRare": s[2], "Epic": s[3], "MinType": lo, "MaxType": hi,
             "aniDataAsset": "chest_" + key.lower().removesuffix("_chest")}
            for cid, name, key, gold, gem, stones, s, lo, hi in chests]


def shop_tables():
    # The first gold and energy packs are the free cells, paid with a rewarded video.
    gold = [(1, "Free Gold", 500, 0), (2, "Pouch of Gold", 5000, 20), (3, "Bag of Gold", 12000, 45),
            (4, "Chest of Gold", 30000, 100), (5, "Vault of Gold", 80000, 240)]
    # Chest offers carry their chest's id; ten super chests at once also give a key.
    chests = [(2, "Common Chest", [1, 10], [20, 180]), (3, "Super Chest", [1, 10], [50, 450]),
              (4, "Magical Chest", [1], [120]), (5, "Super Magical Chest", [1, 10], [300, 2700])]
    items = [(1, "Health Potion", "HP", [1, 5], [10, 40]), (2, "Attack Potion", "ATTACK", [1, 5], [15, 60]),
             (3, "Defense Potion", "DEFENSE", [1, 5], [15, 60])]
    fuel = [(1, 30, 0, "Free Energy"), (2, 50, 10, "Energy x50"), (3, 100, 18, "Energy x100"), (4, 150, 25, "Energy x150")]
    return (
        [{"ID": i, "Name": n, "Amount": a, "Price": p} for i, n, a, p in gold],
        [{"ID": i, "Name": n, "Amount": a, "Price": p} for i, n, a, p in chests],
        [{"ID": i, "Name": n, "itemType": t, "Amount": a, "Price": p} for i, n, t, a, p in items],
        [{"ID": i, "AmountReward": a, "Price": p, "frame": f"Sprites/Shop/FuelFrame_{i}", "title": t} for i, a, p, t in fuel],
    )


def star_reward_table():
    records = []
    for zone in range(1, 5):
        grow = 1 + 0.5 * (zone - 1)
        for d, name in enumerate(DIFFICULTIES):
            if name in ("NORMAL", "HELL"):
                base = [1000, 2000, 4000] if name == "NORMAL" else [2000, 4000, 8000]
                reward, amounts = "GOLD", [int(a * grow) for a in base]
            else:
                base = [5, 10, 20] if name == "HARD" else [10, 20, 40]
                reward, amounts = "GEM", [a + (zone - 1) * a // 2 for a in base]
            records.append({"Zone": zone, "Difficult": name, "Star": [10, 20, 30], "Reward": reward, "Amount": amounts})
    return records


def data_resource():
    rarity = lambda f: {r: f(i, r) for i, r in enumerate(RARITIES)}
    colours = {"COMMON": "#B8B8B8", "RARE": "#3FA9F5", "SUPER_RARE": "#B05CFF", "EPIC": "#FFB300"}
    return {
        "listBgSelectLevel": [f"Sprites/SelectLevel/Bg_{z}" for z in ZONE_NAMES],
        "starSelect": "Sprites/UI/StarOn", "starUnSelect": "Sprites/UI/StarOff", "spriteLock": "Sprites/UI/SkillLock",
        "prizeButton": {b: f"Sprites/UI/Button/{camel(b)}" for b in ["GRAY_1", "GRAY_2", "YELLOW", "GREEN_1", "GREEN_2"]},
        "colorButton": {"GRAY_1": "#D8D8D8", "GRAY_2": "#C8CCD8", "YELLOW": "#5A3A00", "GREEN_1": "#FFFFFF", "GREEN_2": "#E8FFE8"},
        "lsRewardIcon": [f"Sprites/Reward/{camel(r)}" for r in REWARDS],
        "listFxIconReward": [f"Prefabs/Fx/FlyIn_{camel(r)}" for r in REWARDS],
        "lsCurrency": ["Sprites/Currency/Gold", "Sprites/Currency/Gem"],
        "spriteEquipDefaults": {s: f"Sprites/Equipment/Empty_{camel(s)}" for s in SLOTS},
        "frameDefault": "Sprites/UI/FrameEmpty",
        "spriteRarityFrames": rarity(lambda i, r: f"Sprites/UI/Frame_{camel(r)}"),
        "spriteRarityStar": rarity(lambda i, r: f"Sprites/UI/Star_{camel(r)}"),
        "colorRarities": colours,
        "colorTextRarity": {"COMMON": "#E0E0E0", "RARE": "#7CC8FF", "SUPER_RARE": "#D2A0FF", "EPIC": "#FFD24D"},
        "stringRarityStone": {"COMMON": "Common", "RARE": "Rare", "SUPER_RARE": "Super Rare", "EPIC": "Epic"},
        "listBossAvatar": ["Sprites/Enemy/Avatar/BossBat", "Sprites/Enemy/Avatar/BossSkeleton",
                           "Sprites/Enemy/Avatar/BossAnubis", "Sprites/Enemy/Avatar/BossAnubis"],
        "materialUnlockSkin": "Materials/SkinUnlock", "materialDefaultSkin": "Materials/SkinDefault",
    }


# ---------------------------------------------------------------- balance

def hero_at(level, zone):
    """The first hero at a level, wearing a full set one rarity below the zone's, at level 5."""
    _, _, _, hp, dmg, df, _, _, _, hpup, damup, defup, _, _, _ = HEROES[0]
    steps = level - 1
    h, d, f = int(hp + hpup * steps), int(dmg + damup * steps), int(df + defup * steps)
    r = max(0, zone - 1)
    for slot in SLOTS:
        (bh, bd, bf, _), (uh, ud, uf, _) = EQUIP_STATS[slot]
        k = RARITY_FACTOR[r]
        h += round(bh * k) + int(uh * k * 4)
        d += round(bd * k) + int(ud * k * 4)
        f += round(bf * k) + int(uf * k * 4)
    return h, d, f


def reduced(damage, defense):
    return min(max(damage - defense, 1), damage) if damage > 0 else 1


ELITES = {"GiantSpider", "BigSkeleton", "GiantWorm"}


def check_balance(levels):
    """Every level must be winnable by a hero that has kept up, and no enemy a quick kill."""
    problems, rows = [], []
    for level in levels:
        number = level["level"]
        zone = (number - 1) // 10
        hero_level = max(1, round(number * 0.9))
        hp, dmg, df = hero_at(hero_level, zone)
        for d in (0, 3):
            hits = {"grunt": 0, "elite": 0, "boss": 0}
            survive = {"grunt": 10 ** 9, "elite": 10 ** 9, "boss": 10 ** 9}
            for wave in level["listWave"]:
                for entry in wave["listEnemyData"]:
                    key = next(e[1] for e in ENEMIES if e[0] == entry["id"])
                    kind = "boss" if key in BOSSES else "elite" if key in ELITES else "grunt"
                    ehp, edmg, edef = enemy_stats(key, entry["level"] + BONUS_LEVEL[d])
                    ehp = int(ehp * wave["healthScale"] * entry["scale"])
                    hits[kind] = max(hits[kind], math.ceil(ehp / reduced(dmg, edef)))
                    survive[kind] = min(survive[kind], math.ceil(hp / reduced(edmg, df)))
            if d == 0:
                limits = {"grunt": (1, 12), "elite": (0, 30), "boss": (0, 160)}
                for kind, (low, high) in limits.items():
                    if not low <= hits[kind] <= high:
                        problems.append(f"level {number}: its toughest {kind} takes {hits[kind]} hits")
                if min(survive.values()) < 8:
                    problems.append(f"level {number}: the hero falls after {min(survive.values())} hits")
                rows.append((number, hero_level, hits, survive))
            elif survive["grunt"] < 4:
                problems.append(f"level {number} EPIC: a grunt fells the hero in {survive['grunt']} hits")
    return problems, rows


# ---------------------------------------------------------------- output

def dumps(value, indent=0):
    """JSON with short lists and records kept on one line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 110 or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(value) + "\n", encoding="utf-8")


def main():
    characters, skills, skins = hero_tables()
    enemies, markers = enemy_tables()
    levels, enemy_count = [], 0
    for zone in range(4):
        for n in range(1, 11):
            level, count = build_level(zone, n)
            levels.append(level)
            enemy_count += count
    problems, rows = check_balance(levels)
    print("level, hero level: hits to fell the toughest grunt / elite / boss; hits the hero takes from them")
    for number, hero_level, hits, survive in rows:
        taken = " / ".join("-" if survive[k] > 10 ** 8 else str(survive[k]) for k in ("grunt", "elite", "boss"))
        print(f"level {number:2}, hero {hero_level:2}: {hits['grunt']:2} / {hits['elite']:2} / {hits['boss']:3}; {taken}")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    gold, shop_chests, items, fuel = shop_tables()
    tables = {
        "levelConfigManager": {"folderPath": "Data/Levels"},
        "enemyConfigManager": {"folderPath": "Data/Enemies", "listEnemy": enemies},
        "editorEnemyManager": {"folderPath": "Data/Editor", "listEnemy": markers},
        "characterConfigManager": {"folderPath": "Data/Heroes", "listCharacter": characters},
        "skillConfigManager": {"folderPath": "Data/Skills", "listSkill": skills},
        "skinConfigManager": {"folderPath": "Data/Skins", "listSkin": skins},
        "stoneManager": {"folderPath": "Data/Stones", "listStone": stone_table()},
        "equipConfigManager": {"folderPath": "Data/Equipment", "listEquipment": equipment_table()},
        "dataResource": data_resource(),
        "chestConfigManager": {"folderPath": "Data/Chests", "listChest": chest_table()},
        "dailyRequestManager": {"folderPath": "Data/DailyQuests", "listDailyQuest": daily_quest_table()},
        "questManager": {"folderPath": "Data/Quests", "listQuest": quest_table()},
        "dailyLoginManager": {"folderPath": "Data/DailyLogin", "listDailyLogin": daily_login_table()},
        "dailyShopManager": {"folderPath": "Data/DailyShop", "listDailyShop": daily_shop_table()},
        "shopGoldManager": {"folderPath": "Data/Shop", "listShopCoin": gold},
        "shopItemManager": {"folderPath": "Data/Shop", "listShopItem": items},
        "shopChestManager": {"folderPath": "Data/Shop", "listShopChest": shop_chests},
        "shopFuelManager": {"folderPath": "Data/Shop", "listShopFuel": fuel},
        "starRewardManager": {"folderPath": "Data/StarRewards", "lsStarReward": star_reward_table()},
    }
    for name, table in tables.items():
        write(DB_DIR / f"{name}.json", table)
    for old in LEVEL_DIR.glob("Level_*.json"):
        old.unlink()
    for level in levels:
        write(LEVEL_DIR / f"Level_{level['level']:02}.json", level)
    print(f"wrote {len(tables)} tables and {len(levels)} levels ({enemy_count} enemies)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
