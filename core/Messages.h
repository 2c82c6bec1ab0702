#pragma once
// Message boxes asked for by the lower layers. The windowed layer installs the real boxes at
// start-up; until then (and in tests) messages go to the standard error stream. Tests may
// install a recorder to see what would have been shown.

#include <QString>
#include <QStringList>
#include <functional>

namespace Messages {

// The program's name: the title of a box that names none.
inline const QString TitreProgramme = QStringLiteral("Velmor 11");

// ReessayerAnnuler is a warning that offers to try again (a drive or a share that cannot be read).
enum class Boutons { Ok, OkAnnuler, OuiNon, OuiNonAnnuler, ReessayerAnnuler };
enum class Reponse { Ok, Annuler, Oui, Non, Reessayer };

using Afficheur = std::function<Reponse(const QString& texte, const QString& titre, Boutons boutons)>;

// Installs the function that shows boxes; an empty function restores the default.
void Installer(Afficheur afficheur);

// Shows a box and returns the user's answer. When nothing can be asked the answer is Ok, Oui, or
// Annuler for a Retry/Cancel box (nobody is there to mend what failed, so trying again would
// never end).
Reponse Afficher(const QString& texte, const QString& titre = QString(), Boutons boutons = Boutons::Ok);

// Remembers the messages shown while it lives, answering every box with `reponse`.
class Enregistreur {
public:
    explicit Enregistreur(Reponse reponse = Reponse::Ok);
    ~Enregistreur();
    Enregistreur(const Enregistreur&) = delete;
    Enregistreur& operator=(const Enregistreur&) = delete;
    QStringList textes;
    QStringList titres;

private:
    Afficheur m_precedent;
};

}  // namespace Messages
