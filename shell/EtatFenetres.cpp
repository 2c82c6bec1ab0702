#include "shell/EtatFenetres.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/ValeursSpeciales.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/GestionLangue.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace EtatFenetres {

namespace {

// Encoded width of a member: Integers 2 bytes (a Boolean too, as -1 or 0), Longs and Singles 4,
// Doubles 8; an array is its elements one after the other.
template <typename T> struct LargeurDe {
    static constexpr int valeur = std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> ? 2 : int(sizeof(T));
};
template <typename T, size_t N> struct LargeurDe<std::array<T, N>> {
    static constexpr int valeur = int(N) * LargeurDe<T>::valeur;
};
template <typename T> constexpr int Largeur() { return LargeurDe<T>::valeur; }

// Writes the globals into the bytes.
class Ecrivain {
public:
    explicit Ecrivain(QByteArray& o) : m_octets(o) {}
    template <typename T> void Champ(int pos, const T& v)
    {
        if constexpr (std::is_same_v<T, bool>) {
            qToLittleEndian<int16_t>(v ? -1 : 0, Ici(pos));
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            qToLittleEndian<int16_t>(v, Ici(pos));
        } else if constexpr (std::is_floating_point_v<T>) {
            using E = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
            E e;
            std::memcpy(&e, &v, sizeof e);
            qToLittleEndian<E>(e, Ici(pos));
        } else {
            qToLittleEndian<T>(v, Ici(pos));
        }
    }
    void Texte(int pos, int n, const QString& t)
    {
        QByteArray b = Cp1252::Encoder(t).left(n);
        b.append(QByteArray(n - b.size(), ' '));
        std::memcpy(Ici(pos), b.constData(), size_t(n));
    }
    // Range checks hold for the reader only.
    template <typename T> void Plage(int pos, T& v, int, int) { Champ(pos, v); }

private:
    char* Ici(int pos) { return m_octets.data() + pos; }
    QByteArray& m_octets;
};

// Reads the globals from the bytes; with `verifier`, reads nothing into the globals and only
// checks the values (booleans -1 or 0, ranges, finite numbers).
class Lecteur {
public:
    Lecteur(const QByteArray& o, bool verifier) : m_octets(o), m_verifier(verifier) {}
    template <typename T> void Champ(int pos, T& v)
    {
        const char* p = m_octets.constData() + pos;
        if constexpr (std::is_same_v<T, bool>) {
            const int16_t n = qFromLittleEndian<int16_t>(p);
            if (n != 0 && n != -1 && n != 1) Refuser(pos, QStringLiteral("a flag holds %1").arg(n));
            if (!m_verifier) v = n != 0;
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            const int16_t n = qFromLittleEndian<int16_t>(p);
            if (n < 0 || n > 255) Refuser(pos, QStringLiteral("a small number holds %1").arg(n));
            if (!m_verifier) v = uint8_t(n);
        } else if constexpr (std::is_floating_point_v<T>) {
            using E = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
            const E e = qFromLittleEndian<E>(p);
            T x;
            std::memcpy(&x, &e, sizeof x);
            if (!std::isfinite(x)) Refuser(pos, QStringLiteral("a number is not finite"));
            if (!m_verifier) v = x;
        } else {
            const T x = qFromLittleEndian<T>(p);
            if (!m_verifier) v = x;
        }
    }
    void Texte(int pos, int n, QString& t)
    {
        QString lu = Cp1252::Decoder(m_octets.constData() + pos, n);
        while (lu.endsWith(u' ')) lu.chop(1);
        if (!m_verifier) t = lu;
    }
    template <typename T> void Plage(int pos, T& v, int min, int max)
    {
        const int16_t n = qFromLittleEndian<int16_t>(m_octets.constData() + pos);
        if (n < min || n > max) Refuser(pos, QStringLiteral("%1 is outside %2..%3").arg(n).arg(min).arg(max));
        if (!m_verifier) v = T(n);
    }
    const QString& Erreur() const { return m_erreur; }

private:
    void Refuser(int pos, const QString& raison)
    {
        if (m_erreur.isEmpty()) m_erreur = QStringLiteral("byte %1: %2").arg(pos + 1).arg(raison);
    }
    const QByteArray& m_octets;
    bool m_verifier;
    QString m_erreur;
};

// Arrays and nested arrays, element after element.
template <typename V, typename T, size_t N> void Champ(V& v, int pos, std::array<T, N>& a)
{
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::is_arithmetic_v<T>) v.Champ(pos + int(i) * Largeur<T>(), a[i]);
        else Champ(v, pos + int(i) * Largeur<T>(), a[i]);
    }
}
template <typename V, typename T, size_t N> void Champ(V& v, int pos, T (&a)[N])
{
    for (size_t i = 0; i < N; ++i) v.Champ(pos + int(i) * Largeur<T>(), a[i]);
}
template <typename V, typename T> std::enable_if_t<std::is_arithmetic_v<T>> Champ(V& v, int pos, T& x) {
    v.Champ(pos, x);
}
// A range check on every element of an Integer array.
template <typename V, typename T, size_t N> void Plages(V& v, int pos, std::array<T, N>& a, int min, int max)
{
    for (size_t i = 0; i < N; ++i) v.Plage(pos + 2 * int(i), a[i], min, max);
}
template <typename V, size_t N> void Textes(V& v, int pos, int n, std::array<QString, N>& a)
{
    for (size_t i = 0; i < N; ++i) v.Texte(pos + int(i) * n, n, a[i]);
}

// Command numbers lie between 0 and 999; slots between 0 and 3.
constexpr int kCommandeMax = 999;

// The members of the chart-state file, by offset from the start of the file. The Parts of the
// chart slots, levels and drawing own the members; what is written where:
//   block 1 (chart state, bytes 0..12392)
//     0 chart numbers of the slots (4 Longs)      16 day numbers       48 entered day numbers
//     80 the return's day                         88 computed day numbers 0..3, 120 the fifth
//     128 arc of the last direction               136 UT offsets ... 354 equation of time
//     370 divisional or harmonic factor                         374 nine Integers: imposed and used house
//         systems, zodiac, level-3 entry kind, the search output, the backward-search flag (384),
//         return reference slot, base command of the window, the house system of the command's
//         charts (390)
//     392 .. 7159 the points of the slots         7160 Ascendant and IC before derived cusps
//     7224 cusps, 7672 tropical cusps             8120 polar, circumpolar, data source, centre
//         rule and place source of the slots      8888 positions drawn by rank
//     9656 ranks used by slot                     10040 display order by slot
//     10424 Moon parallax flag by slot            10432 names of the charts of a file (16 x 60)
//     11392 point of the file positions           11452 wheel rotation, scale, kept rotation,
//         11464 rings                             11466 values of the series rings (16 Doubles)
//                                                 11620 default house system, day/night and
//         inverted-sign flags by slot             11640 point states by slot
//     12126 .. 12185 the levels (window command, remembered command, computed slots, picture
//         commands, level commands, remembered level commands, entry slots, axes)
//     12186 aspect slot pairs of the levels, level display and angle masks
//     12236 .. 12321 layout and current slot state as in the table of the levels, house systems
//         of the slots (12302, four and the default one), drawing type, orientation
//     12324 harmonic factor of the slots and grid sub-chart  12330 aspect pairs of the pictures (6 chars)
//     12336 wheel centre, variant, extra ring, level count of the command, reversed Part of
//         Fortune by slot                         12361 .. 12392 the palette's time step
//   block 2 (display record, bytes 12393..20006): ZoomCarte as the chart windows lay it out
//   block 3 (texts of the slots, bytes 20007..24136): files, names, first names, countries,
//     zones, towns, the line's extra fields by slot, the caption of the aspect levels.
// Bytes not named are written as zero and not read.
template <typename V> void Disposition(V& v)
{
    Champ(v, 0, NumeroCarteSlot);
    Champ(v, 16, JourJulienSlot);
    Champ(v, 48, JourSaisiSlot);
    Champ(v, 80, DateRevolutionJour);
    for (int s = 0; s < 4; ++s) Champ(v, 88 + 8 * s, JourJulienCalculSlot[size_t(s)]);
    Champ(v, 120, JourJulienCalculSlot[4]);
    Champ(v, 128, ArcDirectionUranien);
    Champ(v, 136, DecalageUTSlot);
    Champ(v, 152, HeuresDecalageSlot);
    Champ(v, 160, LongitudeLieuSlot);
    Champ(v, 176, LatitudeLieuSlot);
    Champ(v, 192, CalendrierSlot);
    Champ(v, 200, LongitudeEnHeuresSlot);
    Champ(v, 208, LieuAtlasSlot);
    Champ(v, 216, TypeDecalageSlot);
    Champ(v, 224, SansHeureSlot);
    Champ(v, 232, CentreSlot);
    Champ(v, 242, TempsSideralSlot);
    Champ(v, 274, DeltaTSlot);
    Champ(v, 290, AyanamsaSlot);
    Champ(v, 306, NutationSlot);
    Champ(v, 322, ObliquiteSlot);
    Champ(v, 354, EquationTempsSlot);
    Champ(v, 370, FacteurDivisionnel);
    Champ(v, 374, SystemeMaisonsImpose);
    Champ(v, 376, SystemeMaisonsEnCours);
    Champ(v, 378, ZodiaqueCourant);
    Champ(v, 380, TypeSaisieNiveau3);
    Champ(v, 382, SortieRecherche);
    Champ(v, 384, RechercheArriere);
    v.Plage(386, SlotReferenceRevolution, 0, 3);
    v.Plage(388, CommandeBaseFenetre, 0, kCommandeMax);
    v.Plage(390, SystemeMaisonsChoisi, -7, 106);
    Champ(v, 392, LongitudePoint);
    Champ(v, 1896, LongitudeTropicalePoint);
    Champ(v, 3400, LatitudePoint);
    Champ(v, 4904, DistancePoint);
    Champ(v, 5656, VitessePoint);
    Champ(v, 6408, PositionMondainePoint);
    Champ(v, 7160, AscendantSlot);
    Champ(v, 7192, FondDuCielSlot);
    Champ(v, 7224, CuspesSlot);
    Champ(v, 7672, CuspesTropicalesSlot);
    // The southern inversion is one flag a slot; the layout keeps its three fields (polar,
    // circumpolar, inverted signs), written alike, the last one read back.
    Champ(v, 8120, InversionSignesSlot);
    Champ(v, 8128, InversionSignesSlot);
    Champ(v, 8136, SourceDonneesSlot);
    {
        // The centre rule of the slots has one home; the layout keeps its second field, written
        // alike and not read back (field 232 gives it).
        auto centre = CentreSlot;
        Champ(v, 8144, centre);
    }
    Plages(v, 8152, SourceLieuSlot, 0, 3);
    Champ(v, 8888, PositionsAffichees);
    Champ(v, 9656, DernierIndexOrdre);
    Champ(v, 10040, OrdrePointsSlot);
    Champ(v, 10424, LuneParallaxeSlot);
    Textes(v, 10432, 60, NomsCartesPositions);
    Champ(v, 11392, PointPositionsFichier);
    Champ(v, 11452, RotationRoue);
    Champ(v, 11456, EchelleCarte);
    Champ(v, 11460, RotationMemorisee);
    Champ(v, 11464, NombreAnneaux);
    {
        // The values of the series rings: their first sixteen entries.
        std::array<double, 16> valeurs{};
        std::copy_n(TableValeursSpeciales.begin(), valeurs.size(), valeurs.begin());
        Champ(v, 11466, valeurs);
        std::copy(valeurs.begin(), valeurs.end(), TableValeursSpeciales.begin());
    }
    Champ(v, 11622, JourNuitSlot);
    Champ(v, 11630, InversionSignesSlot);
    Champ(v, 11640, EtatPointSlot);
    v.Plage(12126, CommandeFenetre, 0, kCommandeMax);
    v.Plage(12128, CommandeMemorisee, 0, kCommandeMax);
    Champ(v, 12130, ThemeCalculeSlot);
    Plages(v, 12138, CommandesPictures, 0, kCommandeMax);
    Plages(v, 12144, CommandesNiveaux, 0, kCommandeMax);
    Plages(v, 12152, CommandesNiveauxMemo, 0, kCommandeMax);
    Plages(v, 12160, SaisiesNiveaux, 0, 3);
    Champ(v, 12178, AxesNiveaux);
    Champ(v, 12186, SlotsAspectsNiveaux[0]);
    Champ(v, 12190, SlotsAspectsNiveaux[1]);
    Champ(v, 12194, SlotsAspectsNiveaux[2]);
    Champ(v, 12198, SlotsAspectsNiveaux[3]);
    Champ(v, 12202, AffichageNiveau);
    Champ(v, 12210, MasquerAnglesNiveau);
    Champ(v, 12236, CarteCalculee);
    v.Plage(12244, NiveauCourant, 0, 3);
    // The layouts 0..8, and the special ones the commands set: -1 (a list beside the wheel), -2
    // (the local sphere and its kin) and -4 (a graphic cycle).
    v.Plage(12246, TypeDisposition, -4, 8);
    v.Plage(12248, TypeDispositionMemorise, -4, 8);
    v.Plage(12250, NombreImagesFenetre, 0, 3);
    Champ(v, 12252, FormatPicture);
    v.Plage(12254, NombreRouesVisibles, 0, 3);
    Champ(v, 12256, RoueCourante);
    v.Plage(12258, NombreNiveauxFenetre, 0, 3);
    v.Plage(12260, SlotCourant, 0, 3);
    v.Plage(12262, SlotMemorise, 0, 3);
    v.Plage(12284, SlotsAspects[0], 0, 3);
    v.Plage(12286, SlotsAspects[1], 0, 3);
    Champ(v, 12290, SlotAffiche);
    Champ(v, 12292, SansMaisonsNiveau);
    Champ(v, 12302, SystemeMaisonsSlot);
    Champ(v, 12310, SystemeMaisonsDefaut);
    Champ(v, 12312, TypeDessinCarte);
    Champ(v, 12320, OrientationRoue);
    Champ(v, 12324, FacteurHarmonique);
    Champ(v, 12328, SousCarteGrille);
    v.Texte(12330, 6, AspectsPictures);
    Champ(v, 12336, ContenuCentreRoue);
    Champ(v, 12338, VarianteRoue);
    Champ(v, 12340, AnneauSupplementaire);
    Champ(v, 12342, NiveauxCommande);
    Champ(v, 12344, PartFortuneInverseeSlot);
    Champ(v, 12371, PasPalette.cadreActif);
    Champ(v, 12373, PasPalette.caseVisible);
    Champ(v, 12375, PasPalette.caseCochee);
    Champ(v, 12377, PasPalette.montantActif);
    v.Texte(12379, 8, PasPalette.montant);
    v.Texte(12387, 6, PasPalette.unite);
    // Block 3: the texts of the slots.
    constexpr int t = kDebutTextesCartes;
    Textes(v, t, 260, FichierCarteSlot);
    Textes(v, t + 1040, 70, NomSlot);
    Textes(v, t + 1320, 70, PrenomSlot);
    Textes(v, t + 1600, 30, PaysSlot);
    Textes(v, t + 1720, 30, ZoneSlot);
    Textes(v, t + 1840, 50, VilleSlot);
    for (int s = 0; s < 4; ++s) {
        Complements& c = ComplementsSlot[size_t(s)];
        const int p = t + 2040 + 510 * s;
        v.Texte(p, 1, c.Sexe);
        v.Texte(p + 1, 3, c.Codage1);
        v.Texte(p + 4, 3, c.Codage2);
        v.Texte(p + 7, 3, c.Codage3);
        v.Texte(p + 10, 500, c.Informations);
    }
    v.Texte(t + 4080, 50, LibelleNiveauxAspects);
}

void Refuser(const QString& chemin, const QString& raison)
{
    Messages::Afficher(QStringLiteral("A10=CrtLoad Bad ") + QFileInfo(chemin).fileName() + QStringLiteral(": ") +
                       raison);
}

bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    return !DossierTemp.isEmpty() && FichierUtilisateur::EcrireOuSignaler(chemin, octets);
}

// The bytes of a file when it has exactly `taille` bytes; "" with the reason otherwise.
QByteArray LireExactement(const QString& chemin, qsizetype taille, QString& raison)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        raison = f.errorString();
        return {};
    }
    const QByteArray o = f.read(taille + 1);
    if (o.size() != taille) {
        raison = QStringLiteral("%1 bytes where a state file has %2").arg(f.size()).arg(taille);
        return {};
    }
    return o;
}

QString DeuxChiffres(int16_t fenetre)
{
    return fenetre < 0 ? QStringLiteral("AA") : QStringLiteral("%1").arg(fenetre, 2, 10, QLatin1Char('0'));
}

}  // namespace

QByteArray OctetsEtatCarte()
{
    QByteArray o(kTailleFichierEtat, '\0');
    Ecrivain e(o);
    const QString libelle = LibelleNiveauxAspects;
    LibelleNiveauxAspects.replace(QStringLiteral(" && "), QStringLiteral("/"));
    Disposition(e);
    LibelleNiveauxAspects = libelle;
    std::memcpy(o.data() + kDebutZoomCarte, ZoomCarte.constData(),
                size_t(std::min<qsizetype>(ZoomCarte.size(), kTailleZoomCarte)));
    return o;
}

QString VerifierEtatCarte(const QByteArray& octets)
{
    if (octets.size() != kTailleFichierEtat)
        return QStringLiteral("%1 bytes where a state file has %2").arg(octets.size()).arg(kTailleFichierEtat);
    Lecteur l(octets, true);
    Disposition(l);
    return l.Erreur();
}

void AppliquerEtatCarte(const QByteArray& octets)
{
    Lecteur l(octets, false);
    Disposition(l);
    ZoomCarte = octets.mid(kDebutZoomCarte, kTailleZoomCarte);
}

QString NomFichierEtat(int16_t fenetre)
{
    return fenetre < 0 ? QStringLiteral("CarteAA.Tmp")
                       : QStringLiteral("Carte") + DeuxChiffres(fenetre) + QStringLiteral(".tmp");
}

QString NomFichierOptions(int16_t fenetre)
{
    return fenetre < 0 ? QStringLiteral("OptAA.Tmp")
                       : QStringLiteral("Opt") + DeuxChiffres(fenetre) + QStringLiteral(".tmp");
}

}  // namespace EtatFenetres

namespace AS {

using namespace EtatFenetres;

bool LireEcrireEtatCarte(const QString& nom, bool lire)
{
    const QString chemin = DossierTemp + nom;
    if (lire) {
        if (DossierTemp.isEmpty() || !QFileInfo(chemin).isFile()) return false;
        QString raison;
        const QByteArray o = LireExactement(chemin, kTailleFichierEtat, raison);
        if (raison.isEmpty()) raison = VerifierEtatCarte(o);
        if (!raison.isEmpty()) {
            Refuser(chemin, raison);
            return false;
        }
        AppliquerEtatCarte(o);
        return true;
    }
    if (!EtatCarteModifie) return false;
    EtatCarteModifie = false;
    return Ecrire(chemin, OctetsEtatCarte());
}

bool LireEcrireZoom(int16_t lire)
{
    NomFichierCourant = QStringLiteral("Zoom.Tmp");
    const QString chemin = DossierTemp + NomFichierCourant;
    if (lire == 0) return Ecrire(chemin, ZoomCarte.leftJustified(kTailleZoomCarte, '\0', true));
    if (DossierTemp.isEmpty() || !QFileInfo(chemin).isFile()) return false;
    QString raison;
    const QByteArray o = LireExactement(chemin, kTailleZoomCarte, raison);
    if (!raison.isEmpty()) {
        Refuser(chemin, raison);
        return false;
    }
    ZoomCarte = o;
    return true;
}

void SauverChargerSession(int16_t passer, bool restaurer)
{
    if (CommandeCourante == 337 || SauvegardeSuspendue || passer != 0) return;
    const bool lecon = ModeAffichage == 12;
    const int16_t fenetre = lecon ? int16_t(-1) : FenetreCarteCourante;
    const QString nomEtat = NomFichierEtat(fenetre);
    const QString nomOptions = NomFichierOptions(fenetre);
    SauvegardeLecon = {lecon, !lecon};
    NomFichierCourant = nomEtat;
    if (restaurer) {
        if (QFileInfo(DossierTemp + nomEtat).isFile()) {
            // The language of the texts is not taken from the window's options.
            LangueTextes = OptInt[180];
            if (QFileInfo(DossierTemp + nomOptions).isFile())
                OPNEW::LireEcrireFichierOptions(0, DossierTemp + nomOptions, false);
            OptInt[180] = LangueTextes;
            if (LireEcrireEtatCarte(nomEtat, true)) {
                OptionsVoisins::Appeler(OptionsVoisins::services.NomsSignesSelonOptions);
                CommandeCourante = CommandeFenetre;
                CommandeCarte = CommandeFenetre;
                if (Services.RestaurerPasPalette) Services.RestaurerPasPalette();
            }
        }
    } else {
        if (Services.SauverPasPalette) Services.SauverPasPalette();
        OPNEW::LireEcrireFichierOptions(0, DossierTemp + nomOptions, true);
        const int16_t n3 = CommandesNiveaux[2];
        if (!EstCommandeTexte(n3) && !EstRechercheDatesNatal(n3) && !EstRechercheDates(n3)) {
            EtatCarteModifie = true;
            LireEcrireEtatCarte(nomEtat, false);
        }
        FenetreCarteSauvee = FenetreCarteCourante;
    }
    if (Services.RafraichirPalette) Services.RafraichirPalette();
}

void ChoisirFenetreLibre(bool creer)
{
    const QChar etat = FenetreCarteCourante < 0 || FenetreCarteCourante >= EtatFenetresCarte.size()
                           ? QChar(u'+')
                           : EtatFenetresCarte[FenetreCarteCourante];
    if (etat != u'-' && etat != u'+') return;
    if (EtatFenetresCarte.indexOf(u'1') < 0 && creer) {
        if (Services.CreerFenetreCarte) Services.CreerFenetreCarte();
        return;
    }
    // The callers work on window 0 in every other case (the first open window is not made
    // current).
    FenetreCarteCourante = 0;
}

}  // namespace AS
