/*
 * Turns the lines of a chart file into a numbered table on a drawing surface, and runs that table
 * as a printer job. ImprimerSurImprimante opens the job and hands its surface to Imprimer, which
 * reads the file, fixes the columns with CalculerColonnes and writes through Page, the keeper of
 * the vertical position. Both share FlagAbandon: Imprimer clears it once the file is read and
 * stops when it is set, and its caller then uses it to decide whether the job is cancelled.
 */
#include "charts/forms/ImpressionListeCartes.h"

#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "platform/SurfaceImprimante.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

namespace ImpressionListe {

namespace {

// 1440 twips to the inch and 2.54 cm to the inch make about 567 twips.
constexpr double kCentimetre = 1440.0 / 2.54;

// Writes texts line by line on the surface.
class Page {
public:
    Page(SurfaceDessin& s, double haut) : m_s(s), m_y(haut) {}
    // Sets both coordinates before each text, so the cells of a row can be written in any order;
    // the row ends only when ligne() is called.
    void a(double x, const QString& texte)
    {
        m_s.SetCurrentX(static_cast<float>(x));
        m_s.SetCurrentY(static_cast<float>(m_y));
        m_s.Print(texte);
    }
    // The step is the height of "X" in the font set at the time of the call, so a change of font
    // size changes the spacing from there on.
    void ligne() { m_y += m_s.TextHeight(QStringLiteral("X")); }
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }

private:
    SurfaceDessin& m_s;
    double m_y;
};

// Keeps what stands before the first NUL character, then trims it; a field without a NUL is only
// trimmed.
QString Propre(const QString& champ)
{
    const qsizetype nul = champ.indexOf(QChar(0));
    return (nul >= 0 ? champ.left(nul) : champ).trimmed();
}

void Entetes(Page& p, const Colonnes& c)
{
    auto t = [](int32_t n) { return Ressources::Texte(n); };
    QString masque, exemple;
    MiseEnForme::GetMasqueDate(masque, exemple, 0);
    p.a(c.x[1], t(2193));
    p.a(c.x[5], t(2192));
    p.a(c.x[6], t(2077));
    p.a(c.x[2], masque);
    // The headings must break at the same place as the rows in Imprimer, or they would no longer
    // stand above their columns.
    if (c.longitudeALaLigne) p.ligne();
    p.a(c.x[3], t(1288));
    p.a(c.x[4], t(1683));
    p.a(c.x[7], t(3602));
    p.ligne();
    p.a(c.x[8], t(1740));
    p.a(c.x[9], QStringLiteral("1-"));
    p.a(c.x[10], QStringLiteral("2-"));
    p.a(c.x[11], QStringLiteral("3-"));
    p.a(c.x[12], t(1648));
    p.ligne();
    p.ligne();
}

// The date (and time) of a chart as printed.
QString TexteDate(const EnregLigneCarte& e)
{
    QString date = e.DateHeure.trimmed();
    // "NH" anywhere in the offset field (alone, or after the code as in "01E00NH") marks a chart
    // without hour: its date alone is printed, cast at noon when it has no time.
    const bool sansHeure = e.MarqueSansHeure == QLatin1String("NH");
    // The hour is the two characters before the point, so the added "12." reads as hour 12.
    if (sansHeure && !date.contains(u'.')) date += QStringLiteral("12.");
    int16_t calendrier = -1;
    const double jour = GestionDate::LireDateCompacte(date, calendrier);
    QString r = MiseEnForme::FormatDate(0, 2, 4, jour);
    const qsizetype point = date.indexOf(u'.');
    // Without a point indexOf gives -1, and the date stands alone.
    if (!sansHeure && point >= 2) {
        // A text ending in "14.3015" gives 14 + 30/60 + 15/3600, about 14.504 hours.
        const double heures = Vb::Val(date.mid(point - 2, 2)) + Vb::Val(date.mid(point + 1, 2)) / 60.0 +
                              Vb::Val(date.mid(point + 3, 2)) / 3600.0;
        r += u' ' + MiseEnForme::FormatHeure(false, 1, heures);
    }
    return r;
}

}  // namespace

// Each position is the rounded one before it plus a number of "X" widths, so the order of these
// lines matters: x[5] and x[6] come before x[2], as the country and town are printed before the
// date.
Colonnes CalculerColonnes(double gauche, double largeurUtile, double w)
{
    Colonnes c;
    auto r = [](double v) { return static_cast<int32_t>(std::lround(v)); };
    c.x[1] = r(gauche + 4 * w);
    c.x[5] = r(c.x[1] + 27 * w);
    c.x[6] = r(c.x[5] + 22.5 * w);
    c.x[2] = r(c.x[6] + 37.5 * w);
    c.x[3] = r(c.x[2] + 23 * w);
    // The longitude starts 114 widths from the left margin (4 + 27 + 22.5 + 37.5 + 23). With w =
    // 100 it moves under the names when the usable width is below 11400 twips, and the latitude
    // and offset follow it.
    if (c.x[3] > gauche + largeurUtile) {
        c.x[3] = c.x[1];
        c.longitudeALaLigne = true;
    }
    c.x[4] = r(c.x[3] + 9 * w);
    c.x[7] = r(c.x[4] + 7 * w);
    c.x[8] = c.x[1];
    c.x[9] = r(c.x[8] + 6 * w);
    c.x[10] = r(c.x[9] + 3 * w);
    c.x[11] = r(c.x[10] + 3 * w);
    c.x[12] = r(c.x[11] + 3 * w);
    return c;
}

int Imprimer(SurfaceDessin& s, const QString& chemin, const QString& legende, const std::function<bool()>& nouvellePage,
             QString* erreur)
{
    QStringList lignes;
    QString raison;
    // Read before any shared state is touched: on failure ModeAffichage and FlagAbandon keep their
    // values.
    if (!GestFichiers::LireLignes(chemin, lignes, &raison)) {
        if (erreur) *erreur = raison;
        return -1;
    }
    // Takes the old mode before it is set to 7 below and puts it back on every way out of the
    // function.
    struct GardeMode {
        int16_t avant = ModeAffichage;
        ~GardeMode() { ModeAffichage = avant; }
    } garde;
    ModeAffichage = 7;
    FlagAbandon = false;
    s.ScaleDefaut();
    const double gauche = kCentimetre, tete = kCentimetre, haut = 2 * kCentimetre;
    const double largeurUtile = s.ScaleWidth() - 1.8 * gauche;
    // The lowest row start is haut + hauteurUtile, the page height less 0.8 * haut: 1.6 cm above
    // the bottom edge.
    const double hauteurUtile = s.ScaleHeight() - 1.8 * haut;
    // Called before the bold and size settings, which would be lost if the hook then put its own
    // font on the surface.
    if (ServicesImpressionListe.PreparerSurface) ServicesImpressionListe.PreparerSurface(s);
    s.Font().Bold = false;
    s.Font().Size = 16;
    Page p(s, haut);
    p.a(gauche, legende.toUpper());
    p.ligne();
    p.ligne();
    s.Font().Size = 8.5f;
    // "X" is measured after the size is set to 8.5, since the columns are counted in widths of the
    // font the rows use.
    const Colonnes c = CalculerColonnes(gauche, largeurUtile, s.TextWidth(QStringLiteral("X")));
    Entetes(p, c);
    int numero = 0, page = 1;
    for (const QString& l : lignes) {
        // A stop asked for while the events ran ends the list.
        FC::DoEventsSiLibre();
        if (FlagAbandon) break;
        EnregLigneCarte e;
        bool illisible = false;
        if (!l.contains(u',')) continue;
        SA::DecouperLigneCarte(true, l, e, illisible);
        if (illisible) continue;
        // Tested only once a readable chart is waiting, and before its first line: a chart is not
        // split between pages, and no page is started with headings alone.
        if (p.y() > haut + hauteurUtile) {
            if (!nouvellePage || !nouvellePage()) break;
            ++page;
            if (ServicesImpressionListe.NumeroPage) {
                ServicesImpressionListe.NumeroPage(s, page, float(tete), float(haut), float(gauche), legende.toUpper(),
                                                   float(largeurUtile));
            } else {
                p.setY(tete);
                p.a(gauche, legende.toUpper());
                const QString numeroPage = Ressources::Texte(1471) + u' ' + QString::number(page);
                p.a(gauche + largeurUtile - s.TextWidth(numeroPage), numeroPage);
            }
            // Page keeps its own y, so it is set here whichever branch drew the head, even if the
            // hook moved the surface's position.
            p.setY(haut);
            Entetes(p, c);
        }
        // Counted after the skips, so the printed numbers follow on without gaps.
        ++numero;
        p.a(gauche, QString::number(numero));
        const QString prenom = Propre(e.Prenom);
        p.a(c.x[1], Propre(e.Nom) + (prenom.isEmpty() ? QString() : u' ' + prenom));
        p.a(c.x[5], Propre(e.Pays));
        p.a(c.x[6], Propre(e.Ville));
        p.a(c.x[2], TexteDate(e));
        if (c.longitudeALaLigne) p.ligne();
        p.a(c.x[3], Propre(e.Longitude));
        p.a(c.x[4], Propre(e.Latitude));
        p.a(c.x[7], Propre(e.CodeDecalage));
        p.ligne();
        p.a(c.x[8], Propre(e.Sexe));
        p.a(c.x[9], Propre(e.Libre1));
        p.a(c.x[10], Propre(e.Libre2));
        p.a(c.x[11], Propre(e.Libre3));
        p.a(c.x[12], Propre(e.Notes));
        p.ligne();
    }
    // Zero is a valid result, for a file without a readable chart; only -1 means failure.
    return numero;
}

void ImprimerSurImprimante(const QString& chemin, const QString& legende, QWidget* parent)
{
    QPrinter imprimante;
    imprimante.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogue(&imprimante, parent);
    // Imprimer writes the whole list and knows no selection or page range, so the dialog does not
    // offer them.
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    DialogueAnnule = false;
    if (dialogue.exec() != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SurfaceImprimante surface(&imprimante);
    QString erreur;
    if (!surface.Actif()) {
        const QString sortie =
            imprimante.outputFileName().isEmpty() ? imprimante.printerName() : imprimante.outputFileName();
        erreur = Ressources::Texte(8460) + (sortie.isEmpty() ? QString() : u'\n' + sortie);
    }
    else if (Imprimer(surface, chemin, legende, [&] { return surface.NouvellePage(); }, &erreur) >= 0) erreur.clear();
    else if (erreur.isEmpty()) erreur = chemin;
    // A stop asked for, or a failure, cancels the job rather than sending a part of it.
    if (!erreur.isEmpty()) FlagAbandon = true;
    // A job that cannot be cancelled (a file) is not left half written as if it had been printed.
    const bool annule = FlagAbandon && surface.Actif() && imprimante.abort();
    // Comes after abort(), which needs the job still active, and before the removal of the output
    // file, which must be finished with first.
    surface.FinDocument();
    if (FlagAbandon && !annule && !imprimante.outputFileName().isEmpty()) QFile::remove(imprimante.outputFileName());
    // Matches the one setOverrideCursor above, as Qt stacks these cursors, and comes before the
    // message box so that it is not shown under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!erreur.isEmpty()) Messages::Afficher(QStringLiteral("ERP ") + erreur);
    DialogueAnnule = false;
}

}  // namespace ImpressionListe
