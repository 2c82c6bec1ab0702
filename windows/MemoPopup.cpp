/*
 * Fills the shared context menu Div for the zone or point under the mouse: entry 0 is the heading,
 * later entries are the choices, and the menu's tag keeps a code and a value joined by a bar.
 * Command 409 lists the codes of an axis, command 506 the lines of a text file, and other commands
 * eleven fixed entries followed by the points. Entries are hidden and reused instead of removed,
 * with NombreEntreesMenuPoint as the highest index written so far. Optional services replace the
 * local computations when they are installed.
 */
#include "windows/MemoPopup.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/FichierListePoints.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ZonesClic.h"
#include "windows/SourisCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QFile>

#include <cmath>

namespace Visual {

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

// The result is in radians; callers divide it by Vb::Degre. Without the service, a slot outside 0
// to 3 reads slot 0, and a code with neither a stored longitude nor the fixed value of 101 gives
// 0.
double LongitudeUranien(int16_t code, int16_t slot)
{
    if (ServicesMemoPopup.LongitudePointUranien) return ServicesMemoPopup.LongitudePointUranien(code, slot);
    const int16_t s = slot >= 0 && slot <= 3 ? slot : int16_t(0);
    if (code >= 0 && code <= 46) return LongitudePoint[size_t(s)][size_t(code)];
    if (code == 101) return Vb::Pi;
    return 0;
}

bool DialEnVigueur() { return ServicesMemoPopup.OptionsDialEnVigueur && ServicesMemoPopup.OptionsDialEnVigueur(); }

void ChargerDial(bool charger)
{
    if (ServicesMemoPopup.ChargerOptionsDial) ServicesMemoPopup.ChargerOptionsDial(charger);
}

QString Angle(double degres) { return MiseEnForme::FormatAngle(degres, 34).trimmed(); }

// The numeric value of the three characters of a code string from position `debut` (from 0).
int16_t Code(const QString& codes, int debut) { return int16_t(Vb::CInt(Vb::Val(codes.mid(debut, 3)))); }

// Returns the codes end to end, three digits each, so callers get the count from the length
// divided by 3: points 7 and 12 give 007012. The point itself is left out. The local fallback
// ignores `formule`.
QString PointsFormule(bool formule, int16_t point)
{
    if (ServicesMemoPopup.ListePointsFormule) return ServicesMemoPopup.ListePointsFormule(formule, point);
    QString r;
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0);
    for (int16_t p = 0; p <= 46; ++p)
        if (p != point && LongitudePoint[size_t(s)][size_t(p)] < 360000.0 && FC::PointSelectionne(false, s, p, 1))
            r += QString::number(p).rightJustified(3, u'0');
    return r;
}

// The position comes from slot 0 whatever the current slot, reduced to a circle of 360 /
// OptSimple[10] degrees. An option of 0 counts as 1, which avoids dividing by zero and keeps the
// full circle.
QString PositionDial(int16_t code)
{
    const double h = OptSimple[10] == 0 ? 1.0 : double(OptSimple[10]);
    return QStringLiteral(" = ") + Angle(FC::ModuloReel(LongitudeUranien(code, 0) / Vb::Degre, 360.0 / h));
}

void MenuAxes(bool positionsDial)
{
    // Must precede the PositionDial calls below, which then reduce to 360 / 16 = 22.5 degrees: 100
    // degrees shows as 10. The value stays at 16 on return.
    OptSimple[10] = 16;
    // The axis's first code: the first kind byte of its record in the window's point list (0 when
    // the list or the record is missing).
    int16_t premier = 0;
    if (const auto r = FichierListePoints::LireRecord(
            FichierListePoints::NomFichierListe(false, 1, 0, ModeAffichage == -1), IndexZoneTrouvee))
        premier = r->Codes[0];
    auto& menu = Menu(MenuContextuel::Div);
    if (menu.Entrees.empty()) menu.Entrees.resize(1);
    menu.Entrees[0].Caption = T(4139).replace(QStringLiteral("|1"), QString::number(IndexZoneTrouvee));
    const QString codes = ServicesMemoPopup.ListeCodesPoints ? ServicesMemoPopup.ListeCodesPoints(true) : QString();
    const int m = int(codes.size() / 3);
    // Entry 1 is the separator and the m codes take entries 2 to m + 1. Axis 1 shows one code at
    // most; with no code only the separator is written.
    const int dernier = IndexZoneTrouvee == 1 ? std::min(2, m + 1) : m + 1;
    for (int t = 1; t <= dernier; ++t) {
        QString texte;
        if (t == 1) texte = QStringLiteral("-");
        else {
            const int16_t c = Code(codes, 3 * (t - 2));
            texte = GestionOptions::NomPoint(c);
            if (positionsDial) texte += PositionDial(c);
        }
        NombreEntreesMenuPoint = SetEntreeMenuPoint(NombreEntreesMenuPoint, int16_t(t), texte);
    }
    menu.Tag = QString::number(premier) + u'|' + Vb::Str(0);
}

void MenuRecherches()
{
    auto& menu = Menu(MenuContextuel::Div);
    const QString chemin = DossierLocal + QStringLiteral("MemoPop.dat");
    QFile f(chemin);
    // On this early return the heading and entries stay as the caller left them, with the old
    // choices already hidden.
    if (CodeDemarrage != 195 || !f.open(QIODevice::ReadOnly)) return;
    if (menu.Entrees.empty()) menu.Entrees.resize(1);
    menu.Entrees[0].Caption = T(4575) + SeparateurDeuxPoints;
    int16_t t = 1;
    while (!f.atEnd() && t <= 30) {
        QByteArray ligne = f.readLine(4096);
        while (ligne.endsWith('\n') || ligne.endsWith('\r')) ligne.chop(1);
        // An empty line still uses up an index, as a hidden entry, and counts towards the limit of
        // 30.
        NombreEntreesMenuPoint = SetEntreeMenuPoint(NombreEntreesMenuPoint, t, Cp1252::Decoder(ligne));
        ++t;
    }
}

}  // namespace

// Returns the larger of `plusHaut` and `index`, even for an empty text, which hides the entry: 12
// and 5 give 12. A negative index changes nothing. Growing the list can move its entries, so keep
// no reference to an entry across a call.
int16_t SetEntreeMenuPoint(int16_t plusHaut, int16_t index, const QString& texte)
{
    auto& menu = Menu(MenuContextuel::Div);
    if (index < 0) return plusHaut;
    if (menu.Entrees.size() <= size_t(index)) menu.Entrees.resize(size_t(index) + 1);
    EntreeMenuContextuel& e = menu.Entrees[size_t(index)];
    e.Visible = !texte.isEmpty();
    e.Caption = texte;
    return std::max(plusHaut, index);
}

// With an arc of 90, a midpoint at 130 degrees is followed by 40, its place on the arc, then after
// the colon by 17.5, its place within 22.5 degrees. A midpoint already inside the arc, such as 50,
// is not repeated, and an arc of 360 adds nothing.
QString TexteMiPointMenu(const QString& nomPoint, const QString& nom, double longitude, double longitudeAutre,
                         double arc) {
    const double m = FC::MilieuAngles(-1, longitude, longitudeAutre, 2 * Vb::Pi) / Vb::Degre;
    QString r = nomPoint + u'/' + nom + QStringLiteral(" (") + Angle(m);
    if (arc != 360 && FC::ModuloReel(m, arc) != m) r += QStringLiteral(" = ") + Angle(FC::ModuloReel(m, arc));
    r += u')';
    if (arc == 90) r += QStringLiteral(" : ") + Angle(FC::ModuloReel(m, 22.5));
    return r;
}

void AfficherMemoPopup(bool positionsDial, bool miPoints)
{
    auto& menu = Menu(MenuContextuel::Div);
    TagFenetrePrincipale = QString::number(CommandeCarte);
    // Hides what an earlier, perhaps longer, menu left behind; the count is never lowered, so
    // those entries are still reached.
    for (int16_t i = 1; i <= NombreEntreesMenuPoint && size_t(i) < menu.Entrees.size(); ++i)
        menu.Entrees[size_t(i)].Visible = false;
    if (menu.Entrees.empty()) menu.Entrees.resize(1);
    if (CommandeCarte == 409) {
        MenuAxes(positionsDial);
        return;
    }
    if (CommandeCarte == 506) {
        MenuRecherches();
        menu.Tag = QStringLiteral("0|") + Vb::Str(0);
        return;
    }
    const bool dial = DialEnVigueur();
    // Comes before the longitudes and the point list are read. The branches for 409 and 506 have
    // already returned, so they owe no ChargerDial(false).
    if (dial) ChargerDial(true);
    const int16_t p = IndexZoneTrouvee;
    double l = LongitudeUranien(p, SlotCourant);
    QString nomP = GestionOptions::NomPoint(p);
    if (miPoints) {
        // Point 23 is taken from slot 0 and headed by its dial position instead of a name: with
        // OptSimple[10] at 4, 200 degrees becomes 20.
        if (p == 23) {
            l = LongitudeUranien(23, 0);
            nomP = Angle(FC::ModuloReel(l / Vb::Degre, 360.0 / (OptSimple[10] == 0 ? 1.0 : double(OptSimple[10]))));
        }
        menu.Entrees[0].Caption = T(1298) + u' ' + nomP;
    }
    const bool formule = CommandeCarte == 564;
    const QString q = PointsFormule(formule, p);
    const int m = int(q.size() / 3);
    const bool agrandi = ModeAffichage == -1;
    const bool special = Voisin::EstPointSpecial(-1, p);
    const bool hlv = ServicesSouris.FichierExiste ? ServicesSouris.FichierExiste(GetFichierTextesPopup(false, true))
                                                  : QFile::exists(GetFichierTextesPopup(false, true));
    const double arc = Voisin::ArcDial(TypeDessinCarte);
    // Entries 1 to 11 have fixed places and the points start at 12, so two points end at 13. A
    // choice that does not apply keeps its index with an empty text, which hides it.
    for (int t = 1; t <= m + 11; ++t) {
        QString texte;
        switch (t) {
        case 1: if (!formule) texte = QStringLiteral("-"); break;
        case 2: if (!special && !formule && p != 23 && hlv) texte = T(3021); break;
        case 3: if (CodeDemarrage == 271 && p != 23) texte = T(1278); break;
        case 4: case 5: case 6: {
            const int k = t - 4;
            static constexpr int32_t kNiveaux[3] = {2203, 2204, 2120};
            // Entries 4 to 6 stand for levels 0 to 2 and need that level in the window. The first
            // is also dropped when a window of two levels draws slot 1 first.
            const bool existe =
                k < NombreNiveauxFenetre && !(t == 4 && SlotsDessin[0] == 1 && NombreNiveauxFenetre == 2);
            if (!formule && !agrandi && existe)
                texte = Ressources::TexteParametres(4582, {QStringLiteral("|1"), T(kNiveaux[k]), QStringLiteral("|2"),
                                                           GestionOptions::NomNiveauCourt(SlotCourant)});
            break;
        }
        case 7: if (!formule && !agrandi && Voisin::TitreCommandeDe(514)) texte = T(4606); break;
        case 8:
            if (!formule && !agrandi && Voisin::TitreCommandeDe(518)) texte = T(4615);
            break;
        case 9: break;
        case 10:
            if (!formule && (CommandeFenetre == 407 || CommandeFenetre == 419))
                texte = T(4036) + QStringLiteral(" [0..1°]");
            break;
        case 11: if (p != 23) texte = QStringLiteral("-"); break;
        default: {
            // Entry 12 reads the code at offset 0, entry 13 the one at offset 3.
            const int16_t c = Code(q, 3 * (t - 12));
            const QString nom = GestionOptions::NomPoint(c);
            if (miPoints) texte = TexteMiPointMenu(nomP, nom, l, LongitudeUranien(c, SlotCourant), arc);
            else texte = nom;
            if (positionsDial) texte += PositionDial(c);
            break;
        }
        }
        NombreEntreesMenuPoint = SetEntreeMenuPoint(NombreEntreesMenuPoint, int16_t(t), texte);
        // Done just after entry 8 is written, when it is sure to exist; it is set on each call
        // because the entry is reused between menus.
        if (t == 8 && size_t(8) < menu.Entrees.size()) menu.Entrees[8].Enabled = OptInt[167] == 0 || OptInt[167] == -2;
    }
    if (dial) ChargerDial(true);
    // The longitude goes into the tag in radians, not in the degrees shown in the captions.
    menu.Tag = QString::number(p) + u'|' + Vb::Str(l);
    if (dial) ChargerDial(false);
}

}  // namespace Visual
