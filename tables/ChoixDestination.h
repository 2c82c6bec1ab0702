#pragma once
// The output destination dialog's logic (FilePrnt): before a standard interpretation text is
// generated, the user sends it to the printer or to a rich-text file of the "Velmor_MyRTF"
// folder (then opened, or not, in a word processor), or asks for the script check instead. The
// model keeps the choices and the enabling rules; OK writes the listing state (ModeAffichage,
// ModeOuvertureListe, CheminListe) and the three flags below, Cancel only DialogueAnnule.
//
// The file name is checked at OK (the user types it): an empty name, a folder separator, "." or
// ".." are refused with a message and the dialog stays open; ".rtf" is added when missing. The
// generator writes the file itself (through a temporary file and a rename).
//
// Owns OuvrirTraitementTexte, TraitementTexteChoisi and VerificationCanevas.

#include <QString>
#include <cstdint>

// The generated file is opened in a word processor afterwards.
inline bool OuvrirTraitementTexte = false;
// The word processor chosen: 0 none, 1 the desktop's rich-text editor, 2 Word, 3 Writer.
inline int16_t TraitementTexteChoisi = 0;
// The script check is shown instead of the text.
inline bool VerificationCanevas = false;

namespace ChoixDestination {

struct Contexte {
    bool menuOptions = false;          // the command is a standard interpretation text
    bool verificationOfferte = false;  // an interpretation other than a dated one, or command 35
    bool word = false;                 // a Word program was found
    bool writer = false;               // a Writer program was found
    QString nomCarte;                  // the first chart's name made fit for a file name
};

class Modele {
public:
    explicit Modele(Contexte contexte);

    // Controls.
    bool imprimante = false;           // OptDest(0); OptDest(1) otherwise
    QString fichier;                   // txtPrintFile
    int traitement = 1;                // ChxEdit(0..3)
    bool verification = false;         // ChxMiseAuPt
    const Contexte& Ctx() const { return m_c; }

    // What is enabled.
    bool DestinationsActives() const { return !verification; }
    bool FichierActif() const { return !verification && !imprimante; }
    bool TraitementVisible(int i) const { return i <= 1 || (i == 2 ? m_c.word : m_c.writer); }

    // A file name typed by the user, checked: the name with `extension` added when missing, or
    // empty and the message set when it is empty, holds a folder separator or a NUL, or is "." or
    // "..".
    static QString VerifierNom(const QString& nom, const QString& extension, QString& message);

    // OK: false (and nothing written) when the file name is refused. Cancel: DialogueAnnule only.
    bool Accepter(QString& message);
    void Annuler();

private:
    Contexte m_c;
};

} // namespace ChoixDestination
