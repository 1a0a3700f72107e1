#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets into fuzz/corpus/<target>/
from the demo pool and a few generated files. Run it again after the formats
change; the fuzzers add what they find to their own working corpora."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "examples", "demo-pool")
OUT = os.path.join(ROOT, "fuzz", "corpus")


def demo(name, fallback=b""):
    path = os.path.join(DEMO, name)
    if os.path.exists(path):
        with open(path, "rb") as f:
            return f.read()
    return fallback


def entry(last, first, header="QUORVANE DATA FILE ENTRY000.QVR"):
    lines = [header, last, first]
    n, width = 32, 2
    while n >= 1:
        lines.append("PICKS-%d" % n)
        lines += [str(j * width) for j in range(n)]
        n //= 2
        width *= 2
    return ("\n".join(lines) + "\n").encode()


def standings_line(last, first, seq, fname, rounds, remain, final, runup):
    s = "%-20s %-20s%3d %-12s " % (last, first, seq, fname)
    s += "".join("%2d " % r for r in rounds)
    s += "%3d %3d %2d %2d \n" % (sum(rounds), remain, final, runup)
    return s


def write(target, name, data):
    d = os.path.join(OUT, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def main():
    good = demo("ENTRY003.QVR", entry("Li", "Chen"))
    key = demo("RESULT.QVR", entry("", "*** RESULT KEY ***", "QUORVANE DATA FILE RESULT.QVR"))
    write("entry_load", "demo_entry", good)
    write("entry_load", "demo_key", key)
    write("entry_load", "crlf_entry", good.replace(b"\n", b"\r\n"))
    write("entry_load", "truncated", good[: len(good) // 2])
    write("entry_load", "lower_header", good.replace(b"PICKS-16", b"picks-16"))
    write("entry_load", "long_names", entry("L" * 150, "  " + "F" * 30))
    for name in os.listdir(os.path.join(OUT, "entry_load")):
        with open(os.path.join(OUT, "entry_load", name), "rb") as f:
            write("entry_parse", name, f.read())

    setup = demo("SETUP.QVS", b"".join(b"Team%02d\n" % t for t in range(64)))
    write("setup_file", "demo_setup", setup)
    write("setup_file", "crlf_setup", setup.replace(b"\n", b"\r\n"))
    write("setup_file", "short_setup", b"\n".join(setup.split(b"\n")[:10]))
    write("setup_file", "long_names", b"".join(b"%s\n" % (b"N" * (t % 40)) for t in range(70)))

    write("pool_settings", "every_key",
          b"name = Office Pool 2027\nregions = South, East, West, Midwest\n"
          b"points = 1,2,4,8,16,32  # default\nbonus = seed-diff\ntie-breaker = final-total\n"
          b"fee = 7.50\npayouts = 50,30,20\ncurrency = $\n")
    write("pool_settings", "bad_bonus", b"# rules\r\n\r\nbonus = sead\r\n")
    write("pool_settings", "odd_lines", b"just words\n= 5\npayouts = 33.33,33.33,33.34\nfee=1000000")
    write("list_file", "entries", b"ENTRY000.QVR\nENTRY001.QVR\nENTRY002.QVR\n")
    write("list_file", "odd_names", b"entry003.qvr\r\n./ENTRY000.QVR\nRESULT.QVR\nNOSUCH.QVR\n\n")
    write("list_file", "long_line", b"ENTRY000.QVR" + b"x" * 300 + b"\nENTRY001.QVR")

    lines = [
        standings_line("SMITH", "JOHN", 0, "ENTRY042.QVR", [31, 28, 20, 16, 0, 32], 40, 5, -1),
        standings_line("BAKER", "ANN", 1, "ENTRY001.QVR", [31, 28, 20, 16, 0, 32], 40, 5, 9),
        standings_line("BAKERS", "", 2, "ENTRY002.QVR", [30, 20, 12, 8, 0, 0], 96, 17, 40),
        standings_line("A" * 20, "B" * 20, 3, "ENTRY003.QVR", [1, 0, 0, 0, 0, 0], 0, -1, -1),
    ]
    score = "".join(lines).encode()
    write("standings", "four_lines", b"\x01\x7f" + score)
    write("standings", "page_two", b"\x02\x40" + score * 15)
    write("standings", "empty_key", b"\x01\x00" + b" " * 76 + b"120\n" + score)
    write("standings", "crlf", b"\x01\x7f" + score.replace(b"\n", b"\r\n"))

    line = lines[0].encode()
    write("find_parameter", "entry_number", bytes([25, 3]) + line)
    write("find_parameter", "total", bytes([38, 3]) + line)
    write("find_parameter", "minus", bytes([42, 3]) + line)
    write("find_parameter", "past_end", bytes([120, 19]) + b"12")

    write("line_helpers", "name", b"\x02  JOHN SMITH \t\n")
    write("line_helpers", "path", b"\x05C:\\POOL\\ENTRY001.QVR")
    write("line_helpers", "crlf_lines", b"\x60" + b"a\r\nb\r\r\n" + b"x" * 130 + b"\r\n")
    write("line_helpers", "pick", b"\x00  -17abc\n")

    write("wildcard", "entry", b"ENTRY???.QVR\x00ENTRY001.QVR")
    write("wildcard", "short", b"ENTRY???.QVR\x00entry5.qvr")
    write("wildcard", "star", b"*.QVR\x00RESULT.QVR")
    write("wildcard", "dots", b"E?.?\x00E.x.y")
    return 0


if __name__ == "__main__":
    sys.exit(main())
