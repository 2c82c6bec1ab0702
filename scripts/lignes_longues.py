#!/usr/bin/env python3
"""Breaks the C++ lines longer than 120 columns, with clang-format and .clang-format, touching only
the statements that hold such a line (the rest of each file keeps its hand layout).

    python3 scripts/lignes_longues.py             every .cpp and .h file git knows
    python3 scripts/lignes_longues.py FILE...     these files only
    python3 scripts/lignes_longues.py --verifier DIR   lists the long lines of the sources under DIR (the
                                                       build folders left out) and fails when there is one
"""
import os
import subprocess
import sys

LIMITE = 120


def lignes_longues(chemin):
    try:
        with open(chemin, encoding='utf-8') as f:
            lignes = f.read().split('\n')
    except (OSError, UnicodeDecodeError):
        return []
    return [i + 1 for i, ligne in enumerate(lignes) if len(ligne) > LIMITE]


def sources(racine):
    for dossier, sous, noms in os.walk(racine):
        sous[:] = sorted(d for d in sous if not d.startswith(('.', 'build')) and d != 'node_modules')
        for nom in sorted(noms):
            if nom.endswith(('.cpp', '.h')):
                yield os.path.join(dossier, nom)


def verifier(racine):
    trouvees = 0
    for chemin in sources(racine):
        for n in lignes_longues(chemin):
            print(f'{os.path.relpath(chemin, racine)}:{n}: longer than {LIMITE} columns')
            trouvees += 1
    if trouvees:
        print(f'{trouvees} lines longer than {LIMITE} columns: python3 scripts/lignes_longues.py breaks them')
    return 1 if trouvees else 0


def main(arguments):
    if arguments[:1] == ['--verifier']:
        return verifier(arguments[1] if len(arguments) > 1 else '.')
    fichiers = arguments or subprocess.run(['git', 'ls-files', '*.cpp', '*.h'], capture_output=True, text=True,
                                           check=True).stdout.split()
    total = 0
    for chemin in fichiers:
        if not chemin.endswith(('.cpp', '.h')):
            continue
        longues = lignes_longues(chemin)
        if not longues:
            continue
        subprocess.run(['clang-format', '-i', '--style=file'] + [f'--lines={n}:{n}' for n in longues] + [chemin],
                       check=True)
        total += len(longues)
    reste = sum(len(lignes_longues(c)) for c in fichiers if c.endswith(('.cpp', '.h')))
    print(f'{total} lines broken, {reste} still longer than {LIMITE} columns')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
