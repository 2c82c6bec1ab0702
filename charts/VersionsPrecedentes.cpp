#include "charts/VersionsPrecedentes.h"

#include "charts/EtatCartes.h"
#include "core/Dossiers.h"

namespace PO {

namespace {

struct Version {
    const char* libelle;
    const char* dossier;
    bool sousDossiers;   // charts in Velmor_Gam/, options in Velmor_Options/
};

constexpr Version kVersions[kNombreVersionsPrecedentes] = {
    {"v8.5/v8.7", "Velmor85/", false},
    {"v9.0", "Velmor9/", false},
    {"v9.5", "Velmor95/", true},
    {"v10", "Velmor10/", true},
};

}  // namespace

QString DossierVersionPrecedente(int type, int index, QString* libelle)
{
    // The parent of the user folder: DossierDocuments up to the "/" before its last component.
    QString d = DossierDocuments;
    if (d.endsWith(u'/')) d.chop(1);
    const qsizetype p = d.lastIndexOf(u'/');
    if (p < 0) return DossierSauvegardeDefaut;
    const QString parent = d.left(p + 1);
    if (index < 0 || index >= kNombreVersionsPrecedentes) return parent;
    const Version& v = kVersions[index];
    if (libelle) *libelle = QString::fromLatin1(v.libelle);
    QString r = parent + QString::fromLatin1(v.dossier);
    if (v.sousDossiers) {
        if (type == 1) r += QStringLiteral("Velmor_Gam/");
        else if (type == 2) r += QStringLiteral("Velmor_Options/");
    }
    return r;
}

}  // namespace PO
