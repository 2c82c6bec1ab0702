// Fuzz harness of the chart-file readers: the bytes are read as a chart file of each kind that
// holds text (chart lines, AAF records, QCK columns); every chart read is split, loaded into a
// slot and rebuilt, and a QCK-shaped line is converted. The bytes are also written as a chart file
// and read back by the streaming chart-file reader, whose lines must be the whole-file cutting's,
// in the same character set, and which write back without a change.

#include "charts/Aaf.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/Qck.h"
#include "core/Cp1252.h"
#include "core/Messages.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Messages::Enregistreur boites(Messages::Reponse::Ok);
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString texte = Cp1252::Decoder(octets);
    const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& l : lignes) {
        EnregLigneCarte e;
        bool erreur = false;
        SA::DecouperLigneCarte(true, l, e, erreur);
        SA::RecomposerLigneCarte(e);
        SA::ChargerLigneCarte(true, 0, l, erreur);
        QString q = l;
        GAM::VerifierLigneQck(q, true);
    }
    GAM::LecteurAaf aaf(lignes);
    QString a93;
    while (!aaf.fin()) aaf.lireEnregistrement(true, a93);
    qsizetype position = 0;
    QString ligne;
    while (GAM::ResteEnregistrementQck(octets, position)) GAM::LireLigneQck(octets, position, ligne);

    static QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fuzz.gam"));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(octets);
    }
    GAM::LecteurCartes lecteur;
    if (lecteur.ouvrir(chemin)) {
        QStringList lues;
        while (lecteur.lireSuivante()) lues << LigneCarteCourante;
        GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
        if (lues != GestFichiers::DecouperLignes(octets, &codage) || !lecteur.fin()) std::abort();
        // Written back in the character set it was read in, the file reads the same.
        GestFichiers::Codage relu = GestFichiers::Codage::Cp1252;
        if (GestFichiers::DecouperLignes(GestFichiers::LignesEnOctets(lues, codage), &relu) != lues || relu != codage)
            std::abort();
    } else if (!GestFichiers::EstBinaire(octets)) {
        std::abort();
    }
    return 0;
}
