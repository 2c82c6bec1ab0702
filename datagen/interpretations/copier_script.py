#!/usr/bin/env python3
"""Copies an interpretation script written as UTF-8 text to the Windows-1252 code page with
CR LF line ends, as the script reader reads them.  Usage: copier_script.py SOURCE OUTPUT"""
import os
import sys

source, sortie = sys.argv[1], sys.argv[2]
texte = open(source, encoding='utf-8').read().replace('\r\n', '\n')
try:
    octets = texte.replace('\n', '\r\n').encode('cp1252')
except UnicodeEncodeError as e:
    sys.exit(f'{source}: character {texte[e.start]!r} is outside Windows-1252')
temporaire = sortie + '.tmp'
with open(temporaire, 'wb') as f:
    f.write(octets)
os.replace(temporaire, sortie)
