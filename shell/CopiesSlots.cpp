/*
 * Moves entered chart data and computed positions between the shared per-slot tables, resets a
 * slot to the present moment and gives a slot its start chart. The start chart either comes from a
 * chart line handed to SA::ChargerLigneCarte or is a reset done by CopierSaisie; the slot's chart
 * file path and number are recorded after it. Copying entered data includes the place copy, which
 * may take the place from yet another slot. The current chart lines and their file paths share one
 * text file, where line breaks become a marker so that each entry stays on one line.
 */
#include "shell/CopiesSlots.h"

#include "astro/AspectsVoisins.h"
#include "atlas/Ete.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/Saisie.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/FichiersReglages.h"

#include <QFileInfo>
#include <utility>

namespace {

bool Valide(int16_t s) { return s >= 0 && s < kNombreSlots; }

}  // namespace

namespace A2 {

// Copies the eight place fields only. Outside the transfer commands the target's own place choice
// overrides the source passed in: with ChoixLieuSlot[2] = 9, a copy from slot 0 to slot 2 takes
// the place of slot 1.
void CopierLieuSaisie(int16_t cible, int16_t source)
{
    if (!Valide(cible) || !Valide(source)) return;
    const int16_t c = CommandeCourante;
    // Under these commands the place comes from the source as given, whatever place choice the
    // target holds.
    const bool transfert = (c >= 284 && c <= 290) || c == 324 || (c >= 471 && c <= 475) || (c >= 477 && c <= 479);
    if (!transfert) {
        // A choice of 0, or one not listed, leaves the source as it was passed.
        switch (ChoixLieuSlot[cible]) {
        case 1: source = 0; break;
        case 9: source = 1; break;
        case 10: source = 2; break;
        case 11: source = 3; break;
        default: break;
        }
    }
    PaysSlot[cible] = PaysSlot[source];
    ZoneSlot[cible] = ZoneSlot[source];
    TypeDecalageSlot[cible] = TypeDecalageSlot[source];
    VilleSlot[cible] = VilleSlot[source];
    LatitudeLieuSlot[cible] = LatitudeLieuSlot[source];
    LongitudeLieuSlot[cible] = LongitudeLieuSlot[source];
    LongitudeEnHeuresSlot[cible] = LongitudeEnHeuresSlot[source];
    LieuAtlasSlot[cible] = LieuAtlasSlot[source];
}

// Both slot numbers are references and may come back changed: the source by the aspect slot
// look-up, and the pair by the ordering of a swap. A caller that still needs its own numbers must
// pass copies, as SetFichierCartesActif does.
void CopierSaisie(int16_t mode, int16_t& cible, int16_t& source)
{
    // This comes before the range check, so that a slot number given by the service is checked
    // too; one out of range ends the call with nothing copied.
    if (source == 2 && !(cible == 0 && CommandeCarte == 339) && ASP::ServicesVoisinsAspects.NiveauAspectsCommande)
        source = ASP::ServicesVoisinsAspects.NiveauAspectsCommande(CommandeCarte);
    if (mode < 0 || mode > 3 || !Valide(cible) || !Valide(source)) return;
    if (mode == 1) {
        // The place choice must be copied before CopierLieuSaisie runs, because that method reads
        // the target's choice to find the place. A source 0 with choice 10 thus gives the target
        // the place of slot 2.
        ChoixLieuSlot[cible] = ChoixLieuSlot[source];
        NiveauxSaisie.CommandeChoixLieu[size_t(cible)] = NiveauxSaisie.CommandeChoixLieu[size_t(source)];
        NiveauxSaisie.PersonneSlot[size_t(cible)] = NiveauxSaisie.PersonneSlot[size_t(source)];
        NiveauxSaisie.RetourSlot[size_t(cible)] = NiveauxSaisie.RetourSlot[size_t(source)];
        CopierLieuSaisie(cible, source);
        NomSlot[cible] = NomSlot[source];
        PrenomSlot[cible] = PrenomSlot[source];
        CalendrierSlot[cible] = CalendrierSlot[source];
        HeuresDecalageSlot[cible] = HeuresDecalageSlot[source];
        DecalageUTSlot[cible] = DecalageUTSlot[source];
        // Written a second time on purpose of consistency: the place copy may have taken the
        // offset type from a redirected slot, while the hour and UT offsets just above come from
        // the source itself.
        TypeDecalageSlot[cible] = TypeDecalageSlot[source];
        SansHeureSlot[cible] = SansHeureSlot[source];
        JourJulienSlot[cible] = JourJulienSlot[source];
        // Taken from the Julian day, not from the source's entered day, so a source reset with
        // kSansDate still gives its copy a date.
        JourSaisiSlot[cible] = JourJulienSlot[source];
        ComplementsSlot[cible] = ComplementsSlot[source];
    } else if (mode == 2) {
        // The swap gives the same result in either order; only the numbers handed back to the
        // caller change, 2 and 0 coming back as 0 and 2.
        if (cible > source) std::swap(cible, source);
        const int16_t a = cible, b = source;
        std::swap(NomSlot[a], NomSlot[b]);
        std::swap(PrenomSlot[a], PrenomSlot[b]);
        std::swap(PaysSlot[a], PaysSlot[b]);
        std::swap(ZoneSlot[a], ZoneSlot[b]);
        std::swap(VilleSlot[a], VilleSlot[b]);
        std::swap(JourJulienSlot[a], JourJulienSlot[b]);
        // The entered days are not swapped but set again from the Julian days, which must already
        // have changed places here.
        JourSaisiSlot[a] = JourJulienSlot[a];
        JourSaisiSlot[b] = JourJulienSlot[b];
        std::swap(CalendrierSlot[a], CalendrierSlot[b]);
        std::swap(HeuresDecalageSlot[a], HeuresDecalageSlot[b]);
        std::swap(DecalageUTSlot[a], DecalageUTSlot[b]);
        std::swap(TypeDecalageSlot[a], TypeDecalageSlot[b]);
        std::swap(SansHeureSlot[a], SansHeureSlot[b]);
        std::swap(LatitudeLieuSlot[a], LatitudeLieuSlot[b]);
        std::swap(LongitudeLieuSlot[a], LongitudeLieuSlot[b]);
        std::swap(LongitudeEnHeuresSlot[a], LongitudeEnHeuresSlot[b]);
        std::swap(LieuAtlasSlot[a], LieuAtlasSlot[b]);
        std::swap(ChoixLieuSlot[a], ChoixLieuSlot[b]);
        std::swap(NiveauxSaisie.CommandeChoixLieu[size_t(a)], NiveauxSaisie.CommandeChoixLieu[size_t(b)]);
        std::swap(NiveauxSaisie.PersonneSlot[size_t(a)], NiveauxSaisie.PersonneSlot[size_t(b)]);
        std::swap(NiveauxSaisie.RetourSlot[size_t(a)], NiveauxSaisie.RetourSlot[size_t(b)]);
        std::swap(ComplementsSlot[a], ComplementsSlot[b]);
    } else {
        // Modes 0 and 3 both arrive here and use only the target, though the source must still be
        // a valid slot. They differ only in the offset type, which mode 3 sets to 1 instead of
        // reading it from the options.
        NomSlot[cible].clear();
        PrenomSlot[cible].clear();
        NiveauxSaisie.PersonneSlot[size_t(cible)] = false;
        NiveauxSaisie.RetourSlot[size_t(cible)] = false;
        PaysSlot[cible] = OptStr[1];
        ZoneSlot[cible] = OptStr[6];
        VilleSlot[cible] = OptStr[2];
        CalendrierSlot[cible] = 0;
        HeuresDecalageSlot[cible] = 0;
        ChoixLieuSlot[cible] = 0;
        // 99 means that no offset is known yet. Types 1 and 5 try the default look-up; if the
        // value is still 99 afterwards, the offset option OptSimple[3] replaces it.
        DecalageUTSlot[cible] = 99.0f;
        TypeDecalageSlot[cible] = mode == 3 ? int16_t{1} : S0A::GetCodeDecalage(OptStr[5]);
        if (TypeDecalageSlot[cible] == 1 || TypeDecalageSlot[cible] == 5) {
            // DecalageUTParDefaut takes no argument, so the slot is passed by way of this guard,
            // which lives only to the closing brace.
            GardeSlotCourant garde(cible);
            DecalageUTSlot[cible] = Ete::DecalageUTParDefaut();
        }
        if (DecalageUTSlot[cible] == 99.0f) DecalageUTSlot[cible] = OptSimple[3];
        // A standard zone given by the user ("%") is the usual place's, which its offset option
        // holds: every later look-up of the slot adds summer time to that zone, not to zone 0.
        if (TypeDecalageSlot[cible] == 5) HeuresDecalageSlot[cible] = Vb::EntierArrondi<int16_t>(OptSimple[3]);
        SansHeureSlot[cible] = 0;
        // The slot holds universal time: the present instant itself, whatever the computer's zone.
        JourJulienSlot[cible] = Saisie::JourPresentUT();
        // Marks the slot as having no entered date, although its Julian day holds the present
        // instant.
        JourSaisiSlot[cible] = kSansDate;
        LongitudeLieuSlot[cible] = OptSimple[1];
        LatitudeLieuSlot[cible] = OptSimple[2];
        LongitudeEnHeuresSlot[cible] = OptInt[40] == 1 ? -1 : 0;
        LieuAtlasSlot[cible] = -1;
        SA::ViderChampsLibres(cible);
    }
}

void CopierPositionsSlot(int16_t cible, int16_t source)
{
    // Leaving early for equal slots also keeps SlotMemorise unchanged.
    if (cible == source || !Valide(cible) || !Valide(source)) return;
    SlotMemorise = cible;
    LongitudePoint[cible] = LongitudePoint[source];
    LongitudeTropicalePoint[cible] = LongitudeTropicalePoint[source];
    LatitudePoint[cible] = LatitudePoint[source];
    DistancePoint[cible] = DistancePoint[source];
    VitessePoint[cible] = VitessePoint[source];
    PositionMondainePoint[cible] = PositionMondainePoint[source];
    OrdrePointsSlot[cible] = OrdrePointsSlot[source];
    EtatPointSlot[cible] = EtatPointSlot[source];
    CuspesSlot[cible] = CuspesSlot[source];
    CuspesTropicalesSlot[cible] = CuspesTropicalesSlot[source];
    JourJulienCalculSlot[cible] = JourJulienCalculSlot[source];
    SystemeMaisonsSlot[cible] = SystemeMaisonsSlot[source];
    // The last argument is false only when slot 2 is copied to slot 1; for other pairs the aspect
    // slots are adjusted. With no service installed, the computed tables above are still copied.
    if (ServicesCopies::CopierDessinSlot) ServicesCopies::CopierDessinSlot(cible, source, !(cible == 1 && source == 2));
}

void EffacerPointSlot(int16_t point, int16_t slot)
{
    if (!Valide(slot) || point < 0 || point >= kNombrePoints) return;
    // Speed gets the no-value mark and the state its erased code, while the other fields get 0. As
    // 0 is also a real longitude, a cleared point can't be recognised by its position.
    VitessePoint[slot][point] = static_cast<float>(kSansValeur);
    LatitudePoint[slot][point] = 0;
    DistancePoint[slot][point] = 0;
    LongitudePoint[slot][point] = 0;
    LongitudeTropicalePoint[slot][point] = 0;
    PositionMondainePoint[slot][point] = 0;
    EtatPointSlot[slot][point] = kEtatEfface;
}

// The kind is changed only when a chart file on the command line is used; the caller then gets 1
// back. An unknown kind loads nothing, but the path and number are still set.
void SetFichierCartesActif(int16_t slot, int16_t& type)
{
    if (!Valide(slot)) return;
    // Done before any chart is chosen, because the resets of kinds 2 and 5 take their place and
    // offset from the option arrays.
    if (OptInt[0] != -1) OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(true), false);
    bool erreur = false;
    if (LigneCommande.contains(QStringLiteral(".gam"), Qt::CaseInsensitive)) {
        const QString chemin = MiseEnForme::OterGuillemets(LigneCommande.trimmed());
        // Emptied first, so that an unreadable or empty file leaves no older line behind: the
        // comma test below then fails and nothing is loaded.
        LigneCarteCourante.clear();
        QStringList lignes;
        if (GestFichiers::LireLignes(chemin, lignes) && !lignes.isEmpty()) LigneCarteCourante = lignes.first();
        // Clearing the command line is what makes this happen once; the next slot's call goes to
        // the switch.
        LigneCommande.clear();
        type = 1;
        if (LigneCarteCourante.contains(u',')) SA::ChargerLigneCarte(false, slot, LigneCarteCourante, erreur);
    } else {
        switch (type) {
        case 1:
            // Slots 2 and 3 share the line of entry level 2.
            LigneCarteCourante = LignesCartesCourantes[slot == 3 ? 2 : slot];
            SA::ChargerLigneCarte(false, slot, LigneCarteCourante, erreur);
            break;
        case 2: {
            int16_t c = slot, s = slot;
            CopierSaisie(0, c, s);
            break;
        }
        case 3:
            LigneCarteCourante = Fichiers[40];
            SA::ChargerLigneCarte(false, slot, LigneCarteCourante, erreur);
            break;
        case 4: SA::ChargerLigneCarte(false, slot, LigneCarteCourante, erreur); break;
        case 5: {
            int16_t c = slot, s = slot;
            CopierSaisie(3, c, s);
            break;
        }
        default: break;
        }
    }
    // Slots 2 and 3 also share their file settings: slot 3 gets Fichiers[14] + Fichiers[2] as path
    // and Fichiers[50] as number.
    const int dossier = slot == 0 ? 10 : slot == 1 ? 13 : 14;
    const int nom = slot == 0 ? 0 : slot == 1 ? 1 : 2;
    const int numero = slot == 0 ? 48 : slot == 1 ? 49 : 50;
    // The path keeps its case on disk.
    FichierCarteSlot[slot] = (Fichiers[dossier] + Fichiers[nom]).left(260);
    FichierCartesActifSlot[slot] = FichierCarteSlot[slot];
    double n = Vb::Val(Fichiers[numero]);
    NumeroCarteSlot[slot] = Vb::EntierTronque<int32_t>(FC::BornerLong(n));
}

QString ConvertirSautsLigne(bool versFichier, const QString& texte)
{
    QString r = texte;
    const QString saut = QStringLiteral("\u00A4\u00A4");
    if (versFichier) {
        // CR LF must be replaced before the lone characters: "a\r\nb" becomes one marker, where
        // the reverse order would give two. Reading back always gives CR LF, whichever break was
        // written.
        r.replace(QStringLiteral("\r\n"), saut);
        r.replace(u'\r', saut);
        // A lone line feed would end the line in the file and shift every later entry.
        r.replace(u'\n', saut);
    } else {
        r.replace(saut, QStringLiteral("\r\n"));
    }
    return r;
}

bool LireEcrireTempDo0(bool lecture, const QString& nom)
{
    const QString chemin = DossierAppData + nom;
    if (lecture) {
        QStringList lignes;
        if (!GestFichiers::FichierExiste(chemin) || !GestFichiers::LireLignes(chemin, lignes)) return false;
        // A shorter file fills only the entries it has; the others keep their values.
        for (int n = 0; n < 4 && n < lignes.size(); ++n) {
            const QString l = ConvertirSautsLigne(false, lignes[n]);
            // The first "@@" parts the chart line from its file: in "abc@@d", p is 3 and the file
            // starts at 5. Without a separator the whole text is the chart line and the file is
            // emptied.
            const qsizetype p = l.indexOf(QStringLiteral("@@"));
            LignesCartesCourantes[n] = p < 0 ? l : l.left(p);
            FichiersCartesCourants[n] = p < 0 ? QString() : l.mid(p + 2);
        }
        return true;
    }
    QStringList lignes;
    // The chart file's path is read back with the line (a line break in it is read as one): a
    // break in either part is written as one, so that it cannot end the entry early.
    for (int n = 0; n < 4; ++n)
        lignes << ConvertirSautsLigne(true,
                                      LignesCartesCourantes[n] + QStringLiteral("@@") + FichiersCartesCourants[n]);
    QString erreur;
    if (!GestFichiers::EcrireFichierSur(chemin, GestFichiers::LignesEnOctets(lignes), &erreur)) {
        Messages::Afficher(erreur, chemin);
        return false;
    }
    return true;
}

}  // namespace A2
