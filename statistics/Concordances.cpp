/*
 * Turns a set of chart files into lists of what the charts have in common. CalculerConcordances
 * reads the files twice, first to count the charts against the limits, then to compute each one in
 * slot 0 and keep its signs, houses and aspects in a Concordances object. Both rich-text documents
 * recount the findings from those records through Similitudes, and LigneSimilitude asks Noms which
 * charts stand behind each count. The reading loop works through globals (the current line, the
 * current command, the aspect list), so its steps depend on their order. A copy of the result
 * outlives the run for DernieresConcordances.
 */
#include "statistics/Concordances.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/JeuxOptions.h"
#include "shell/Attente.h"
#include "shell/FichiersReglages.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/LectureClef.h"

#include <algorithm>

namespace GENSTT {

namespace {

// The group opened by the first brace stays open here; Document closes it after the last line. The
// colour numbers used further down index this table, whose entry 0 is the automatic colour: \cf2
// is the green 0,128,0 and \cf5 the blue 0,0,255.
const QString kPrologue = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\deflangfe1036\\deftab708{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Arial;}{\\f1\\fnil\\fcharset77 Bookman;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red128\\green0\\blue128;\\red128\\green0\\blue0;"
    "\\red0\\green0\\blue255;\\red0\\green0\\blue128;}"
    "\\viewkind4\\uc1\\pard\\keepn\\nowidctlpar\\sb240\\sa60\\tx284\\tx567\\tx851\\lang1036\\kerning28\\f0\\fs20\\par"
    " ");

// Colour, kerning, underline and size are put back after the name, but \b0 is not undone, so the
// bold that LigneSimilitude starts ends at the first name.
QString NomThemeRtf(const QString& nom)
{
    return QStringLiteral("\\cf5\\kerning0\\ul\\fs15\\b0 ") + nom + QStringLiteral("\\cf0\\kerning28\\ulnone\\fs20 ");
}

QByteArray Document(const QStringList& lignes)
{
    // The text is encoded as Windows-1252 to agree with the \ansicpg1252 declared in the prologue.
    QByteArray r = Cp1252::Encoder(kPrologue) + "\r\n";
    for (const QString& l : lignes) r += Cp1252::Encoder(l) + "\r\n";
    r += "\\par} \r\n";
    return r;
}

// Takes the zero-based index kept in the records: 0 asks for house 1, 11 for house 12.
QString NomMaisonTexte(int16_t indice)
{
    bool replier = false;
    int16_t maison = static_cast<int16_t>(indice + 1);
    int16_t drapeaux = 4;
    return GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
}

}  // namespace

void TrierSimilitudes(std::vector<Similitude>& s)
{
    // Not a stable sort: counts 2a, 2b, 3 become 3, 2b, 2a, because the swap throws 2a behind 2b.
    // A library sort would change the order of equal findings in both documents. Writing i + 1 <
    // size() rather than i < size() - 1 keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < s.size(); ++i)
        for (size_t j = i + 1; j < s.size(); ++j)
            if (s[i].compte < s[j].compte) std::swap(s[i], s[j]);
}

std::vector<Similitude> Concordances::Similitudes() const
{
    // Tallies indexed by sign or house first and point second; M is indexed by the two points of
    // an aspect.
    std::array<std::array<int32_t, 47>, 12> S{}, H{};
    std::vector<std::array<int32_t, 47>> M(47);
    for (const ThemeConcordance& t : themes) {
        for (int p = 0; p < 47; ++p) {
            // The range tests drop the markers -99 and -1, so a point that is hidden or has no
            // house adds nothing.
            if (t.signes[size_t(p)] >= 0 && t.signes[size_t(p)] < 12) ++S[size_t(t.signes[size_t(p)])][size_t(p)];
            if (t.maisons[size_t(p)] >= 0 && t.maisons[size_t(p)] < 12) ++H[size_t(t.maisons[size_t(p)])][size_t(p)];
        }
        for (const auto& a : t.aspects) {
            if (a[0] < 0 || a[0] > 46 || a[1] < 0 || a[1] > 46) continue;
            ++M[size_t(a[0])][size_t(a[1])];
            // Mirrored so that the pair 3,7 and the pair 7,3 feed the same total. The test keeps
            // an aspect of a point with itself from counting twice in one cell.
            if (a[0] != a[1]) ++M[size_t(a[1])][size_t(a[0])];
        }
    }
    std::vector<Similitude> r;
    // The order of insertion (point, then signs, houses and aspects) matters, since the sort
    // starts from it when it places equal counts.
    for (int16_t p = 0; p < 47; ++p) {
        for (int16_t s = 0; s < 12; ++s)
            if (S[size_t(s)][size_t(p)] > 0) r.push_back({1, p, S[size_t(s)][size_t(p)], s});
        if (!angles[size_t(p)])
            for (int16_t h = 0; h < 12; ++h)
                if (H[size_t(h)][size_t(p)] > 0) r.push_back({2, p, H[size_t(h)][size_t(p)], h});
        // Starting at p + 1 lists each pair once, with the smaller point number in `point` and the
        // larger in `valeur`.
        if (aspects)
            for (int16_t q = static_cast<int16_t>(p + 1); q < 47; ++q)
                if (M[size_t(p)][size_t(q)] > 0) r.push_back({3, p, M[size_t(p)][size_t(q)], q});
    }
    TrierSimilitudes(r);
    return r;
}

// Applies the same matches as the tallies, so for a finding of Similitudes the number of names
// equals `compte`. For an aspect both orders of the two points are tried, which lets
// DocumentLecons exchange them freely.
QStringList Concordances::Noms(const Similitude& s) const
{
    QStringList r;
    for (const ThemeConcordance& t : themes) {
        if (s.genre == 1 && t.signes[size_t(s.point)] == s.valeur) r << t.Nom();
        else if (s.genre == 2 && t.maisons[size_t(s.point)] == s.valeur) r << t.Nom();
        else if (s.genre == 3)
            for (const auto& a : t.aspects)
                if ((a[0] == s.point && a[1] == s.valeur) || (a[1] == s.point && a[0] == s.valeur)) r << t.Nom();
    }
    return r;
}

// A record is the chart line, then 47 sign,house pairs with a comma after every number, the last
// included. With aspects on, a third line gives their number and then the triples: one aspect
// 3,7,2 is written "1,3,7,2", and a chart without any gives "0". With aspects off that third line
// is absent, so records have two lines.
QString Concordances::TexteSta() const
{
    QString r;
    for (const ThemeConcordance& t : themes) {
        r += t.ligne + QStringLiteral("\r\n");
        for (int p = 0; p < 47; ++p)
            r += QString::number(t.signes[size_t(p)]) + u',' + QString::number(t.maisons[size_t(p)]) + u',';
        r += QStringLiteral("\r\n");
        if (aspects) {
            r += QString::number(t.aspects.size());
            for (const auto& a : t.aspects)
                r += u',' + QString::number(a[0]) + u',' + QString::number(a[1]) + u',' + QString::number(a[2]);
            r += QStringLiteral("\r\n");
        }
    }
    return r;
}

QString Concordances::TexteGam() const
{
    QString r;
    for (const ThemeConcordance& t : themes) r += t.ligne + QStringLiteral("\r\n");
    return r;
}

QString Concordances::TexteValeur(const Similitude& s)
{
    switch (s.genre) {
    case 1: return GestionOptions::NomSigne(s.valeur);
    case 2: return NomMaisonTexte(s.valeur);
    default: return GestionOptions::NomPoint(s.valeur);
    }
}

QString Concordances::LigneSimilitude(const Similitude& s) const
{
    // An aspect finding gets an introductory word before its first point; a sign or house finding
    // starts directly with the point.
    const QString prefixe = s.genre == 1 || s.genre == 2 ? QString() : Ressources::Texte(2476) + u' ';
    const QString valeur = TexteValeur(s);
    QStringList noms;
    for (const QString& n : Noms(s)) noms << NomThemeRtf(n);
    // For aspects the first number counts aspects, not charts, so it can exceed the total: two
    // aspects between the same points in each of 3 charts give 6/3.
    const QString texte = QStringLiteral("\\b ") + QString::number(s.compte) + u'/' + QString::number(themes.size())
                          + QStringLiteral(" = ") + prefixe + GestionOptions::NomPoint(s.point) + QStringLiteral(" / ")
                          + valeur + QStringLiteral(" : ") + noms.join(QStringLiteral(", "));
    return GestionRTF::TexteVersRtf(texte) + QStringLiteral("\\par ");
}

QByteArray Concordances::DocumentIntro(const QString& fichiers) const
{
    QStringList l;
    l << Ressources::Texte(4090) + QStringLiteral(" : ") + fichiers + QStringLiteral("\\par ");
    l << Ressources::Texte(1808) + SuffixeLibelle + u' ' + QString::number(themes.size()) + u' ' +
             Ressources::Texte(3525) + QStringLiteral("\\par ");
    const std::vector<Similitude> tout = Similitudes();
    const size_t n = tout.size();
    // About ten progress steps: 25 findings give (25 - 1) / 10 = 2, hence a report at k = 0, 2,
    // ... 24. The minimum of 1 keeps the modulo below from dividing by zero on short lists.
    const size_t pas = std::max<size_t>(1, n > 0 ? (n - 1) / 10 : 1);
    for (size_t k = 0; k < n; ++k) {
        if (montres[size_t(tout[k].point)]) l << LigneSimilitude(tout[k]);
        if (progression && k % pas == 0) {
            // A single finding: the bar stays at its start.
            const double part = n > 1 ? double(k) / double(n - 1) : 0.0;
            progression(QString::number(k) + u'/' + QString::number(n > 0 ? n - 1 : 0) + u' ' + Ressources::Texte(1863),
                        0.35 + 0.3 * part);
        }
    }
    return Document(l);
}

QByteArray Concordances::DocumentLecons() const
{
    const std::vector<Similitude> tout = Similitudes();
    QStringList l;
    l << u'_' + Ressources::Texte(4179) + QStringLiteral("\\par ");
    // Used as a divisor inside the loop, after the test for a shown point, so it is at least 1
    // there.
    const int montresTous = int(std::count(montres.begin(), montres.end(), true));
    int lecon = 0;
    for (int16_t p = 0; p < 47; ++p) {
        if (!montres[size_t(p)]) continue;
        ++lecon;
        if (progression && p % 3 == 0)
            progression(QString::number(lecon - 1) + u'/' + QString::number(montresTous) + u' '
                            + Ressources::Texte(1863),
                        0.65 + 0.3 * double(lecon - 1) / double(montresTous));
        // Lessons are numbered over the shown points, not by point number: if 0 and 4 are the
        // first two shown, point 4 opens lesson 02. The leading underscore sets the title, the
        // lesson headings and the end mark apart from the text lines.
        l << u'_' + GestionRTF::TexteVersRtf(Ressources::Texte(4184)) + u' '
                 + QStringLiteral("%1").arg(lecon, 2, 10, QLatin1Char('0')) + QStringLiteral("\\par ");
        const auto section = [&](uint8_t genre, int32_t titre) {
            l << QStringLiteral("\\cf2\\f0\\fs30 ")
                     + GestionRTF::TexteVersRtf(GestionOptions::NomPoint(p) + u' ' + Ressources::Texte(titre))
                     + QStringLiteral("\\par ");
            l << QStringLiteral("\\cf0\\b0\\fs20\\par");
            // Taken by value because the exchange below must not touch `tout`, which the later
            // lessons read again.
            for (Similitude s : tout) {
                if (s.genre != genre) continue;
                if (genre == 3) {
                    if (s.point != p && s.valeur != p) continue;
                    // An aspect appears in the lessons of both its points, each time with the
                    // lesson's own point first: the finding 3 / 7 is written 7 / 3 in the lesson
                    // of point 7.
                    if (s.valeur == p) std::swap(s.point, s.valeur);
                } else if (s.point != p) {
                    continue;
                }
                l << LigneSimilitude(s);
            }
            l << QStringLiteral("\\par ");
        };
        section(1, 1723);
        if (!angles[size_t(p)]) section(2, 2069);
        if (aspects) section(3, 3060);
    }
    l << QStringLiteral("_END");
    return Document(l);
}

namespace {
// Holds its default, empty state until a run gets past its reading loop; a cancelled or refused
// run leaves the previous result in place.
Concordances g_dernieres;
}  // namespace

const Concordances& DernieresConcordances() { return g_dernieres; }

bool CalculerConcordances()
{
    // Kept because the loop below switches the current command to 78 for each chart; it is put
    // back before each loading and at the end.
    const int16_t commande = CommandeCourante;
    OPNEW::LireEcrireOptions(false, true);
    NombreCartesLues = 0;
    NomFichierCourant = Fichiers[5];
    DossierCourant = Fichiers[7];
    AS::DialogueFichier(false, 2, true, false);
    if (DialogueAnnule || NomFichierCourant.isEmpty()) return false;
    // The dialog returns several names in one string, separated by null characters.
    QStringList noms = NomFichierCourant.split(QChar(0), Qt::SkipEmptyParts);
    const QString dossier = DossierCourant;
    Fichiers[7] = dossier;
    Fichiers[5] = noms.value(0);
    A2::LireEcrireFichiers(true);
    // The command's own output is not read as input.
    for (qsizetype i = 0; i < noms.size(); ++i)
        if (noms[i].compare(QLatin1String("Concordances.gam"), Qt::CaseInsensitive) == 0) {
            noms.removeAt(i);
            break;
        }
    // The charts of the chosen files: every line holding a comma.
    int32_t f = 0;
    // This first pass must accept the same files and lines as the reading loop below, since `f`
    // decides on the limits and scales the progress bar.
    for (const QString& nom : noms) {
        if (!GAM::EstFichierCartes(nom)) continue;
        GAM::LecteurCartes l;
        if (!l.ouvrir(dossier + nom)) continue;
        while (l.lireSuivante())
            if (LigneCarteCourante.contains(u',')) ++f;
    }
    Concordances c;
    const QString titre = Ressources::Texte(4207);
    if (f > kMaxThemesConcordances) {
        Messages::Afficher(
            Ressources::TexteParametres(4209, {QStringLiteral("|1"), QString::number(kMaxThemesAspectsConcordances)}) +
                QStringLiteral("\r\n") + Ressources::Texte(4208),
            titre);
        return false;
    }
    // From 76 to 300 charts the command goes on, but the aspects are neither computed, listed nor
    // written.
    if (f > kMaxThemesAspectsConcordances) {
        Messages::Afficher(
            Ressources::TexteParametres(4210, {QStringLiteral("|1"), QString::number(f), QStringLiteral("|2"),
                                               QString::number(kMaxThemesAspectsConcordances)}) +
                QStringLiteral("\r\n") + Ressources::Texte(4211) + QStringLiteral("\r\n") + Ressources::Texte(4208),
            titre);
        c.aspects = false;
    }
    for (int16_t p = 0; p < 47; ++p) {
        c.montres[size_t(p)] = FC::PointSelectionne(false, 0, p, 1);
        c.angles[size_t(p)] = I8::EstAngle(p);
    }
    AS::GestionAttente(-2, false);
    // Cleared first, or an interruption left from earlier work would stop the reading at once.
    FlagAbandon = false;
    // The busy window: what is computed, then the bar through the reading (to 0.3), the
    // introduction (0.35 to 0.65) and the lessons (0.65 to 0.95).
    const auto progres = [](const QString& legende, double fraction) {
        if (ServicesDialogues.MettreAJourAttente) ServicesDialogues.MettreAJourAttente(legende, QString(), fraction);
    };
    progres(Ressources::Texte(1868) + u' ' + QString::number(f) + u' ' + Ressources::Texte(3525), 0.0);
    // At least 1, so that fewer than ten charts do not make the modulo below divide by zero.
    const int32_t pasLecture = std::max(1, f / 10);
    for (const QString& nom : noms) {
        if (FlagAbandon || !GAM::EstFichierCartes(nom)) continue;
        GAM::LecteurCartes lecteur;
        if (!lecteur.ouvrir(dossier + nom)) continue;
        while (!FlagAbandon && lecteur.lireSuivante()) {
            const QString ligne = LigneCarteCourante;
            if (!ligne.contains(u',')) continue;
            // The previous chart left 78 here; the line is loaded under the command's own number.
            CommandeCourante = commande;
            bool faute = false;
            SA::ChargerLigneCarte(true, 0, ligne, faute);
            ThemeConcordance t;
            t.ligne = QStringLiteral("%1 ").arg(NombreCartesLues, 4, 10, QLatin1Char('0')) + ligne;
            CommandeCarte = CommandeCourante = 78;
            {
                GardeSlotCourant garde(0);
                ASTHEME::CalculerThemeNatal(0);
            }
            for (int16_t p = 0; p < 47; ++p) {
                if (!c.montres[size_t(p)]) {
                    // Both markers lie outside 0..11, so Similitudes skips them.
                    t.signes[size_t(p)] = -99;
                    t.maisons[size_t(p)] = -1;
                    continue;
                }
                const double lon = LongitudePoint[0][size_t(p)];
                t.signes[size_t(p)] = I8::SigneDeLongitude(lon);
                const int16_t h = SansHeureSlot[0] ? -1 : I8::MaisonDuPoint(SlotCourant, true, 0.0f, lon);
                // Houses come as 1..12 and are stored as 0..11; anything else, or a chart without
                // a birth time, becomes -1.
                t.maisons[size_t(p)] = h >= 1 && h <= 12 ? static_cast<int16_t>(h - 1) : -1;
            }
            if (c.aspects) {
                // Both sides are slot 0, so the chart is compared with itself. The list is emptied
                // first to keep the aspects of the previous chart out of this one.
                SlotsAspects[0] = SlotsAspects[1] = 0;
                ASP::EffacerListeAspects();
                int16_t mode = -21, choix = 0;
                ASP::CalculerAspectsThemes(mode, choix);
                for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
                    const AspectTrouve& a = ListeAspects[size_t(i)];
                    t.aspects.push_back({int16_t(a.Point1), int16_t(a.Point2), int16_t(a.Code)});
                }
            }
            c.themes.push_back(std::move(t));
            if (f > 0 && NombreCartesLues % pasLecture == 0)
                progres(QString(), 0.3 * double(NombreCartesLues) / double(f));
            if (c.themes.size() % 16 == 0) FC::DoEventsSiLibre();
            // An interruption ends the reading only; the charts read so far are still compared and
            // written.
            FlagAbandon = FlagAbandon || !FC::TestInterruption();
        }
    }
    progres(Ressources::Texte(1868), 0.33);
    c.progression = progres;
    g_dernieres = c;
    // The kept copy drops the callback, so later use of the last result does not drive the busy
    // window; `c` keeps it for the two documents below.
    g_dernieres.progression = nullptr;
    const QString local = DossierLocal;
    // The && chain stops at the first file that cannot be written; those before it stay on disk
    // and the result is false.
    const bool ecrit =
        FichierUtilisateur::EcrireOuSignaler(local + QStringLiteral("Concordances.gam"),
                                             Cp1252::Encoder(c.TexteGam())) &&
        FichierUtilisateur::EcrireOuSignaler(local + QStringLiteral("Concordances.sta"),
                                             Cp1252::Encoder(c.TexteSta())) &&
        FichierUtilisateur::EcrireOuSignaler(local + QStringLiteral("ConcordancesIntro.rtf"),
                                             c.DocumentIntro(noms.join(u' '))) &&
        FichierUtilisateur::EcrireOuSignaler(local + QStringLiteral("Concordances.rtf"), c.DocumentLecons());
    AS::GestionAttente(0, false);
    CommandeCourante = CommandeCarte = commande;
    FlagAbandon = false;
    return ecrit;
}

}  // namespace GENSTT
