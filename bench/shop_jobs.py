#!/usr/bin/env python3
"""Shop-like jobs with large parts for the deep search's figures.

usage: bench/shop_jobs.py SEED [OUT.csv]

Each job: 25-35 part types, 300-450 pieces, parts up to two thirds of the large sheet in
each direction, grain (no turning) on a third of the types; 20 preferred 1830 x 915 sheets
used first, then 2440 x 1220 sheets without limit. Cut with kerf 4 and trims 10.
"""
import random
import sys


def job(seed):
    chance = random.Random(seed)
    types = chance.randint(25, 35)
    pieces = chance.randint(300, 450)
    counts = [1] * types
    for _ in range(pieces - types):
        counts[chance.randrange(types)] += 1
    lines = [f"# shop job with seed {seed}: {types} part types, {pieces} pieces",
             "sheet,1830,915,20,40,小板,1",
             "sheet,2440,1220,9999999,45,大板,0"]
    for t, count in enumerate(counts, start=1):
        length = chance.randint(150, 2440 * 2 // 3)
        width = chance.randint(150, 1220 * 2 // 3)
        if width > length and chance.random() < 0.5:
            length, width = width, length
        turnable = 0 if t % 3 == 0 else 1
        lines.append(f"part,{length},{width},{count},{turnable},件{t}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    text = job(int(sys.argv[1]))
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(text)
    else:
        sys.stdout.write(text)
