/*
 * Finds the data files of the star, part and figure catalogues, and gives the option numbers of a
 * point category and the index of a sign abbreviation. For the current stars, the parts and the
 * figures, a file in the user's options folder comes before the programme's own. When the figures
 * have no such file, start code 175 has one generated from the points selected in the current
 * slot.
 */
#include "options/CataloguesPoints.h"

#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "options/Orbes.h"

#include <QFileInfo>
#include <cmath>

namespace GestionListe {

namespace {

QString DossierOptionsUtilisateur() { return DossierDocuments + QStringLiteral("Velmor_Options/"); }

// The file of the options folder when it exists, else `sinon`.
QString UtilisateurSinon(const QString& nom, const QString& sinon)
{
    // The fallback path is returned without a test, so a caller can receive the path of a file
    // that does not exist.
    const QString chemin = Dossiers::CheminSansCasse(DossierOptionsUtilisateur(), nom);
    return QFileInfo(chemin).isFile() ? chemin : sinon;
}

QString Abreviation(int16_t point)
{
    // Points start at entry 13 of the name list, so point 0 asks for entry 13;
    // TronquerTexteLargeur uses the same offset.
    return OptionsVoisins::services.Abreviation ? OptionsVoisins::services.Abreviation(int16_t(13 + point)) : QString();
}

}  // namespace

QString GetFichierEtoilesCourant()
{
    const QString nom = QStringLiteral("Star") + CodeLangueTexte + QStringLiteral(".dat");
    return UtilisateurSinon(nom, Dossiers::CheminSansCasse(DossierProgramme, nom));
}

QString GetFichierCatalogue(int16_t numero)
{
    const char* noms[] = {nullptr, "StarAll.dat", "StarQuenfor.dat", "StarVarrekDulv.dat", "DemLunInde.dat",
                          "DemLunArab.dat"};
    // Tested before the range check, so this number need not lie between 1 and 5. Entry 0 of the
    // table is null and is never reached.
    if (numero == kCatalogueEtoilesCourant) return GetFichierEtoilesCourant();
    if (numero < 1 || numero > 5) return QString();
    return Dossiers::CheminSansCasse(DossierProgramme, QString::fromLatin1(noms[numero]));
}

QString GetFichierPartsFigures(int16_t figures, int16_t& fichierProgramme)
{
    const QString programme = (figures ? QStringLiteral("UrFig") : QStringLiteral("Parts")) + CodeLangueTexte +
                              QStringLiteral(".dat");
    const QString nomUser = figures ? QStringLiteral("UrFigU.dat") : QStringLiteral("PartsU.dat");
    const QString user = Dossiers::CheminSansCasse(DossierOptionsUtilisateur(), nomUser);
    // On entry, -1 in fichierProgramme forces the programme's file. On return, -1 tells that this
    // file was chosen; a user or generated file leaves the value as it was.
    if (fichierProgramme != -1 && QFileInfo(user).isFile()) return user;
    if (figures && CodeDemarrage == 175 && fichierProgramme != -1) {
        const QString local = Dossiers::CheminSansCasse(DossierLocal, nomUser);
        // Written again at each call, so the file follows the current selection of points.
        EcrireFiguresUser(local);
        return local;
    }
    fichierProgramme = -1;
    return Dossiers::CheminSansCasse(DossierProgramme, programme);
}

bool EcrireFiguresUser(const QString& chemin)
{
    const int16_t s = SlotCourant;
    bool montre[47];
    QString abrev[47];
    for (int16_t p = 0; p <= 46; ++p) {
        // Flags and abbreviations are fetched once per point, not inside the triple loop, which
        // can reach 47 x 46 x 45 = 97290 lines.
        montre[p] = FC::PointSelectionne(false, s, p, 1);
        abrev[p] = Abreviation(p);
    }
    QByteArray texte;
    for (int a = 0; a <= 46; ++a) {
        if (!montre[a]) continue;
        for (int b = 0; b <= 46; ++b) {
            if (b == a || !montre[b]) continue;
            for (int c = 0; c <= 46; ++c) {
                if (c == a || c == b || !montre[c]) continue;
                // Points A, B and C give "A+B-C,A,B,-C". Order counts, so "B+A-C" gets its own
                // line and three selected points make six lines.
                texte += Cp1252::Encoder(abrev[a] + u'+' + abrev[b] + u'-' + abrev[c] + u',' + abrev[a] + u',' +
                                         abrev[b] + QStringLiteral(",-") + abrev[c]) +
                         "\r\n";
            }
        }
    }
    return FichierUtilisateur::EcrireOuSignaler(chemin, texte);
}

OptionsCategorie GetOptionsCategoriePoint(int16_t categorie)
{
    // Categories 0 to 3 use consecutive numbers: category 2 gives 123, 8 and 275.
    if (categorie >= 0 && categorie <= 3)
        return {int16_t(121 + categorie), int16_t(6 + categorie), int16_t(273 + categorie)};
    // Drops the sign and the fraction of the orb: -1.5 becomes 1.
    auto orbeAspect = [](int16_t code) { return int16_t(std::trunc(std::fabs(GestionOptions::GetOrbeAspect(code)))); };
    switch (categorie) {
    case 4: case -7: return {0, 265, 261};
    case -27: return {0, orbeAspect(33), 107};
    case -26: return {0, orbeAspect(34), 108};
    case -25: case -24: return {0, 0, 0};
    case -22: case -21: case -3: return {0, 3, 247};
    case -15: return {0, 81, 245};
    case -14: return {0, int16_t(OptInt[72] + 80), 245};
    case -11: return {0, 262, 259};
    case -10: return {0, 263, 260};
    case -8: return {0, 264, 261};
    case -4: return {0, 268, 218};
    case -2: return {0, 4, 271};
    case -1: return {0, 5, 272};
    default: return {0, 0, 245};
    }
}

}  // namespace GestionListe

namespace ASTROGEO {

int16_t GetIndexSigneAbrege(const QString& abreviation)
{
    static const char* signes[] = {"ARI", "TAU", "GEM", "CNC", "LEO", "VIR", "LIB", "SCO", "SGR", "CAP", "AQR", "PSC"};
    // Case does not matter, so "Leo" gives 4. The whole text must match: an empty one or one with
    // a blank around it gives -1.
    const QString t = abreviation.toUpper();
    for (int16_t i = 0; i < 12; ++i)
        if (t == QLatin1String(signes[i])) return i;
    return -1;
}

}  // namespace ASTROGEO
