#!/usr/bin/env python3
"""Writes the help pages of the four languages from the program's own sources.

Every command of the command table gets a page (title, menu path, keyboard shortcut, key of the
chart window), the commands sharing a page being listed together; every page the topic table names
exists; the contents page lists them by menu. The prose of a page, when written, comes from
prose/<LANGUAGE>.tsv ("<page><TAB><html>", authored by the project).

usage: pages_aide.py <source tree> <data folder> <stamp file>
"""
import html
import os
import re
import sys
import urllib.parse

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
        for champs in lire_tsv(chemin_prose):
            if len(champs) >= 2:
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

    with open(temoin, "w") as f:
        f.write("ok\n")


if __name__ == "__main__":
    main()
