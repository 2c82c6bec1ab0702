#!/usr/bin/env python3
"""Makes the spreadsheet fixtures of the chart import tests (xlwt, Debian python3-xlwt).

naissances.xls: rows of name, first name, date, time, country, town with no header row; the
time of the second row is a spreadsheet time (a fraction of a day), the third row is empty and
the fourth has an unreadable time. deux_colonnes.xls: a sheet of two columns only.
sans_prenom.xls: a first row without its first name. accents.xls: one row written with accents.
The people are invented test data.
"""
import sys
import xlwt

dossier = sys.argv[1].rstrip("/") + "/"

livre = xlwt.Workbook()
feuille = livre.add_sheet("Births")
lignes = [
    ["Aubert", "Lise", "15.03.1965", "14:30", "", ""],
    ["Bernard", "Marc", "02.11.1972", 0.5, "", ""],
    [],
    ["Caron", "Anne", "MAR 15, 1950", "abc", "", ""],
    ["Dupuis", "Paul", "01.01.2000", "02:30:00 PM", "", ""],
]
for r, ligne in enumerate(lignes):
    for c, valeur in enumerate(ligne):
        if valeur != "":
            feuille.write(r, c, valeur)
livre.save(dossier + "naissances.xls")

livre = xlwt.Workbook()
feuille = livre.add_sheet("Two")
feuille.write(0, 0, "Aubert")
feuille.write(0, 1, "Lise")
livre.save(dossier + "deux_colonnes.xls")

livre = xlwt.Workbook()
feuille = livre.add_sheet("Gap")
for r, ligne in enumerate([["Aubert", "", "15.03.1965", "14:30"], ["Bernard", "Marc", "02.11.1972", "10:00"]]):
    for c, valeur in enumerate(ligne):
        if valeur != "":
            feuille.write(r, c, valeur)
livre.save(dossier + "sans_prenom.xls")

# accents.xls: names and a town written with their accents, as a list kept by hand is.
livre = xlwt.Workbook()
feuille = livre.add_sheet("Accents")
for c, valeur in enumerate(["G\u00f3mez", "Luc\u00eda", "17.04.1978", "09:15", "Allemagne", "K\u00f6ln"]):
    feuille.write(0, c, valeur)
livre.save(dossier + "accents.xls")
