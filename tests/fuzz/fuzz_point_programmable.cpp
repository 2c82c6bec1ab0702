// The programmable point's choice and the interpretation-text options: any star catalogue gives a
// list whose entries are counted and whose selection is an item or none; any typed abbreviation
// that is accepted gives a point line with the fields of its kind, which the point lists read back
// with that abbreviation; any text typed in the orb field is refused or shown at most 3.

#include "OutilsFuzz.h"

#include "astro/PointsConfigurables.h"
#include "dialoguesoptions/OptionsTextes.h"
#include "dialoguesoptions/PointProgrammable.h"
#include "options/GestionOptionsNoms.h"

#include <QString>
#include <QStringList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString chemin = OutilsFuzz::EcrireFichier(QStringLiteral("Star.dat"), data, size);
    for (int16_t courant : {int16_t(-1), int16_t(1), int16_t(3)}) {
        const PointProgrammable::Liste l = PointProgrammable::ListeEtoiles(chemin, courant);
        if (l.selection < -1 || l.selection >= int(l.items.size())) std::abort();
        for (size_t i = 0; i < l.items.size(); ++i)
            if (l.items[i].donnee < 0 || size_t(l.items[i].donnee) >= l.items.size()) std::abort();
    }
    const PointProgrammable::Liste parts = PointProgrammable::ListeParts(chemin, true, 2);
    if (parts.selection < -1 || parts.selection >= int(parts.items.size())) std::abort();

    const QString texte = OutilsFuzz::Texte(data, size);
    if (PointProgrammable::AbreviationValide(texte)) {
        for (int16_t genre : {int16_t(1), int16_t(-1), int16_t(-17)}) {
            PointProgrammable::Choix c;
            c.genre = genre;
            c.point = 30;
            c.code = genre == -17 ? int16_t(57) : int16_t(2);
            c.texte = QStringLiteral("Entry");
            c.abreviation = texte;
            const QString ligne = PointProgrammable::Ligne(c);
            const QStringList champs = ligne.split(u',');
            if (champs.size() != (genre == -17 ? 5 : 6)) std::abort();
            if (champs[3] != texte) std::abort();
            const PointSupplementaire avant = TablePointsSupplementaires[30 - 24];
            PointProgrammable::Appliquer(ligne);
            TablePointsSupplementaires[30 - 24] = avant;
        }
    }
    if (const auto t = OptionsTextes::QuitterTexte1(texte); t && OptionsTextes::Nombre(*t) > 3.0) std::abort();
    return 0;
}
