#!/usr/bin/env python3
"""Writes assets/config.json, the game's tuning document, from the curves below.

Every restaurant follows the same shape, scaled by RESTAURANT_SCALE per restaurant:
speed levels 2..10, seat purchases 4..32, three chefs (unlock price, three attributes of
five levels, four dishes of four levels) and a barman (unlock price, two attributes of
five levels, three wines). Run it from anywhere; it rewrites the file in place.
"""
import json
import math
import pathlib
import re

# The one list of restaurants lives with the game's layout; read it from there.
LAYOUT = pathlib.Path(__file__).resolve().parents[2] / "game" / "scene" / "RestaurantLayout.h"
RESTAURANTS = re.findall(r'"(\w+)"', re.search(r"kRestaurantIDs\{\s*\{(.*?)\}\s*\}", LAYOUT.read_text(), re.S).group(1))
RESTAURANT_SCALE = 12.0          # each restaurant earns this much more than the one before
PRICE_GROWTH = 2.5               # ... and its prices grow by this much more again, so that
                                 # each restaurant takes longer to reach than the one before
SPEED_LEVELS = 10                # normal levels 1..10; boosted rows 11..20
SEAT_NUMBERS = range(4, 33)      # purchase numbers of the seats that can be bought
BUFF_LEVELS = 5
DISH_LEVELS = 4                  # plates hold at most four items
ATTRIBUTE_LEVELS = 5


def nice(value):
    """Rounds a price to three significant digits."""
    if value <= 0:
        return 0
    digits = 3 - int(math.floor(math.log10(value))) - 1
    return int(round(value, digits)) if digits < 0 else int(round(value))


def rising(values):
    """Rounds a series of prices and keeps it strictly rising."""
    out = []
    for value in values:
        price = nice(value)
        if out and price <= out[-1]:
            price = out[-1] + 1
        out.append(price)
    return out


def speed_table():
    rows = []
    for level in range(1, SPEED_LEVELS + 1):
        step = level - 1
        rates = {
            "ChefSpeed": 0.25 + 0.075 * step,          # dishes per second per chef
            "RingHearthSpeed": 6.0 + 1.0 * step,       # counter turns per minute
            "ClientMoveSpeed": 2.0 + 0.15 * step,      # walking speed
            "MakeClientSpeed": 0.2 + 0.06 * step,      # customers per second
            "BarManSpeed": 0.15 + 0.05 * step,         # glasses per second
            "ClientEatSpeed": 0.5 + 0.1 * step,        # items per second
        }
        for boosted in (False, True):
            row = {"Level": level + (10 if boosted else 0)}
            for name, rate in rates.items():
                row[name] = round(rate * (2.0 if boosted else 1.0), 3)
            rows.append(row)
    rows.sort(key=lambda row: row["Level"])
    return rows


def restaurant_rows(index, restaurant_id):
    value_scale = RESTAURANT_SCALE ** index
    scale = (RESTAURANT_SCALE * PRICE_GROWTH) ** index   # of prices
    rows = []

    def row(type_, level=None, cost=None, value=None):
        entry = {"RestaurantID": restaurant_id, "Type": type_}
        if level is not None:
            entry["Level"] = level
        if cost is not None:
            entry["Cost"] = cost
        if value is not None:
            entry["Value"] = value
        rows.append(entry)

    # The first restaurant is opened for free when the game starts.
    row("restaurant", cost=0 if index == 0 else nice(600000 * (RESTAURANT_SCALE * PRICE_GROWTH) ** (index - 1)))

    for level, cost in zip(range(2, SPEED_LEVELS + 1), rising(500 * scale * 1.8 ** (l - 2) for l in range(2, SPEED_LEVELS + 1))):
        row("speed", level, cost)

    for number, cost in zip(SEAT_NUMBERS, rising(100 * scale * 1.13 ** (n - 4) for n in SEAT_NUMBERS)):
        row("seats", number, cost)

    chef_unlock = [200, 8000, 60000]
    chef_buff_base = [300, 3000, 25000]
    chef_dish_value = [5, 40, 300]
    for chef in range(3):
        group = "chef%d" % (chef + 1)
        row(group + "_cost", cost=nice(chef_unlock[chef] * scale))
        for buff in ("color", "flavor", "taste"):
            costs = rising(chef_buff_base[chef] * scale * 2 ** (l - 1) for l in range(1, BUFF_LEVELS + 1))
            for level, cost in zip(range(1, BUFF_LEVELS + 1), costs):
                row(group + "_" + buff, level, cost, round(1.0 + 0.2 * level, 2))
        for food in range(4):
            value = nice(chef_dish_value[chef] * value_scale * 2 ** food)
            first_cost = chef_dish_value[chef] * scale * 2 ** food * 10
            costs = rising(first_cost * 1.9 ** (l - 1) for l in range(1, DISH_LEVELS + 1))
            for level, cost in zip(range(1, DISH_LEVELS + 1), costs):
                row("%s_food%d" % (group, food + 1), level, cost, value)

    row("barman_cost", cost=nice(20000 * scale))
    for attribute in ("flavor", "taste"):
        costs = rising(5000 * scale * 2 ** (l - 1) for l in range(1, ATTRIBUTE_LEVELS + 1))
        for level, cost in zip(range(1, ATTRIBUTE_LEVELS + 1), costs):
            row("barman_" + attribute, level, cost, round(1.0 + 0.2 * level, 2))
    for wine, (cost, value) in enumerate([(2000, 25), (30000, 80), (150000, 250)]):
        row("barman_wine%d" % (wine + 1), cost=nice(cost * scale), value=nice(value * value_scale))
    return rows


def main(target=None):
    attribute = []
    for index, restaurant_id in enumerate(RESTAURANTS):
        attribute += restaurant_rows(index, restaurant_id)
    lines = ["{", '  "Speed": [']
    speed = speed_table()
    lines += ["    " + json.dumps(r, separators=(",", ":")) + ("," if i + 1 < len(speed) else "") for i, r in enumerate(speed)]
    lines += ["  ],", '  "Attribute": [']
    lines += ["    " + json.dumps(r, separators=(",", ":")) + ("," if i + 1 < len(attribute) else "") for i, r in enumerate(attribute)]
    lines += ["  ]", "}"]
    target = pathlib.Path(target or pathlib.Path(__file__).resolve().parents[2] / "assets" / "config.json")
    target.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print("wrote %s: %d speed rows, %d attribute rows" % (target, len(speed), len(attribute)))


if __name__ == "__main__":
    main()
