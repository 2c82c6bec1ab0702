/*
 * Moves a chart's entered data between the global slot arrays and a DonneesCarte record, and
 * copies computed results from one slot to another. Entered and computed data are handled apart,
 * so duplicating a whole chart takes GetDonneesCarte and SetDonneesCarte as well as
 * CopierSlotCalcul. The sex and the free fields also live in a comma-separated chart line, which
 * SetComplementSlot updates together with the slot. Slot numbers are checked before any array is
 * touched.
 */
#include "charts/DonneesCarte.h"

#include "core/Ressources.h"

namespace {

QString Couper(const QString& t, int n) { return t.size() > n ? t.left(n) : t; }
bool SlotValide(int16_t s) { return s >= 0 && s < kNombreSlots; }

// Position of comma number k (from 1), -1 when the line has fewer.
qsizetype Virgule(const QString& ligne, int k)
{
    // Starting at -1 makes the first search begin at character 0. In "a,b,c", comma 2 is at
    // position 3.
    qsizetype p = -1;
    for (int i = 0; i < k; ++i) {
        p = ligne.indexOf(u',', p + 1);
        if (p < 0) return -1;
    }
    return p;
}

}  // namespace

namespace S0A {

DonneesCarte GetDonneesCarte(int16_t slot)
{
    DonneesCarte d;
    // An invalid slot gives a record with its default values, so the caller sees kSansDate as the
    // date rather than an error.
    if (!SlotValide(slot)) return d;
    d.JourJulien = JourJulienSlot[slot];
    d.DecalageUT = DecalageUTSlot[slot];
    d.Latitude = LatitudeLieuSlot[slot];
    d.Longitude = LongitudeLieuSlot[slot];
    d.Calendrier = CalendrierSlot[slot];
    d.HeuresDecalage = HeuresDecalageSlot[slot];
    d.TypeDecalage = TypeDecalageSlot[slot];
    d.SansHeure = SansHeureSlot[slot];
    d.LongitudeEnHeures = LongitudeEnHeuresSlot[slot];
    d.LieuAtlas = LieuAtlasSlot[slot];
    d.Nom = NomSlot[slot];
    d.Prenom = PrenomSlot[slot];
    d.Pays = PaysSlot[slot];
    d.Zone = ZoneSlot[slot];
    d.Ville = VilleSlot[slot];
    d.ComplementsCarte = ComplementsSlot[slot];
    return d;
}

void SetDonneesCarte(int16_t slot, const DonneesCarte& d)
{
    using namespace LargeursSlot;
    if (!SlotValide(slot)) return;
    JourJulienSlot[slot] = d.JourJulien;
    DecalageUTSlot[slot] = d.DecalageUT;
    LatitudeLieuSlot[slot] = d.Latitude;
    LongitudeLieuSlot[slot] = d.Longitude;
    CalendrierSlot[slot] = d.Calendrier;
    HeuresDecalageSlot[slot] = d.HeuresDecalage;
    TypeDecalageSlot[slot] = d.TypeDecalage;
    SansHeureSlot[slot] = d.SansHeure;
    LongitudeEnHeuresSlot[slot] = d.LongitudeEnHeures;
    LieuAtlasSlot[slot] = d.LieuAtlas;
    // Texts are cut on the way in only; GetDonneesCarte returns them as stored.
    NomSlot[slot] = Couper(d.Nom, Nom);
    PrenomSlot[slot] = Couper(d.Prenom, Prenom);
    PaysSlot[slot] = Couper(d.Pays, Pays);
    ZoneSlot[slot] = Couper(d.Zone, Zone);
    VilleSlot[slot] = Couper(d.Ville, Ville);
    const Complements& c = d.ComplementsCarte;
    // The values are matched by position, so their order here must follow that of the members of
    // Complements.
    ComplementsSlot[slot] = Complements{Couper(c.Sexe, Sexe), Couper(c.Codage1, Codage), Couper(c.Codage2, Codage),
                                        Couper(c.Codage3, Codage), Couper(c.Informations, Informations)};
}

void CopierSlotCalcul(int16_t s, int16_t d)
{
    // Both slots are checked first, so a bad number on either side leaves the destination
    // untouched.
    if (!SlotValide(s) || !SlotValide(d)) return;
    JourJulienCalculSlot[d] = JourJulienCalculSlot[s];
    SystemeMaisonsSlot[d] = SystemeMaisonsSlot[s];
    TempsSideralSlot[d] = TempsSideralSlot[s];
    DeltaTSlot[d] = DeltaTSlot[s];
    AyanamsaSlot[d] = AyanamsaSlot[s];
    NutationSlot[d] = NutationSlot[s];
    ObliquiteSlot[d] = ObliquiteSlot[s];
    EquationTempsSlot[d] = EquationTempsSlot[s];
    LongitudePoint[d] = LongitudePoint[s];
    LongitudeTropicalePoint[d] = LongitudeTropicalePoint[s];
    LatitudePoint[d] = LatitudePoint[s];
    DistancePoint[d] = DistancePoint[s];
    VitessePoint[d] = VitessePoint[s];
    PositionMondainePoint[d] = PositionMondainePoint[s];
    CuspesSlot[d] = CuspesSlot[s];
    CuspesTropicalesSlot[d] = CuspesTropicalesSlot[s];
}

QString TexteNeLe(int16_t code)
{
    if (code == 0) return Ressources::Texte(4401);
    if (code == 1) return Ressources::Texte(4402);
    return Ressources::Texte(4095);
}

int16_t GetCodeSexe(const QString& texte)
{
    // Only the first character counts, so "Male" gives 0, while a leading blank gives 2. The
    // result can be passed straight to TexteNeLe.
    const QString c = texte.left(1).toUpper();
    if (c == QLatin1String("M")) return 0;
    if (c == QLatin1String("F")) return 1;
    return 2;
}

QString GetSexeCarte(int16_t slot)
{
    if (!SlotValide(slot)) return QStringLiteral("?");
    const QString c = ComplementsSlot[slot].Sexe.left(1).toUpper();
    return c == QLatin1String("M") || c == QLatin1String("F") ? c : QStringLiteral("?");
}

QString SetComplementSlot(int16_t slot, const QString& ligne, int16_t n, const QString& valeur)
{
    using namespace LargeursSlot;
    // The slot and the line are updated independently: with an invalid slot the line is still
    // edited and returned.
    if (SlotValide(slot)) {
        Complements& c = ComplementsSlot[slot];
        switch (n) {
        case 0: c.Sexe = Couper(valeur, Sexe); break;
        case 1: c.Codage1 = Couper(valeur, Codage); break;
        case 2: c.Codage2 = Couper(valeur, Codage); break;
        case 3: c.Codage3 = Couper(valeur, Codage); break;
        case 4: c.Informations = Couper(valeur, Informations); break;
        default: break;
        }
    }
    if (n < 0 || n > 4) return ligne;
    // A field starts just after the comma before it, so field n + 8 follows comma n + 7: the sex
    // (n = 0) comes after the seventh comma.
    const qsizetype p = Virgule(ligne, n + 7);
    if (p >= 0) {
        const qsizetype suivante = ligne.indexOf(u',', p + 1);
        // The line receives the value at full length, whereas the slot holds it cut to its width.
        // The rest is taken from the next comma on, so the following fields keep their places.
        return ligne.left(p + 1) + valeur + (suivante < 0 ? QString() : ligne.mid(suivante));
    }
    QString r = ligne;
    const int virgules = static_cast<int>(ligne.count(u','));
    // The line has fewer than n + 7 commas here, so the count added is at least 1. With n = 2 and
    // 5 commas, 4 are added, then the value, then 3 more. The total is 12 whatever n is, since (n
    // + 7) + (5 - n) = 12.
    r += QString(n + 7 - virgules, u',');
    r += valeur;
    r += QString(5 - n, u',');
    return r;
}

QString GetChampComplement(const QString& ligne, int16_t n)
{
    const qsizetype p = Virgule(ligne, n + 7);
    if (p < 0) return QString();
    const qsizetype suivante = ligne.indexOf(u',', p + 1);
    // Without a next comma the field runs to the end of the line. Two commas side by side give an
    // empty text, just as a line that is too short does.
    return suivante < 0 ? ligne.mid(p + 1) : ligne.mid(p + 1, suivante - p - 1);
}

}  // namespace S0A
