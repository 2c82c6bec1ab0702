// Folders of the earlier versions of the program, beside the user folder.

#include "charts/EtatCartes.h"
#include "charts/VersionsPrecedentes.h"
#include "core/Dossiers.h"

#include <gtest/gtest.h>

namespace essai_versions {

namespace {

// Runs type and index pairs through DossierVersionPrecedente with a fixed user folder, and checks
// both the folder it returns and the label it writes through the pointer. The folder globals
// outlive the test, so their old values are kept and put back at the end.
TEST(VersionsPrecedentes, FoldersOfEachVersionBesideTheUserFolder)
{
    const QString ancien = DossierDocuments;
    DossierDocuments = QStringLiteral("/home/ana/Documents/Velmor11/");
    struct Cas {
        int type, index;
        const char* dossier;
        const char* libelle;
    };
    const Cas cas[] = {
        {0, 0, "/home/ana/Documents/Velmor85/", "v8.5/v8.7"},
        {1, 0, "/home/ana/Documents/Velmor85/", "v8.5/v8.7"},
        {2, 1, "/home/ana/Documents/Velmor9/", "v9.0"},
        {0, 2, "/home/ana/Documents/Velmor95/", "v9.5"},
        {1, 2, "/home/ana/Documents/Velmor95/Velmor_Gam/", "v9.5"},
        {2, 3, "/home/ana/Documents/Velmor10/Velmor_Options/", "v10"},
        {1, 3, "/home/ana/Documents/Velmor10/Velmor_Gam/", "v10"},
        {1, 4, "/home/ana/Documents/", "-"},
        {1, -1, "/home/ana/Documents/", "-"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << "," << c.index);
        // Begins as "-", which the rows with index 4 and -1 still expect after the call, while the
        // other rows expect it to be replaced.
        QString libelle = QStringLiteral("-");
        EXPECT_EQ(PO::DossierVersionPrecedente(c.type, c.index, &libelle).toStdString(), c.dossier);
        EXPECT_EQ(libelle.toStdString(), c.libelle);
    }
    // Without a folder above the user folder, the default backup folder answers.
    DossierDocuments = QStringLiteral("Velmor11/");
    // Saved before the override, since the last check needs a backup folder that cannot be
    // mistaken for one built from the user folder.
    const QString sauvegarde = DossierSauvegardeDefaut;
    DossierSauvegardeDefaut = QStringLiteral("/srv/copie");
    QString libelle = QStringLiteral("-");
    EXPECT_EQ(PO::DossierVersionPrecedente(1, 3, &libelle), "/srv/copie");
    EXPECT_EQ(libelle, "-");
    DossierSauvegardeDefaut = sauvegarde;
    DossierDocuments = ancien;
}

}  // namespace

}  // namespace essai_versions
