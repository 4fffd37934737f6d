#!/usr/bin/env python3
"""Writes resources/Data.json, the game's config tables "Level", "Item" and "WallPaper".

The file is committed; run this after changing a table below and commit both:

    python3 tools/data/make_data.py

Each table is in the column-and-row form {"Columes": [...], "Values": [[...], ...]}.

Levels follow a curve a casual player can ride: the first levels have three or four kinds in
single triples and plenty of star time; kinds, triples per kind and the pace then rise band by
band. Every fifth level of a ten (5, 15, 25, ...) is a breather, noticeably smaller and slower,
so that a run of hard levels always ends in a win that feels easy. Kinds come in whole triples
(the "Config" cell counts triples), so every level can be cleared.

The output is the same on every run: each level draws its kinds from its own seeded generator.
"""

import json
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "resources" / "Data.json"

# The kinds by their MatchType number. The order below is the order in which levels introduce
# them: the first levels use kinds that differ in colour and outline at once (a red apple, a
# black and white football, a gold star, purple grapes, a blue jigsaw piece), so a new player
# never has to look twice; kinds that share a colour or an outline with another (see
# LOOK_ALIKES) come only once the player knows the board, and far apart.
MATCH_TYPES = {
    "Apple": 0, "Blueberry": 1, "Basketball": 2, "Battery": 3, "Beachball": 4, "Brain": 5,
    "Cabbage": 6, "Clock": 7, "DinosaurEgg": 8, "Football": 9, "Grape": 10, "HealthBox": 11,
    "Heart": 12, "HoneyJar": 13, "IceCreamStick": 14, "Jigsaw": 15, "Mango": 16,
    "Mangosteen": 17, "Mushroom": 18, "Orange": 19, "Peanut": 20, "Pepper": 21,
    "PiggyBank": 22, "Pineapple": 23, "Pumpkin": 24, "Star": 25, "StarFruit": 26,
    "Strawberry": 27, "SwimRing": 28, "WaterMelon": 29, "GreenApple": 30,
}
INTRODUCTION_ORDER = [
    "Apple", "Football", "Star", "Grape", "Jigsaw", "WaterMelon", "Orange", "Battery", "Mushroom",
    "Pineapple", "Heart", "Clock", "Cabbage", "PiggyBank", "HoneyJar", "Beachball", "Strawberry",
    "Pumpkin", "IceCreamStick", "Pepper", "Basketball", "Brain", "DinosaurEgg", "HealthBox",
    "SwimRing", "Blueberry", "Peanut", "Mango", "Mangosteen", "StarFruit", "GreenApple",
]
# Groups of kinds that share a colour and an outline: told apart by a detail, not at a glance.
# None of the first LOOK_ALIKE_FREE_LEVELS levels holds two kinds of one group.
LOOK_ALIKES = [
    ("Orange", "Basketball", "Pumpkin"),
    ("Apple", "GreenApple"),
    ("Cabbage", "GreenApple"),
    ("Star", "StarFruit"),
    ("Grape", "Blueberry"),
    ("Brain", "PiggyBank"),
]
LOOK_ALIKE_FREE_LEVELS = 10
assert sorted(INTRODUCTION_ORDER) == sorted(MATCH_TYPES)
assert all(name in MATCH_TYPES for group in LOOK_ALIKES for name in group)

# The difficulty bands: (first level, last level, kinds at the band's start and end, mean triples
# per kind at the band's start and end, star seconds per object at the band's start and end).
# Within a band every value moves in a straight line, so levels grow steadily; the draws only
# decide which kinds come and how the triples are shared among them.
BANDS = [
    (1, 3, 3, 4, 1.0, 1.0, 7.0, 6.5),
    (4, 10, 4, 6, 1.2, 1.5, 6.0, 5.0),
    (11, 25, 6, 9, 1.5, 1.8, 5.0, 4.2),
    (26, 45, 9, 12, 1.8, 2.2, 4.2, 3.6),
    (46, 70, 12, 16, 2.2, 2.6, 3.6, 3.1),
    (71, 100, 16, 20, 2.6, 3.0, 3.1, 2.8),
    (101, 120, 20, 24, 3.0, 3.3, 2.8, 2.6),
]
LEVEL_COUNT = BANDS[-1][1]

# A breather keeps this share of its level's kinds and of their triples, and gets more time.
BREATHER_KIND_SHARE = 0.6
BREATHER_TRIPLE_SHARE = 0.75
BREATHER_TIME_FACTOR = 1.25
# More objects than this make the pile too deep to see into on a phone screen.
MAX_OBJECTS = 240

# Spawn layouts by the level's object count: the smallest layout that holds the level.
SPAWN_SPACES = [
    (15, "SpawnSpace_1"),
    (36, "SpawnSpace_2"),
    (72, "SpawnSpace_3"),
    (120, "SpawnSpace_4"),
    (180, "SpawnSpace_5"),
    (MAX_OBJECTS, "SpawnSpace_6"),
]


def band_of(level):
    for band in BANDS:
        if band[0] <= level <= band[1]:
            return band
    raise ValueError(f"level {level} is in no band")


def is_breather(level):
    return level > 10 and level % 10 == 5


def lerp(start, end, t):
    return start + (end - start) * t


def spawn_space_for(objects):
    for limit, name in SPAWN_SPACES:
        if objects <= limit:
            return name
    raise ValueError(f"{objects} objects fit no spawn layout")


def share_triples(rng, kinds, triples):
    """Every kind gets one triple; the rest go one by one to kinds drawn at random, none getting
    more than one above the mean rounded up, so no kind swamps the board."""
    cap = math.ceil(triples / kinds) + 1
    amounts = [1] * kinds
    for _ in range(triples - kinds):
        open_kinds = [index for index in range(kinds) if amounts[index] < cap]
        amounts[rng.choice(open_kinds)] += 1
    return amounts


def make_level(level):
    first, last, kinds_start, kinds_end, mean_start, mean_end, pace_start, pace_end = band_of(level)
    t = 0.0 if last == first else (level - first) / (last - first)
    kinds = round(lerp(kinds_start, kinds_end, t))
    triples = max(kinds, round(kinds * lerp(mean_start, mean_end, t)))
    pace = lerp(pace_start, pace_end, t)
    if is_breather(level):
        kinds = max(3, round(kinds * BREATHER_KIND_SHARE))
        triples = max(kinds, round(triples * BREATHER_KIND_SHARE * BREATHER_TRIPLE_SHARE))
        pace *= BREATHER_TIME_FACTOR
    triples = min(triples, MAX_OBJECTS // 3)

    rng = random.Random(level)
    # Kinds the player has met so far, plus the next few: new kinds show up a few at a time.
    pool = INTRODUCTION_ORDER[: min(len(INTRODUCTION_ORDER), kinds + 2 + level // 5)]
    chosen = rng.sample(pool, kinds)
    amounts = share_triples(rng, kinds, triples)
    config = [{"Type": MATCH_TYPES[name], "Amount": amount} for name, amount in zip(chosen, amounts)]

    objects = triples * 3
    star_time = int(math.ceil((20 + objects * pace) / 5.0) * 5)
    return [level, json.dumps(config, separators=(",", ":")), spawn_space_for(objects), star_time]


def mixes_look_alikes(config):
    kinds = {entry["Type"] for entry in json.loads(config)}
    return any(sum(MATCH_TYPES[name] in kinds for name in group) > 1 for group in LOOK_ALIKES)


def level_table():
    rows = [make_level(level) for level in range(1, LEVEL_COUNT + 1)]
    for level, config, _, _ in rows[:LOOK_ALIKE_FREE_LEVELS]:
        assert not mixes_look_alikes(config), f"level {level} mixes look-alike kinds: {config}"
    return {"Columes": ["ID", "Config", "SpawnSpace", "StarTime"], "Values": rows}


# ItemType numbers.
GOLD, PROP_REVOKE, PROP_MAGIC, PROP_SHUFFLING, WALLPAPER = 1, 2, 3, 4, 5

# The wallpapers: (id, order in the panel, coin price; 0 for free). The id is also the id of the
# wallpaper's item row.
WALLPAPERS = [
    (101, 1, 0),
    (102, 2, 500),
    (103, 3, 800),
    (104, 4, 1200),
    (105, 5, 1500),
    (106, 6, 2000),
]

CURRENCY_NONE, CURRENCY_COIN = 0, 1


def item_table():
    # The starting coins and props come from the bag's first-start grant, so every item starts
    # empty here; a wallpaper is owned once, props are capped where the shop counter ends.
    rows = [
        [1, GOLD, 0, 0, 0, "Item", "Icon_Gold"],
        [2, PROP_REVOKE, 0, 99, 0, "Item", "Icon_PropRevoke"],
        [3, PROP_MAGIC, 0, 99, 0, "Item", "Icon_PropMagic"],
        [4, PROP_SHUFFLING, 0, 99, 0, "Item", "Icon_PropShuffling"],
    ]
    for wallpaper_id, order, _price in WALLPAPERS:
        rows.append([wallpaper_id, WALLPAPER, 0, 1, 0, "WallPaper", f"WallPaper_{order}_Small"])
    return {
        "Columes": ["ID", "ItemType", "InitAmount", "MaxAmount", "ItemParam", "AtlasName", "SpriteName"],
        "Values": rows,
    }


def wallpaper_table():
    rows = []
    for wallpaper_id, order, price in WALLPAPERS:
        currency = CURRENCY_NONE if price == 0 else CURRENCY_COIN
        rows.append([wallpaper_id, order, currency, price, "WallPaper", f"WallPaper_{order}_Small",
                     f"WallPaper_{order}"])
    return {
        "Columes": ["ID", "Order", "CurrencyType", "CurrencyAmount", "AtlasName", "SpriteName", "BigTexture"],
        "Values": rows,
    }


def write_table(name, table, last):
    # One row a line keeps the file readable and its diffs small.
    lines = [f'  "{name}": {{', f'    "Columes": {json.dumps(table["Columes"])},', '    "Values": [']
    rows = table["Values"]
    for index, row in enumerate(rows):
        comma = "," if index + 1 < len(rows) else ""
        lines.append(f"      {json.dumps(row, ensure_ascii=False)}{comma}")
    lines.append("    ]")
    lines.append("  }" + ("" if last else ","))
    return lines


def main():
    tables = [("Level", level_table()), ("Item", item_table()), ("WallPaper", wallpaper_table())]
    lines = ["{"]
    for index, (name, table) in enumerate(tables):
        lines += write_table(name, table, index + 1 == len(tables))
    lines.append("}")
    text = "\n".join(lines) + "\n"
    json.loads(text)  # the writer above must produce valid JSON
    OUTPUT.write_text(text, encoding="utf-8")
    print(f"wrote {OUTPUT.relative_to(ROOT)}: {LEVEL_COUNT} levels, {len(WALLPAPERS)} wallpapers")


if __name__ == "__main__":
    main()
