// Fuzz harness of the list chooser's readers: the bytes are listed as a chart file of each kind
// (plain, AAF, QCK), searched for a name and for the birthdays of a period, each listed chart
// read back by its number, a hit text read back, and the listed charts removed from a plain file;
// the bytes read as a text list of the chooser and taken as the chart-file path of an entry level.

#include "charts/ChoixListe.h"
#include "charts/FichierNiveau.h"
#include "core/GestionDate.h"
#include "OutilsFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    JourDat = 15;
    MoisDat = 3;
    for (const char* nom : {"f.gam", "f.aaf", "f.qck"}) {
        const QString chemin = OutilsFuzz::EcrireFichier(QString::fromLatin1(nom), data, size);
        QList<S0A::ElementCarte> elements;
        S0A::ChargerListeCartes(chemin, true, elements);
        QStringList lignes;
        S0A::LignesCartesLisibles(chemin, lignes);
        for (const S0A::ElementCarte& e : elements) S0A::GetNumeroApresTilde(e.texte);
        QString c = chemin;
        S0A::LireLigneNumero(c, static_cast<int32_t>(elements.size() / 2 + 1));
        QList<S0A::Trouvaille> t;
        S0A::ChercherDansFichierCartes(true, OutilsFuzz::Dossier(), QString::fromLatin1(nom), QStringLiteral("A"), t);
        S0A::ChercherDansFichierCartes(false, OutilsFuzz::Dossier(), QString::fromLatin1(nom),
                                       S0A::TexteAnniversaire(3, 15, 30), t);
        for (const S0A::Trouvaille& h : t) {
            int32_t ligne = 0;
            QString fichier, contenu;
            S0A::LireTrouvaille(h.texte, ligne, fichier, contenu);
        }
        if (QString::fromLatin1(nom) == QStringLiteral("f.gam") && !elements.isEmpty())
            S0A::SupprimerCartes(chemin, {elements.first(), elements.last()});
    }
    int32_t ligne = 0;
    QString fichier, contenu;
    S0A::LireTrouvaille(OutilsFuzz::Texte(data, size), ligne, fichier, contenu);
    S0A::ChargerListeTexte(OutilsFuzz::EcrireFichier(QStringLiteral("lexique.txt"), data, size));
    S0A::EtiquettesFichierNiveau(OutilsFuzz::Texte(data, size));
    return 0;
}
