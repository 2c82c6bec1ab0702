#pragma once
// The card list of the study engine: a bounded, ordered list of card keys that a study generator
// (natal, couple or dated forecast) fills and that the study driver reads back to build the
// interpretation document. A card is a text whose first character says what it is ("_" keyed
// paragraph, "~" layout command, "#" table row, ...).
//
// In a dated study (Etude 2) every "_" card gets a variant number, so that one key met several
// times calls up different variants of the module's paragraph: the card is read back as its key,
// a blank and the number on at least two digits. The number of variants of a dated key comes from
// the three short domain tables (love "AMO ", health "SAN ", profession "PRO ") of EtudeFiches.cpp.
//
// A list that was never set up has bound 0 and drops every card; a full list drops further cards
// without a word. Owns nothing global; installs no hook.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class ZvFiche {
public:
    void SetTexteDuJour(int16_t v) { TexteDuJour = v; }
    int16_t GetTexteDuJour() const { return TexteDuJour; }
    void SetInitNumTxt(int16_t v) { InitNumTxt = v; }
    int16_t GetInitNumTxt() const { return InitNumTxt; }
    void SetEtude(int16_t v) { Etude = v; }
    int16_t GetEtude() const { return Etude; }

    // Empties the list and sets its bound; keeps Etude, clears InitNumTxt and TexteDuJour.
    void InitListe(int16_t nbFicheMax);
    // Appends a card (dropped when the list is full), numbering it in a dated study.
    void Memo(const QString& clef);
    // Number of text variants of a dated key ("_AMO ASC SOL +++" ...); "AUCU..." gives 4; 0 unknown.
    static int16_t GetDatesVariantesMax(const QString& clef);

    int16_t GetFicheNb() const { return NbFiches; }
    int16_t GetFicheMax() const { return NbFicheMax; }
    // Card n (0..bound) as read back: a dated text card with " " + its variant on two digits.
    QString GetClef(int16_t n) const;
    int16_t GetDatesNumTxt(int16_t n) const;

    // Writes the cards as stored (entry 0, empty, first) to dossier + "Liste.txt", one a line
    // ended by CR LF, through the checked writer. A folder text longer than one character gets
    // its separator added (in the caller's variable). False with `erreur` when it cannot be written.
    bool WriteFile(QString& dossier, QString* erreur = nullptr) const;

private:
    QStringList Clefs;
    std::vector<int16_t> NumTxt;
    int16_t NbFiches = 0;
    int16_t NbFicheMax = 0;
    int16_t Etude = 0;
    int16_t InitNumTxt = 0;
    int16_t TexteDuJour = 0;
};
