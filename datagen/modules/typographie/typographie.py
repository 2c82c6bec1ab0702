#!/usr/bin/env python3
"""One typography per language over the interpretation modules and the help pages.

Run from the tree's top folder: python3 datagen/modules/typographie/typographie.py [--check]
Without --check the sources are rewritten in place; with it, the places that break a rule are
listed and the exit status is 1 when there is one. The rules (also in the style guides):

- French: the typographic apostrophe (’) only; a no-break space (U+00A0) before ; : ! ? and inside
  « » (Windows-1252 has no narrow no-break space); quotations in « » rather than “ ”.
- Italian and English: the typographic apostrophe (’) only. English double quotes are “ ”;
  Italian and Spanish quotations stand in « » with no inner space.
- English: American spelling. The British forms replaced are those of `BritanniqueUS.tsv`, made
  by `liste_britannique.py` from the SCOWL word lists (Debian wamerican and wbritish).
Only the text is touched: key lines, directives, comments and condition lines of a module, and
the first column and the tags of a help page, stay as they are.
"""
import glob
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
NBSP = '\u00a0'


def fichiers(langue):
    sources = sorted(glob.glob(os.path.join('datagen', 'modules', 'sources', f'*.{langue}.txt')))
    aide = os.path.join('datagen', 'aide', 'prose', f'{langue}.tsv')
    return sources + ([aide] if os.path.exists(aide) else [])


def britanniques():
    table = {}
    with open(os.path.join(ICI, 'BritanniqueUS.tsv'), encoding='utf-8') as f:
        for ligne in f:
            if ligne.startswith('#') or not ligne.strip():
                continue
            gb, us = ligne.rstrip('\n').split('\t')
            table[gb] = us
    return table


def segments(ligne, aide):
    """Splits a line into (text, is_text) runs: tags and, for a help page, the first column are not text."""
    if aide:
        tab = ligne.find('\t')
        tete, reste = (ligne[:tab + 1], ligne[tab + 1:]) if tab >= 0 else ('', ligne)
        morceaux = [(tete, False)] if tete else []
        for m in re.split(r'(<[^>]*>|&[a-z]+;)', reste):
            if m:
                morceaux.append((m, not (m.startswith('<') or (m.startswith('&') and m.endswith(';')))))
        return morceaux
    if ligne[:1] in '=@#' or ligne.startswith('??'):
        return [(ligne, False)]
    return [(m, not m.startswith('<')) for m in re.split(r'(<[^>]*>)', ligne) if m]


LETTRE = r'[^\W\d_]'


def apostrophes(t):
    return re.sub(r"(?<=" + LETTRE + r")'", '’', t)


def guillemets(t):
    return t.replace('“', '«').replace('”', '»')


def francais(t, citations=True):
    t = apostrophes(t)
    if citations:
        t = re.sub(r'“\s*', '«' + NBSP, t)
        t = re.sub(r'\s*”', NBSP + '»', t)
    t = re.sub(r'« ', '«' + NBSP, t)
    t = re.sub(r' »', NBSP + '»', t)
    t = re.sub(r' ([;!?])', NBSP + r'\1', t)
    t = re.sub(r'(?<!\d) :', NBSP + ':', t)
    t = re.sub(r'(?<=' + LETTRE + r')([;!?])', NBSP + r'\1', t)
    return t


def anglais(t, table):
    t = apostrophes(t)
    t = re.sub(r'(^|(?<=[\s(\[—–-]))"', '“', t)
    t = t.replace('"', '”')

    def mot(m):
        w = m.group(0)
        us = table.get(w.lower())
        if us is None:
            return w
        return us[0].upper() + us[1:] if w[0].isupper() else us
    return re.sub(r'[A-Za-z]+', mot, t)


def regle(langue, famille0=False):
    # In a module of family 0 a single « opens a condition: its quotations keep “ ”.
    if langue == 'FR':
        return (lambda t: francais(t, False)) if famille0 else francais
    if langue == 'IT':
        return apostrophes if famille0 else lambda t: guillemets(apostrophes(t))
    if langue == 'SP':
        return (lambda t: t) if famille0 else guillemets
    if langue == 'US':
        table = britanniques()
        return lambda t: anglais(t, table)
    return lambda t: t


def main():
    verifier = '--check' in sys.argv
    fautes = 0
    for langue in ('FR', 'US', 'IT', 'SP'):
        for chemin in fichiers(langue):
            aide = chemin.endswith('.tsv')
            with open(chemin, encoding='utf-8', newline='') as f:
                lignes = f.read().split('\n')
            corrige = regle(langue, '@famille 0' in lignes)
            nouvelles = []
            for n, ligne in enumerate(lignes, 1):
                nouvelle = ''.join(corrige(m) if texte else m for m, texte in segments(ligne, aide))
                if nouvelle != ligne:
                    fautes += 1
                    if verifier:
                        print(f'{chemin}:{n}: typography of the language not followed')
                nouvelles.append(nouvelle)
            if not verifier and nouvelles != lignes:
                with open(chemin, 'w', encoding='utf-8', newline='') as f:
                    f.write('\n'.join(nouvelles))
    if verifier and fautes:
        sys.exit(1)
    print(f'{fautes} lines {"to mend" if verifier else "mended"}')


if __name__ == '__main__':
    main()
