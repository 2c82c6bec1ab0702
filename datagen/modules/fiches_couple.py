#!/usr/bin/env python3
"""Writes the couple study's two lists beside its text module, from the module's source:
Couple.txt, every aspect key of a study domain that has a paragraph ("_AFF SOL LUN +++"), and
FichesCoupleTexteAbsent.txt, the aspect keys still pending in the coverage list (none once the
module is complete; the file's presence tells the study to check every key against Couple.txt).
The keys are the study's fixed codes, the same in every language: the French source is read.

Usage: fiches_couple.py <VzoCmp.FR.txt> <EnAttente.VzoCmp.tsv> <output folder>"""
import os
import re
import sys

source, attente, sortie = sys.argv[1:4]
FORME = re.compile(r'(AFF|SEX|MEN|PRO) [A-Z.]{3} [A-Z.]{3} (\+\+\+|---)')


def ecrire(nom, lignes):
    chemin = os.path.join(sortie, nom)
    with open(chemin + '.tmp', 'w', encoding='cp1252', newline='\r\n') as f:
        for l in lignes:
            f.write(l + '\n')
    os.replace(chemin + '.tmp', chemin)


presentes = []
for ligne in open(source, encoding='utf-8'):
    if ligne.startswith('= ') and FORME.fullmatch(ligne[2:].strip()):
        presentes.append('_' + ligne[2:].strip())
if not presentes:
    sys.exit(f'{source}: no aspect key of a study domain')
absentes = []
for ligne in open(attente, encoding='utf-8'):
    champs = ligne.rstrip('\n').split('\t')
    if len(champs) >= 2 and not ligne.startswith('#') and FORME.fullmatch(champs[1].strip()):
        absentes.append('_' + champs[1].strip())
ecrire('Couple.txt', presentes)
ecrire('FichesCoupleTexteAbsent.txt', absentes)
