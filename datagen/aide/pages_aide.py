#!/usr/bin/env python3
"""Writes the help pages of the four languages from the program's own sources.

Every command of the command table gets a page (title, menu path, keyboard shortcut, key of the
chart window), the commands sharing a page being listed together; every page the topic table names
exists; the contents page lists them by menu. The prose of a page, when written, comes from
prose/<LANGUAGE>.tsv ("<page><TAB><html>", authored by the project). The technical help's pages
("@tech/<page>" in the prose) go to the folder of text 1007. The summer-time help (the folder of text
1006) gets a page for every number of datagen/pays/Pays.tsv with the changes of legal time of its
IANA zone from 1900 to 2030, computed from the system's tzdata (Debian package tzdata, through
Python's zoneinfo). The presentation of the training lessons ("@intro8") is written as
Intro8<LANGUAGE>.rtf, those of the lessons of the Uranian and studies modules ("@intro1HLV",
"@intro1VZO") as Intro1<LANGUAGE>.HLV.rtf and Intro1<LANGUAGE>.VZO.rtf, and the "How to..." document
of the Help menu ("@howto") as HowTo<LANGUAGE>.rtf, and the help documents of the studies and Uranian
modules ("@aideVZO", "@aideHLV") as VZOHelp<LANGUAGE>.rtf and HLVHelp<LANGUAGE>.rtf, and that of the
chart interpretation window ("@aideOVN") as OVNHelp<LANGUAGE>.rtf.

usage: pages_aide.py <source tree> <data folder> <stamp file>
"""
import datetime
import html
import os
import re
import sys
import urllib.parse
import zoneinfo

LANGUES = ["FR", "US", "IT", "SP"]
# The pages of the top menus (the topic table's numbers 1000 to 2000) and the menus they describe.
PAGES_MENUS = {"MenuFichiers": "Men0", "MenuNatal": "Men1", "MenuCompar": "Men2", "MenuTransits": "Men3",
               "MenuRevol": "Men4", "MenuDirect": "Men5", "MenuTextes": "Men8", "MenuAide": "Men7",
               "MenuOptions": "Men6"}


def lire_tsv(chemin):
    with open(chemin, encoding="utf-8") as f:
        for ligne in f.read().split("\n"):
            ligne = ligne.rstrip("\r")
            if not ligne or ligne.startswith("#"):
                continue
            yield ligne.split("\t")


def lire_textes(chemin):
    textes = {}
    for champs in lire_tsv(chemin):
        if len(champs) >= 2 and champs[0].isdigit():
            textes[int(champs[0])] = champs[1]
    return textes


def lire_sujets(chemin):
    pages, ordre = {}, []
    for champs in lire_tsv(chemin):
        if len(champs) < 2:
            continue
        page = champs[1]
        for g in champs[0].split():
            a, _, b = g.partition("-")
            for n in range(int(a), int(b or a) + 1):
                pages[n] = page
        ordre.append(page)
    return pages, ordre


def page_de(sujets, n):
    if n in sujets:
        return sujets[n] or "2ixx"
    if 9301 <= n <= 9395:
        return "France%02d" % (n - 9300)
    return str(n)


def legende(texte):
    t = re.sub(r"\|\d", "", texte or "").replace("&", "")
    t = t.split("|")[0].split("^")[0].strip()
    return t.rstrip(".").strip() or ""


def lien(page):
    return urllib.parse.quote(page + ".htm")


# The changes of legal time of a zone shown by the summer-time help, from the system's IANA data
# (Debian tzdata, the source of the program's own summer-time files): the states (offset from UT,
# summer-time part, abbreviation) in force from 1900 to 2030 and the UT moment each one starts.
ANNEE_DEBUT, ANNEE_FIN = 1900, 2030
_changements = {}


def transitions(zone):
    """The moments of change (seconds since 1970, UTC) that the zone's TZif file lists, and whether
    its rule for the years after them changes the time (a rule with summer time); without the file
    (another reader of the zones), no moment and a rule to search."""
    try:
        from zoneinfo import _common, _tzpath
        chemin = _tzpath.find_tzfile(zone)
        if not chemin:
            return [], True
        with open(chemin, "rb") as f:
            donnees = _common.load_data(f)
        regle = donnees[5]
        return sorted(donnees[1]), regle is None or "," in (regle.decode() if isinstance(regle, bytes) else regle)
    except Exception:
        return [], True


def changements(zone):
    if zone in _changements:
        return _changements[zone]
    tz = zoneinfo.ZoneInfo(zone)
    utc = datetime.timezone.utc

    def etat(t):
        lt = t.astimezone(tz)
        return (lt.utcoffset(), lt.dst() or datetime.timedelta(0), lt.tzname())

    t = datetime.datetime(ANNEE_DEBUT, 1, 1, tzinfo=utc)
    fin = datetime.datetime(ANNEE_FIN + 1, 1, 1, tzinfo=utc)
    pas = datetime.timedelta(days=3)
    precedent = etat(t)
    liste = [(None, precedent)]
    # The moments of change that the zone's file lists are read from it; the years after its last
    # one (its rule for the future) are searched in steps of three days.
    moments, regle_changeante = transitions(zone)
    for moment in moments:
        m = datetime.datetime.fromtimestamp(moment, utc)
        if not t < m < fin:
            continue
        e = etat(m)
        if e != precedent:
            if e[:2] != precedent[:2]:
                liste.append((m, e))
            precedent = e
        t = m
    if not regle_changeante:
        t = fin
    while t < fin:
        suivant = min(t + pas, fin)
        e = etat(suivant)
        if e != precedent:
            # The moment of the change, to the second.
            bas, haut = t, suivant
            while haut - bas > datetime.timedelta(seconds=1):
                milieu = bas + (haut - bas) / 2
                if etat(milieu) == precedent:
                    bas = milieu
                else:
                    haut = milieu
            haut = haut.replace(microsecond=0)
            e = etat(haut)
            if e[:2] != precedent[:2]:
                liste.append((haut, e))
            precedent = e
        t = suivant
    _changements[zone] = liste
    return liste


def decalage(d):
    minutes = int(d.total_seconds() // 60)
    signe = "-" if minutes < 0 else "+"
    minutes = abs(minutes)
    return "%s%d:%02d" % (signe, minutes // 60, minutes % 60)


_lignes_zone = {}


def lignes_zone(zone):
    """The changes of a zone as the tables show them, in every language: the local date, "LMT" or
    the offset, and whether it is summer time."""
    if zone not in _lignes_zone:
        lignes = []
        for debut, (offset, ete, nom) in changements(zone):
            if debut is None:
                quand = "%d-01-01" % ANNEE_DEBUT
            else:
                # Dated in the local legal time in force before the change.
                avant = debut - datetime.timedelta(seconds=1)
                local = debut + avant.astimezone(zoneinfo.ZoneInfo(zone)).utcoffset()
                quand = local.strftime("%Y-%m-%d %H:%M")
            lignes.append((html.escape(quand), nom == "LMT", decalage(offset), bool(ete)))
        _lignes_zone[zone] = lignes
    return _lignes_zone[zone]


def tableau_ete(zone, textes):
    lignes = ['<tr><th>%s</th><th>%s</th><th>%s</th></tr>' % tuple(
        html.escape(textes[n]) for n in (8912, 8913, 8914))]
    for quand, lmt, offset, ete in lignes_zone(zone):
        if lmt:
            valeur, estival = textes[8917], ""
        else:
            valeur, estival = offset, textes[8915] if ete else textes[8916]
        lignes.append("<tr><td>%s</td><td>%s</td><td>%s</td></tr>" % (
            quand, html.escape(valeur), html.escape(estival)))
    return "<p>%s</p>\n<table border=\"1\" cellpadding=\"3\">%s</table>" % (
        html.escape(textes[8911].replace("|1", zone)), "".join(lignes))


def ecrire_aide_ete(source, donnees, textes, sujets, ecrire):
    """The summer-time help of a language: a page for every country and region of the country
    table, named by the topic table, with its changes of legal time; the contents lists them."""
    dossier = os.path.join(donnees, os.path.splitext(textes[1006].strip().lower())[0], "html")
    os.makedirs(dossier, exist_ok=True)
    par_page = {}
    for champs in lire_tsv(os.path.join(source, "datagen/pays/Pays.tsv")):
        if not champs[0].isdigit() or len(champs) < 4 or not champs[3]:
            continue
        n = int(champs[0])
        page = sujets.get(n, None)
        if page is None:
            page = page_de(sujets, n)
        par_page.setdefault(page or "4c6w", []).append((n, champs[3]))
    france = textes.get(9076, "France")

    def nom(n):
        if 9301 <= n <= 9396:
            return "%s %s" % (france, "2A" if n == 9320 else "2B" if n == 9396 else "%02d" % (n - 9300))
        t = textes.get(n, "").strip()
        return t.replace(" #", " - ") if t and t != "!" else str(n)

    entrees = []
    for page, numeros in sorted(par_page.items(), key=lambda p: nom(p[1][0][0]).lower()):
        titre = nom(numeros[0][0])
        corps = ""
        for n, zone in numeros:
            if len(numeros) > 1:
                corps += "\n<h2>%s</h2>" % html.escape(nom(n))
            corps += "\n" + tableau_ete(zone, textes)
        ecrire(page, titre, corps, dossier)
        entrees.append('<li><a href="%s">%s</a></li>' % (lien(page), html.escape(titre)))
    contenu = "<ul>%s</ul>" % "".join(entrees)
    for page in ("Sommaire", "Index", "4c6w"):
        ecrire(page, textes[8918], contenu, dossier)


def rtf(texte):
    """Plain text as RTF: the escapes of the control characters, then Windows-1252 bytes as \\'hh."""
    sortie = []
    for c in texte.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}"):
        o = c.encode("cp1252")[0] if ord(c) > 127 else ord(c)
        sortie.append("\\'%02x" % o if o > 127 else c)
    return "".join(sortie)


def ecrire_intro_rtf(chemin, paragraphes):
    """The presentation of a set of lessons, or a document of the Help menu: a plain RTF document,
    its first paragraph as title; a paragraph starting with "!" is set in bold."""
    lignes = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20"]
    lignes.append("\\b\\fs24 %s\\b0\\fs20\\par" % rtf(paragraphes[0]))
    for p in paragraphes[1:]:
        if p.startswith("!"):
            lignes.append("\\par\\b %s\\b0\\par" % rtf(p[1:]))
        else:
            lignes.append("%s\\par" % rtf(p))
    lignes.append("}")
    with open(chemin, "w", encoding="ascii", newline="\r\n") as f:
        f.write("\n".join(lignes) + "\n")


def main():
    source, donnees, temoin = sys.argv[1:4]
    commandes = []
    for champs in lire_tsv(os.path.join(source, "shell/donnees/Commandes.tsv")):
        if champs[0].isdigit() and int(champs[0]) > 0 and len(champs) > 1 and champs[1].isdigit():
            commandes.append((int(champs[0]), int(champs[1])))
    menus, items, sous = {}, [], {}
    for champs in lire_tsv(os.path.join(source, "shell/donnees/MenuPrincipal.tsv")):
        if champs[0] == "menu":
            menus[champs[2]] = (int(champs[1]), int(champs[3]))
        elif champs[0] == "item":
            items.append((champs[1], int(champs[2]), int(champs[3]), champs[4] if len(champs) > 4 else ""))
        elif champs[0] == "sub":
            sous[champs[1]] = (champs[2], int(champs[3]))
    touches = {}
    for champs in lire_tsv(os.path.join(source, "shell/donnees/Touches.tsv")):
        if len(champs) > 1 and champs[1].isdigit():
            touches.setdefault(int(champs[1]), []).append(champs[0])
    sujets, ordre = lire_sujets(os.path.join(source, "help/donnees/SujetsAide.tsv"))
    par_index = {(a, i): c for a, i, c, _ in items}

    for langue in LANGUES:
        textes = lire_textes(os.path.join(source, "langlib/texts/%s.txt" % langue))
        prose = {}
        chemin_prose = os.path.join(os.path.dirname(__file__), "prose", langue + ".tsv")
        intro = []
        documents = {}
        for champs in lire_tsv(chemin_prose):
            if champs[0] == "@intro8":
                intro = champs[1:]
            elif champs[0] in ("@intro1HLV", "@intro1VZO", "@howto", "@aideVZO", "@aideHLV", "@aideOVN"):
                documents[champs[0]] = champs[1:]
            elif len(champs) >= 2:
                prose[champs[0]] = prose.get(champs[0], "") + champs[1]
        titre_cmd = {c: legende(textes.get(t, "")) for c, t in commandes}

        def chemin_menu(tableau):
            if tableau in menus:
                return [legende(textes.get(menus[tableau][1], ""))]
            if tableau in sous:
                parent, index = sous[tableau]
                return chemin_menu(parent) + [titre_cmd.get(par_index.get((parent, index), 0), "")]
            return []

        menu_de, raccourci = {}, {}
        for tableau, index, c, touche in items:
            if c > 0:
                menu_de.setdefault(c, " > ".join(p for p in chemin_menu(tableau) + [titre_cmd.get(c, "")] if p))
                if touche:
                    raccourci.setdefault(c, touche)

        dossier = os.path.join(donnees, os.path.splitext(textes[1008].strip().lower())[0], "html")
        os.makedirs(dossier, exist_ok=True)
        pages = {}
        for c, _ in commandes:
            pages.setdefault(page_de(sujets, c), []).append(c)
        for p in ordre:
            pages.setdefault(p or "2ixx", [])
        pages.setdefault("Sommaire", [])

        def ecrire(page, titre, corps, dossier=dossier):
            with open(os.path.join(dossier, page + ".htm"), "w", encoding="utf-8") as f:
                f.write('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>%s</title></head><body>\n'
                        % html.escape(titre))
                f.write("<h1>%s</h1>\n%s\n" % (html.escape(titre), corps))
                if page != "Sommaire":
                    f.write('<p><a href="%s">%s</a></p>\n' % (lien("Sommaire"), html.escape(textes[8963])))
                f.write("</body></html>\n")

        def liste_menu(tableau):
            entrees = []
            for t, index, c, _ in items:
                if t == tableau and c > 0 and c in titre_cmd:
                    entrees.append('<li><a href="%s">%s</a></li>' % (lien(page_de(sujets, c)),
                                                                   html.escape(titre_cmd[c] or str(c))))
            return "<ul>%s</ul>" % "".join(entrees) if entrees else ""

        for page, cmds in sorted(pages.items()):
            if page == "Sommaire":
                continue
            titres = [titre_cmd.get(c, "") for c in cmds if titre_cmd.get(c, "")]
            titre = titres[0] if titres else page.strip()
            corps = prose.get(page, "")
            if page in PAGES_MENUS and PAGES_MENUS[page] in menus:
                titre = legende(textes.get(menus[PAGES_MENUS[page]][1], "")) or titre
                corps += liste_menu(PAGES_MENUS[page])
            for c in cmds:
                lignes = ["<li>%s %d</li>" % (html.escape(textes[8973]), c)]
                if c in menu_de:
                    lignes.append("<li>%s %s</li>" % (html.escape(textes[8970]), html.escape(menu_de[c])))
                if c in raccourci:
                    lignes.append("<li>%s %s</li>" % (html.escape(textes[8971]), html.escape(raccourci[c])))
                for t in touches.get(c, []):
                    lignes.append("<li>%s %s</li>" % (html.escape(textes[8972]), html.escape(t)))
                corps += "\n<h2>%s</h2>\n<ul>%s</ul>" % (html.escape(titre_cmd.get(c, "") or str(c)), "".join(lignes))
            ecrire(page, titre, corps)

        # The contents: the prose, then every command page by menu, then the others.
        vus, corps = set(), prose.get("Sommaire", "")
        for tableau, (rang, texte) in sorted(menus.items(), key=lambda m: m[1][0]):
            entrees = []
            for t, index, c, _ in items:
                if t == tableau and c > 0 and c in titre_cmd:
                    p = page_de(sujets, c)
                    vus.add(p)
                    entrees.append('<li><a href="%s">%s</a></li>' % (lien(p), html.escape(titre_cmd[c] or str(c))))
            if entrees:
                corps += "\n<h2>%s</h2>\n<ul>%s</ul>" % (html.escape(legende(textes.get(texte, ""))), "".join(entrees))
        autres = ['<li><a href="%s">%s</a></li>' % (lien(p), html.escape(
            (titre_cmd.get(pages[p][0], "") if pages[p] else "") or p.strip()))
            for p in sorted(pages) if p not in vus and p != "Sommaire"]
        corps += "\n<h2>%s</h2>\n<ul>%s</ul>" % (html.escape(textes[8974]), "".join(autres))
        ecrire("Sommaire", legende(textes[1193]), corps)

        # The technical help: a folder of its own, named by text 1007, from the prose "@tech/<page>".
        dossier_tech = os.path.join(donnees, os.path.splitext(textes[1007].strip().lower())[0], "html")
        os.makedirs(dossier_tech, exist_ok=True)
        for cle, corps in prose.items():
            if cle.startswith("@tech/"):
                ecrire(cle[len("@tech/"):], legende(textes[1194]), corps, dossier_tech)

        ecrire_aide_ete(source, donnees, textes, sujets, ecrire)
        if intro:
            ecrire_intro_rtf(os.path.join(donnees, "Intro8%s.rtf" % langue), intro)
        noms = {"@intro1HLV": "Intro1%s.HLV.rtf", "@intro1VZO": "Intro1%s.VZO.rtf", "@howto": "HowTo%s.rtf",
                "@aideVZO": "VZOHelp%s.rtf", "@aideHLV": "HLVHelp%s.rtf",
                "@aideOVN": "OVNHelp%s.rtf"}
        for cle, paragraphes in documents.items():
            ecrire_intro_rtf(os.path.join(donnees, noms[cle] % langue), paragraphes)

    with open(temoin, "w") as f:
        f.write("ok\n")


if __name__ == "__main__":
    main()
