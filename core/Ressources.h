#pragma once
// Texts by number: the language library of the current language and the operations that
// pick one form or one part of a text, fill its placeholders and clean a caption.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

struct Lexa11Entree;
struct Lexa11Table;

// Current interface language: 0 "XX" (no library), 1 "FR", 2 "US", 3 "IT", 4 "SP", 5 "DE", 6 "AR".
inline int16_t LangueCourante = 0;
// Two-letter code of LangueCourante; part of the library's file name.
inline QString CodeLangueTexte = QStringLiteral("XX");

// The texts object: answers a text by number from the loaded library.
class QorRes1 {
public:
    explicit QorRes1(const Lexa11Table* table = nullptr) : m_table(table) {}

    void setLangue(int16_t langue) { m_langue = langue; }
    int16_t langue() const { return m_langue; }

    // The text of number `id`, or `id` in decimal when there is none.
    QString Aff(int32_t id) const;
    // True when the library holds a text of number `id` that is not empty.
    bool ATexte(int32_t id) const;

private:
    // The entry of a non-empty text of number `id`, null when none.
    const Lexa11Entree* Entree(int32_t id) const;
    const Lexa11Table* m_table;
    int16_t m_langue = 0;
};

// The one texts object; null before the load and after the unload.
inline std::unique_ptr<QorRes1> TextesLangue;

namespace Ressources {

// The file name of a language library: "Lexa11" + code + the platform's library suffix.
QString NomBibliotheque(const QString& code);

// Opens (true) the library of the current language and creates TextesLangue, or releases
// both (false). Returns true when TextesLangue was created. The library is looked for in
// DossierProgramme, then in the other folders of the program's own data (never elsewhere).
bool ChargerLangue(bool ouvrir);

// Extra folders searched after DossierProgramme (the folder of the executable's libraries).
void DefinirDossiersBibliotheques(const QStringList& dossiers);

// The text of a number (through TextesLangue; the number itself when no texts object exists).
QString Texte(int32_t id);
// The same, by the short name the dialogs' code reads best with.
inline QString T(int32_t id) { return Texte(id); }

QString TexteLong(int32_t id);
// True when the current language has no text of number `id`, or an empty one, or when its part
// before the first "^" is empty: a language switches a command off by leaving its text empty.
bool TexteLongVide(int32_t id);
QString TexteCourt(int32_t id);
QString TexteMenu(int32_t id, int16_t forme);
QString TextePartie(int32_t id, int16_t n);
// Text `id` with placeholders replaced; arguments are pairs (placeholder, value).
QString TexteParametres(int32_t id, const QStringList& paires);
QString NettoyerLibelle(const QString& libelle);

// The forms and parts of an already-read text (the same rules as above).
QString PartieDeTexte(const QString& texte, int16_t n);
QString FormeMenu(const QString& texte, int16_t forme);

}  // namespace Ressources
