#pragma once
// The lists of the list chooser (module S0A): the list text of a chart line, the chart items of a
// chart file of any kind, the number written after "~", chart number n of a file, the search of
// one chart file for a name or for the birthdays of a period, the search of several files, and
// the removal of one listed chart from its file.
//
// Every chart item keeps the exact line it was made from and that line's index in the file, so
// that a chosen, moved or deleted item always acts on that line and no other, whatever other
// lines (comments, empty lines, charts of the same name) the file holds. A rewrite checks that
// the file still holds that line at that place (else it looks for the identical line) before it
// touches anything, keeps the backup copy and replaces the file atomically (EcritureCartes.h).

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace S0A {

// One listed chart: the text shown, the index of its line in the file (from 0, every line read
// counted; for AAF and QCK files the chart's rank) and the chart line itself (deciphered for a
// protected file, as it stands in the file otherwise).
struct ElementCarte {
    QString texte;
    int32_t ligne = -1;
    QString contenu;
};

// The chart names are masked: the registry value "Confidential" reads as the number 1.
bool ModeConfidentiel();
// The list text of a chart line: name " -(" DD MM YYYY ")" with parentheses, name, two blanks and
// the date without; the name alone + " (bad format)" for a line with one comma; empty without a
// comma. In confidential mode the name is its first five characters + "*****". Under start code
// 205 the notes follow the date.
QString TexteListeCarte(const QString& ligne, bool parentheses, bool confidentiel);
// The number after the first "~" read as a numeric prefix (0 when none can be read); -1 without "~".
int32_t GetNumeroApresTilde(const QString& texte);
// The chart items of a chart file (full path; a protected file's ".gam_" name is read from the
// program folder). Numbered lists end each text with " ~" and the count from 1. False, with the
// reason shown, when the file cannot be read: text 1466 for a missing file, else "OOM #", the
// progress marker, " - ", the reason, a line break, "N=" and the number of items listed.
bool ChargerListeCartes(const QString& chemin, bool numerote, QList<ElementCarte>& elements,
                        QString* erreur = nullptr);
// Chart line number `numero` (from 1, lines holding a comma) of a file into LigneCarteCourante;
// empty for -1, a missing file or a number past the last chart.
void LireLigneNumero(QString& chemin, int32_t numero);
// The chart lines (those holding a comma) of a chart file of any kind, deciphered for a protected
// collection, in file order; false when the file cannot be read.
bool LignesCartesLisibles(const QString& chemin, QStringList& lignes);

// ---- Searching chart files ------------------------------------------------------------------------
// One hit: the chooser's text (" 12 Natal.gam * line"), the file's folder and name, the line's
// index in the file (from 0, every line read) and the line (deciphered).
struct Trouvaille {
    QString texte;
    QString dossier;
    QString fichier;
    int32_t ligne = -1;
    QString contenu;
};
// The text of a birthday search: "¤¤¤¤", month and day on two digits, then the number of days.
QString TexteAnniversaire(int mois, int jour, int jours);
// Searches one chart file (folder + name) and appends its hits. `texte` is the text sought in
// capitals, or a birthday text (reference day and month from JourDat and MoisDat). With
// `dechiffrer` a protected line is deciphered before it is tested. The scan stops at the second
// empty line. A missing or unreadable file gives nothing.
void ChercherDansFichierCartes(bool dechiffrer, const QString& dossier, const QString& nom, const QString& texte,
                               QList<Trouvaille>& trouvailles);
// The text sought: trimmed, in capitals, and under start code 200 folded to plain letters.
QString PreparerTexteRecherche(const QString& texte);
// The files of a folder search: "*.gam" of the folder, the protected collections of the program
// folder (".ga_" names) and "*.aaf" of the folder, as full paths.
QStringList FichiersDuDossier(const QString& dossier);
// Searches the files (full paths) in order, then, with `protegesAussi`, every protected
// collection of the program folder not searched yet: a file is searched once. A listed
// "STAT.GAM" (any case) is first saved into the backup folder (GAM::SauverStatGam). `apresFichier`
// is called with the index of each listed path once it has been searched.
QList<Trouvaille> ChercherDansFichiers(bool dechiffrer, const QStringList& chemins, const QString& texte,
                                      bool protegesAussi,
                                      const std::function<void(qsizetype index)>& apresFichier = {});
// Reads a chosen hit text back: the line index and the chart line; false when the text holds no
// blank or no " * ".
bool LireTrouvaille(const QString& tag, int32_t& ligne, QString& fichier, QString& contenu);

// ---- Removing listed charts -----------------------------------------------------------------------
// The index of `contenu` in `lignes`: `ligne` when the line still stands there, else the first
// identical line; -1 when the file no longer holds it.
int32_t RetrouverLigne(const QStringList& lignes, int32_t ligne, const QString& contenu);
// Removes the listed charts (exact lines) from a plain chart file (kind 1), keeping its backup
// copy. False, with the reason, when the file is not a plain chart file, could not be read or
// written, or no longer holds one of the lines (nothing is then changed).
bool SupprimerCartes(const QString& chemin, const QList<ElementCarte>& elements, QString* erreur = nullptr);

}  // namespace S0A
