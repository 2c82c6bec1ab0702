#!/usr/bin/env python3
"""Makes the small options files of older format versions used by the migration tests.

Each file holds the groups of the options file that a file of its version held, with zeros
everywhere except the slots that the migration steps of that version read or change.
Run from this folder: python3 fabriquer_fixtures.py
"""

ORDRE = [  # (group, first, last, kind)
    (1, 0, 119, "int"), (2, 0, 10, "real"), (3, 0, 30, "str"), (4, 0, 279, "int2"),
    (5, 0, 12, "zod"), (6, 0, 146, "col"), (7, 147, 279, "col"), (8, 31, 40, "str"),
    (9, 120, 500, "int"), (10, 0, 46, "def"), (11, 0, 99, "reel"), (12, 100, 150, "reel"),
    (13, 41, 100, "str"), (14, 0, 46, "mi"), (15, 280, 500, "int2"),
]


def fichier(nom, groupes, int_=None, int2=None, str_=None, col=None, reel=None, simple=None, defs=None):
    int_, int2, str_ = int_ or {}, int2 or {}, str_ or {}
    col, reel, simple, defs = col or {}, reel or {}, simple or {}, defs or {}
    col.setdefault(0, 11111111)
    int2.setdefault(17, 2)
    int2.setdefault(250, 1)
    lignes = []
    borne12 = reel.get(48, 150)
    for g, a, b, kind in ORDRE:
        if g not in groupes:
            continue
        if g == 12:
            if borne12 < 100:
                continue
            b = int(borne12)
        for i in range(a, b + 1):
            if kind == "int":
                lignes.append(str(int_.get(i, 0)))
            elif kind == "int2":
                lignes.append(str(int2.get(i, 0)))
            elif kind == "str":
                lignes.append('"%s"' % str_.get(i, ""))
            elif kind == "real":
                lignes.append(str(simple.get(i, 0)))
            elif kind == "zod":
                lignes.append(str(30 * i))
            elif kind == "col":
                lignes.append(str(col.get(i, 0)))
            elif kind == "def":
                lignes.append('"%s"' % defs.get(i, "-12,%d,%d,0" % (i, i)))
            elif kind == "reel":
                lignes.append(str(reel.get(i, 0)))
            elif kind == "mi":
                lignes.append('"%s"' % ("0" * 47))
    with open(nom, "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))


# Version 79: the scripts' point numbering, old drawing types and zodiac numbers, old orbs;
# the file ends after the second integer group.
fichier("Options_v79.dat", range(1, 10),
        int_={96: 79, 29: 6, 6: 3, 188: 0},
        int2={17: 5, 92: 33, 110: 11, 111: 12, 112: 13, 113: 14, 114: 15, 115: 16, 116: 17,
              117: 18, 118: 19, 119: 20, 120: 21, 72: 0, 73: 4},
        str_={10: "2" * 19 + "10" + "0" * 26, 11: "1" * 47, 1: "Carte"},
        col={181: 0x000030, 186: 0x603000},
        simple={0: 2.5})
# Version 89: the real options stop at 99 (slot 48 below 100), no group 12.
fichier("Options_v89.dat", range(1, 16),
        int_={96: 89},
        str_={1: "Nom", 6: "Autre"},
        reel={48: 90, 72: 7.5, 86: 8.25, 98: 9.75},
        simple={0: 3.5})
# Version 99: before the tool options.
fichier("Options_v99.dat", range(1, 16),
        int_={96: 99, 229: 0, 257: 0, 259: 0, 233: 0},
        int2={264: 5})
# Version 109: asteroids kept by name or by file number in the point definitions.
fichier("Options_v109.dat", range(1, 16),
        int_={96: 109, 278: 3},
        defs={24: "-12,PAL,5,0", 25: "-5,ABC,4,0", 26: "-5,XYZ,24,0", 27: "-12,CER,1,0"})
# Version 111: the last step only.
fichier("Options_v111.dat", range(1, 16),
        int_={96: 111, 278: 3},
        int2={251: 7})
