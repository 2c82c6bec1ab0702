#!/usr/bin/env python3
"""Writes MaitDeg.dat, the ruler of each degree of the zodiac read by strengths method 13, into the
program folder given as the only argument.

The rule: the ruler of a degree is the planet of the term (bound) that holds it, in the Egyptian
terms as Ptolemy gives them (Tetrabiblos I.21, the table of the terms "according to the
Egyptians"; public domain). Each sign is cut into five terms of the five planets other than the
luminaries, listed below as (planet, width in degrees) from the sign's start.

Layout: 360 records of 6 bytes; record n (from 1) for the degree n - 1 to n; the first two bytes
the ruling point (16-bit little-endian: 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn), the
other four bytes 0.
"""
import os
import struct
import sys

MER, VEN, MAR, JUP, SAT = 2, 3, 4, 5, 6
TERMES_EGYPTIENS = [
    [(JUP, 6), (VEN, 6), (MER, 8), (MAR, 5), (SAT, 5)],   # Aries
    [(VEN, 8), (MER, 6), (JUP, 8), (SAT, 5), (MAR, 3)],   # Taurus
    [(MER, 6), (JUP, 6), (VEN, 5), (MAR, 7), (SAT, 6)],   # Gemini
    [(MAR, 7), (VEN, 6), (MER, 6), (JUP, 7), (SAT, 4)],   # Cancer
    [(JUP, 6), (VEN, 5), (SAT, 7), (MER, 6), (MAR, 6)],   # Leo
    [(MER, 7), (VEN, 10), (JUP, 4), (MAR, 7), (SAT, 2)],  # Virgo
    [(SAT, 6), (MER, 8), (JUP, 7), (VEN, 7), (MAR, 2)],   # Libra
    [(MAR, 7), (VEN, 4), (MER, 8), (JUP, 5), (SAT, 6)],   # Scorpio
    [(JUP, 12), (VEN, 5), (MER, 4), (SAT, 5), (MAR, 4)],  # Sagittarius
    [(MER, 7), (JUP, 7), (VEN, 8), (SAT, 4), (MAR, 4)],   # Capricorn
    [(MER, 7), (VEN, 6), (JUP, 7), (MAR, 5), (SAT, 5)],   # Aquarius
    [(VEN, 12), (JUP, 4), (MER, 3), (MAR, 9), (SAT, 2)],  # Pisces
]


def maitres():
    degres = []
    for signe in TERMES_EGYPTIENS:
        assert sum(l for _, l in signe) == 30
        for planete, largeur in signe:
            degres += [planete] * largeur
    assert len(degres) == 360
    return degres


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: genmaitdeg.py <program folder>")
    chemin = os.path.join(sys.argv[1], "MaitDeg.dat")
    with open(chemin + ".tmp", "wb") as f:
        for p in maitres():
            f.write(struct.pack("<hI", p, 0))
    os.replace(chemin + ".tmp", chemin)


if __name__ == "__main__":
    main()
