#!/usr/bin/env python3
"""Writes the demo pool of examples/demo-pool: the setup file with 64 made-up
teams, a result key with the first three rounds played, and twenty entries.

The picks come from a fixed seed, so running it again gives the same files.
Usage: scripts/make_demo_pool.py [OUTPUT_DIR]
"""
import os
import random
import sys

TEAMS = [
    # Left half, teams 0 to 31.
    "Ashford", "Bramley", "Caldera", "Dunmore", "Elkridge", "Fenwick", "Glenrock", "Harrow",
    "Ironvale", "Juniper", "Kestrel", "Larkspur", "Marlowe", "Northgate", "Oakhurst", "Pinecrest",
    "Quillon", "Redmoor", "Stonebay", "Thornton", "Umberdale", "Valemont", "Westbrook", "Yarrow",
    "Zephyr Bay", "Alder Run", "Brookfield", "Cedar Vale", "Driftwood", "Emberly", "Foxhollow",
    "Greystone",
    # Right half, teams 32 to 63.
    "Highmoor", "Ivywood", "Jasper Bay", "Kingsbury", "Lindenhall", "Millbrook", "Newhaven",
    "Ostrander", "Pembrook", "Quinlan", "Riverside", "Silverton", "Tamarack", "Underhill",
    "Vintner", "Whitcombe", "Wyndham", "Yorkfield", "Zenith", "Amberlee", "Blackwood",
    "Coldwater", "Deerfield", "Eastwick", "Fairhaven", "Goldcrest", "Hawthorne", "Inglewood",
    "Jadestone", "Kingfisher", "Lakemont", "Moonridge",
]

# (first name, last name): an empty first name, a 20-character last name and
# two contestants of the same name among them.
CONTESTANTS = [
    ("Alice", "Marchetti"), ("", "Okonkwo"), ("Bernard", "Worthington-Blakesly"),
    ("Chen", "Li"), ("Dana", "Whitfield"), ("Eamon", "Doyle"), ("Fatima", "Haddad"),
    ("Gus", "Petrakis"), ("Hanna", "Lindqvist"), ("Dana", "Whitfield"), ("Ivan", "Sokolov"),
    ("Jo", "Baptiste"), ("Kiri", "Tane"), ("Lucia", "Ferreira"), ("Mateo", "Alvarez"),
    ("Nadia", "Rahman"), ("Oscar", "Nyberg"), ("Priya", "Venkataraman"), ("Quentin", "Moreau"),
    ("Rosa", "Delgado"),
]

KEY_TOKEN = "*** RESULT KEY ***"
PLAYED_ROUNDS = 3


def empty_picks():
    return [[-1] * (32 >> r) for r in range(6)]


def feeders(picks, r, j):
    if r == 0:
        return 2 * j, 2 * j + 1
    return picks[r - 1][2 * j], picks[r - 1][2 * j + 1]


def play(rng, rounds, favour=None, hit_rate=0.0):
    """Fills the given rounds; with favour, picks its winner at hit_rate where it can."""
    picks = empty_picks()
    for r in range(6):
        if r >= rounds:
            break
        for j in range(32 >> r):
            a, b = feeders(picks, r, j)
            wanted = favour[r][j] if favour else -1
            if wanted in (a, b) and rng.random() < hit_rate:
                picks[r][j] = wanted
            else:
                # The lower index plays the stronger side a little more often.
                picks[r][j] = a if rng.random() < 0.58 else b
    return picks


def file_text(name, last, first, picks):
    lines = ["QUORVANE DATA FILE %s" % name, last, first]
    for r in range(6):
        lines.append("PICKS-%d" % (32 >> r))
        lines.extend(str(p) for p in picks[r])
    return "\n".join(lines) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples", "demo-pool")
    os.makedirs(out, exist_ok=True)
    assert len(TEAMS) == 64 and all(len(t) <= 19 for t in TEAMS)
    rng = random.Random(1993)
    with open(os.path.join(out, "SETUP.QVS"), "w", newline="\n") as f:
        f.write("\n".join(TEAMS) + "\n")
    key = play(rng, PLAYED_ROUNDS)
    with open(os.path.join(out, "RESULT.QVR"), "w", newline="\n") as f:
        f.write(file_text("RESULT.QVR", "", KEY_TOKEN, key))
    for n, (first, last) in enumerate(CONTESTANTS):
        assert len(first) <= 20 and len(last) <= 20
        picks = play(rng, 6, favour=key, hit_rate=0.45 + 0.02 * n)
        name = "ENTRY%03d.QVR" % n
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write(file_text(name, last, first, picks))


if __name__ == "__main__":
    main()
