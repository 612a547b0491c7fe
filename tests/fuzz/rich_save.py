#!/usr/bin/env python3
"""Writes a save with every progress flag set and one view, for the monkey.

Usage: rich_save.py REAL_SAVE SEED OUT. The names come from a save the game
wrote; the view is picked by the seed. Many such records are states the game
never makes, which is the point: the game must hold up on them.
"""
import json
import sys

src, seed, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
doc = json.load(open(src))
props = doc["properties"]
for name, value in props.items():
    if isinstance(value, bool):
        props[name] = not name.startswith("inRoom")
views = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19]
view = views[seed % len(views)]
props["inRoom0%d%s" % (view % 10, "B" if view > 10 else "A")] = True
props.update({"inOpningDemo": True, "CoinScore": 500, "SoulScore": 50, "EnergyScore": 5, "SpiritsScore": 2,
              "RoomNo": view})
json.dump(doc, open(out, "w"), indent=1)
