/*
 * Matches a fixed list of documents against the files of the program folder and writes those found
 * into MenuDocuments::MenAut. The result depends on DossierProgramme and CodeLangueTexte at the
 * time of the call, so the list must be filled again after either changes.
 */
#include "help/forms/DocumentsTechniques.h"

#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "windows/MenuDocuments.h"

#include <QFileInfo>

namespace AS1FO {

const std::vector<DocumentTechnique>& DocumentsTechniques()
{
    static const std::vector<DocumentTechnique> liste{
        {"DirectionsOmble", "Les Directions Primaires", "Omble"},
        {"DirectionsLogarithmiques", "Les Directions logarithmiques ATVivi", "Dulvane"},
        {"HarmoniquesFenrow", "Les Harmoniques", "Fenrow"},
        {"PortesSebrin", "Portes Invisible et Visible", "Sebrin"},
        {"DiagrammeSebrin", "Le Diagramme du Septénaire", "Sebrin"},
        {"DoubleZodiaque", "Double-Zodiaque", "Pimbre"},
    };
    return liste;
}

int ListerDocumentsPdf()
{
    auto& articles = MenuDocuments::MenAut;
    size_t i = 0;
    for (const DocumentTechnique& d : DocumentsTechniques()) {
        const QString base = QString::fromUtf8(d.base) + CodeLangueTexte;
        QString chemin = Dossiers::CheminSansCasse(DossierProgramme, base + QStringLiteral(".pdf"));
        bool traitementTexte = false;
        if (!QFileInfo(chemin).isFile()) {
            chemin = Dossiers::CheminSansCasse(DossierProgramme, base + QStringLiteral(".doc"));
            traitementTexte = true;
            if (!QFileInfo(chemin).isFile()) continue;
        }
        // i counts the documents found, not those tried: if only the first and third exist, they
        // take items 0 and 1. The growth comes before the reference below, since emplace_back can
        // move the items.
        if (i >= articles.size()) articles.emplace_back();
        MenuDocuments::Article& a = articles[i];
        a.legende = QString::fromUtf8(d.titre) + QStringLiteral(", ") + QString::fromUtf8(d.auteur);
        a.chemin = chemin;
        a.traitementTexte = traitementTexte;
        a.visible = true;
        ++i;
    }
    // With six items loaded earlier and two documents now, items 2 to 5 are hidden.
    for (size_t j = i; j < articles.size(); ++j) articles[j].visible = false;
    return int(i);
}

}  // namespace AS1FO
