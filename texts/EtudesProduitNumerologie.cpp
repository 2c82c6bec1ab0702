// The numerology study of the product: the classic numbers of the names and birth date of slot 0,
// each with the picture of its number drawn into the temp folder.
#include "texts/EtudesProduit.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include "texts/Numerologie.h"

namespace Orvane {

// Sums the decimal digits again and again until one digit is left, but stops early on 11 or 22: 39
// gives 12, then 3, while 29 stops at 11. The sign is dropped first, and 0 stays 0.
int ReduireNombre(int n)
{
    n = std::abs(n);
    while (n > 9 && n != 11 && n != 22) {
        int s = 0;
        for (int m = n; m > 0; m /= 10) s += m % 10;
        n = s;
    }
    return n;
}

// Closes the gap left by the two double numbers, so reduced values 1..9, 11 and 22 become the
// consecutive indexes 1..11 that card numbers are built from. Any other value passes through
// unchanged, so reduce it first.
int IndexNombre(int n) { return n == 11 ? 10 : n == 22 ? 11 : n; }

// The calculation leaves its answer in the shared Numero::Resultats, so the copy must follow the
// call directly. The result is true whatever the names hold.
bool NombresNumerologie(const QString& nom, const QString& prenom, int annee, NombresEtude& n)
{
    Numero::CalculerNombres(nom, prenom, annee);
    const Numero::Nombres& r = Numero::Resultats;
    n.cheminDeVie = r.CheminDeVie;
    n.totalPrenom = r.TotalPrenom;
    n.totalLettres = r.TotalLettres;
    n.totalVoyelles = r.TotalVoyelles;
    n.totalConsonnes = r.TotalConsonnes;
    n.totalNom = r.TotalNom;
    for (size_t v = 0; v < 10; ++v) n.comptes[v] = r.ComptesValeurs[v];
    n.anneePersonnelle = r.AnneePersonnelle;
    return true;
}

QString ImageNombre(const QString& nom, int nombre)
{
    QImage image(93, 93, QImage::Format_RGB32);   // 1400 twips at 96 dpi
    image.fill(QColor(0xFF, 0xFF, 0xC0));
    static const QColor kCouleurs[4] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0, 0),
                                        QColor(0x40, 0x40, 0x40)};
    // The colour is drawn at random on each call, so the same number can look different from one
    // picture to the next.
    const QColor couleur = kCouleurs[QRandomGenerator::global()->bounded(4)];
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        p.setPen(QPen(couleur, 1));
        p.drawRect(2, 2, 85, 85);
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(64);
        f.setItalic(true);
        p.setFont(f);
        // A single digit starts further right (20) than a two-digit number (8), which needs the
        // width.
        p.drawText(QRect(nombre < 10 ? 20 : 8, 6, 80, 80), Qt::AlignLeft | Qt::AlignTop, QString::number(nombre));
    }
    // The name depends only on tag and number, so a later call with the same pair overwrites the
    // file.
    const QString chemin = DossierTemp + QStringLiteral("Ovn") + nom + QString::number(nombre) + QStringLiteral(".bmp");
    image.save(chemin, "BMP");
    return chemin;
}

void EtudeNumerologie(const NombresEtude& n, bool images)
{
    CodeEtude = QStringLiteral("_NUME");
    // The life path is taken as it comes, unlike the other five, so its card number relies on it
    // already being 1..9, 11 or 22.
    const int l = n.cheminDeVie, a = ReduireNombre(n.totalPrenom), z = ReduireNombre(n.totalConsonnes),
              e = ReduireNombre(n.totalLettres), i = ReduireNombre(n.totalVoyelles), h = ReduireNombre(n.totalNom);
    // The picture line is written even when nothing is drawn. Its tag and number must match those
    // given to ImageNombre, which adds the "Ovn" prefix itself.
    const auto ligneImage = [images](const QString& tag, int nombre, const QString& titre) {
        if (images) ImageNombre(tag, nombre);
        LigneImage(tag + QString::number(nombre), titre);
    };
    const auto s = [](int v) { return QString::number(v); };
    CarteNumero(69, QStringLiteral("Introduction"));
    CarteNumero(70, QStringLiteral("Introduction au Chemin de Vie"));
    QString t = QStringLiteral("Chemin de Vie : ") + s(l);
    ligneImage(QStringLiteral("Tmp1"), l, t);
    // Life path texts are cards 30..40: 22 has index 11, hence card 40.
    CarteNumero(IndexNombre(l) + 29, t);
    CarteNumero(73, QStringLiteral("Introduction au Nombre Actif"));
    t = QStringLiteral("Nombre actif : ") + s(a);
    ligneImage(QStringLiteral("Tmp2"), a, t);
    CarteNumero(IndexNombre(a), t);
    // From here on the numbers share cards 1..11, so one equal to an earlier number is skipped, or
    // only noted in check mode. With a=5, z=5, e=7, i=5, h=7, only cards 5 and 7 are written.
    if (z != a) {
        CarteNumero(74, QStringLiteral("Introduction au Nombre de Réalisation"));
        t = QStringLiteral("Nombre de réalisation : ") + s(z);
        ligneImage(QStringLiteral("Tmp2"), z, t);
        CarteNumero(IndexNombre(z), t);
    } else if (VerificationCanevas) {
        TitreBleuNombre(z, QStringLiteral("Le nombre de réalisation (|1) n'est pas affiché car il est déjà cité."));
    }
    if (e != z && e != a) {
        t = QStringLiteral("Nombre d'expression : ") + s(e);
        Titre18(t);
        CarteNumero(IndexNombre(e), t);
    } else if (VerificationCanevas) {
        TitreBleuNombre(e, QStringLiteral("Le nombre d'expression (|1) n'est pas affiché car il est déjà cité."));
    }
    if (i != e && i != z && i != a) {
        t = QStringLiteral("Nombre intime : ") + s(i);
        Titre18(t);
        CarteNumero(IndexNombre(i), t);
    } else if (VerificationCanevas) {
        TitreBleuNombre(i, QStringLiteral("Le nombre intime(|1) n'est pas affiché car il est déjà cité."));
    }
    if (h != i && h != e && h != z && h != a) {
        t = QStringLiteral("Nombre héréditaire : ") + s(h);
        Titre18(t);
        CarteNumero(IndexNombre(h), t);
    } else if (VerificationCanevas) {
        TitreBleuNombre(h, QStringLiteral("Le nombre héréditaire (|1) n'est pas affiché car il est déjà cité."));
    }
    bool premier = true;
    // A value that no letter carries gets a card from 12..20; the introduction comes once, before
    // the first of them, and not at all when none is missing.
    for (int v = 1; v <= 9; ++v) {
        if (n.comptes[size_t(v)] != 0) continue;
        if (premier) CarteNumero(71, QStringLiteral("Introduction aux nombres manquants"));
        premier = false;
        t = QStringLiteral("Nombre ") + s(v) + QStringLiteral(" en carence");
        Titre18(t);
        CarteNumero(v + 11, t);
    }
    CarteNumero(72, QStringLiteral("Prévision : Les années personnelles"));
    // A year number outside 1..9 falls back to 1, which keeps the cards below within 41..49.
    int p = n.anneePersonnelle < 1 || n.anneePersonnelle > 9 ? 1 : n.anneePersonnelle;
    // Covers five years, the number wrapping after 9: a start of 8 gives 8, 9, 1, 2, 3. These
    // never repeat, so each year has its own picture file.
    for (int y = AnneeEtude; y <= AnneeEtude + 4; ++y) {
        t = s(y) + QStringLiteral(" : année personnelle ") + s(p);
        ligneImage(QStringLiteral("Tmp3"), p, t);
        CarteNumero(p + 40, t);
        p = p == 9 ? 1 : p + 1;
    }
}

void EtudeNumerologie()
{
    NombresEtude n;
    // AnneeEtude must not change between this call and the next: the personal year is computed for
    // it, and the five-year list starts from it.
    if (!NombresNumerologie(NomNumerologie, PrenomNumerologie, AnneeEtude, n)) return;
    EtudeNumerologie(n, true);
}

}  // namespace Orvane
