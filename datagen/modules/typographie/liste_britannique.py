#!/usr/bin/env python3
"""Makes BritanniqueUS.tsv: the British spellings met in the English texts and their American form.

Sources: the SCOWL word lists as Debian ships them (packages wbritish and wamerican,
/usr/share/dict/british-english and american-english). A word of the English modules or help
pages that only the British list holds gets the American form that the spelling rules below give,
kept only when the American list holds it. Run from the tree's top folder; the table is committed,
so the build needs neither package.
"""
import glob
import os
import re

ICI = os.path.dirname(os.path.abspath(__file__))
PARTICULIERS = {'dreamt': 'dreamed', 'manoeuvre': 'maneuver', 'manoeuvring': 'maneuvering',
                'manoeuvres': 'maneuvers', 'counselling': 'counseling', 'counsellor': 'counselor',
                'travelling': 'traveling', 'travelled': 'traveled', 'traveller': 'traveler',
                'modelling': 'modeling', 'labelled': 'labeled', 'fulfil': 'fulfill',
                'fulfilment': 'fulfillment', 'judgement': 'judgment', 'grey': 'gray'}


def candidats(w):
    yield PARTICULIERS.get(w, w)
    yield w.replace('our', 'or')
    yield re.sub(r'is(e|ed|es|ing|ation|ations|ational|er|ers)$', r'iz\1', w)
    yield re.sub(r'ys(e|ed|es|ing)$', r'yz\1', w)
    yield re.sub(r'tre(s?)$', r'ter\1', w).replace('tred', 'tered')
    yield re.sub(r'ence(s?)$', r'ense\1', w)
    yield w.replace('sceptic', 'skeptic')


def main():
    am = {w.strip().lower() for w in open('/usr/share/dict/american-english', encoding='utf-8')}
    br = {w.strip().lower() for w in open('/usr/share/dict/british-english', encoding='utf-8')}
    mots = set()
    for chemin in glob.glob('datagen/modules/sources/*.US.txt') + ['datagen/aide/prose/US.tsv']:
        for ligne in open(chemin, encoding='utf-8'):
            mots.update(w.lower() for w in re.findall(r'[A-Za-z]+', re.sub(r'<[^>]*>', '', ligne)))
    # Keep the rows already there, so that a word rewritten since stays in the table.
    table = {}
    sortie = os.path.join(ICI, 'BritanniqueUS.tsv')
    if os.path.exists(sortie):
        for ligne in open(sortie, encoding='utf-8'):
            if not ligne.startswith('#') and '\t' in ligne:
                gb, us = ligne.rstrip('\n').split('\t')
                table[gb] = us
    for w in mots:
        if w in br and w not in am:
            for c in candidats(w):
                if c != w and c in am:
                    table[w] = c
                    break
    with open(sortie, 'w', encoding='utf-8') as f:
        f.write('# British spelling\tAmerican spelling (made by liste_britannique.py from SCOWL:'
                ' Debian wbritish and wamerican)\n')
        for gb in sorted(table):
            f.write(f'{gb}\t{table[gb]}\n')


if __name__ == '__main__':
    main()
