#include "texts/EtudePilote.h"

#include "astro/CalculTheme.h"
#include "charts/DonneesCarte.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LangueDocument.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "texts/AssistantsTextes.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "options/Options.h"
#include "texts/EtudeCouple.h"
#include "texts/EtudeDates.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudeNatal.h"
#include "texts/ModulesTexte.h"
#include "core/EntierSur.h"

namespace ZV {

namespace {

QString Caractere(const QString& ligne, int position) { return ligne.mid(position - 1, 1); }

// The number a character reads as; empty or not a digit reads as 0.
int ValeurNumerique(const QString& c) { return Vb::EntierTronque<int>(Vb::Val(c)); }

void AjouterCarte(const QString& clef)
{
    GestionRTF::AjouterParagraphe(false, 0, clef, FichierTexteCourant, QString());
}

}  // namespace

int16_t TypeEtudeCommande(int16_t commande, const QString& ligne, int16_t codeSortie)
{
    const int16_t imprime = codeSortie == 15 ? 1 : 0;
    const QString c2 = Caractere(ligne, 2);
    switch (commande) {
    case 438: return int16_t((c2 == QLatin1String("1") ? 22 : 20) + imprime);
    case 466: {
        const int v = ValeurNumerique(c2);
        if (v < 0 || v > 2) return 0;
        return int16_t(24 + 2 * v + imprime);
    }
    case 437:
        switch (ValeurNumerique(c2)) {
        case 0: return int16_t(30 + imprime);
        case 1: return int16_t(36 + imprime);
        case 2: return int16_t(33 + imprime);
        case 3: return int16_t(42 + imprime);
        default: return -1;
        }
    default: return -1;
    }
}

int16_t CodeDomaine(const QString& ligne)
{
    const bool d1 = Caractere(ligne, 3) == QLatin1String("1");
    const bool d2 = Caractere(ligne, 4) == QLatin1String("1");
    const bool d3 = Caractere(ligne, 5) == QLatin1String("1");
    if (d1 && d2 && d3) return 0;
    if (d1 && d2) return 4;
    if (d1 && d3) return 5;
    if (d2 && d3) return 6;
    if (d1) return 1;
    if (d2) return 2;
    if (d3) return 3;
    return -1;
}

void ConvertirFiches(const ZvFiche& fiche, int16_t typeEtude)
{
    const int16_t nb = fiche.GetFicheNb();
    for (int16_t n = 1; n <= nb; ++n) {
        QString carte = fiche.GetClef(n);
        if (carte.isEmpty()) {
            AjouterCarte(carte);
            continue;
        }
        const QChar premier = carte[0];
        if (premier == u'~') {
            if (carte.mid(1, 5) == QLatin1String("SautP")) GestionShowTextes::AjouterSautPage(15);
            continue;
        }
        if (premier == u'#') {
            carte.replace(u';', QStringLiteral("\\tab "));
        } else if (premier == u'_') {
            if (carte.contains(u'|') && carte.back().isDigit() && carte.back().unicode() < 128) {
                carte.chop(2);
                carte = carte.trimmed();
            }
            if (typeEtude == 20 && (carte.contains(QLatin1String(" +++")) || carte.contains(QLatin1String(" 000")) ||
                                    carte.contains(QLatin1String(" ---")))) {
                const qsizetype barre = carte.indexOf(u'|');
                const QString suffixe = barre >= 0 ? carte.mid(barre) : QString();
                if (barre >= 0) carte = carte.left(barre);
                // The first telling keeps the bare key; a later one refers to it with its own names.
                if (GestionRTF::IndexParagraphe(0, carte) != 0) carte = QStringLiteral("_VOIR TEXTE") + suffixe;
            }
        }
        AjouterCarte(carte);
    }
}

void EtudeDatee(ZvFiche& fiche, const QString& ligne, int16_t type, const QString& sexe, double latitude,
                double longitude)
{
    const int16_t domaine = CodeDomaine(ligne);
    if (domaine < 0) {
        // A box of the interface, in its language whatever the language of the text.
        Messages::Afficher(Ressources::TexteDeLangue(LangueCourante, 8736));
        return;
    }
    const int mode = ValeurNumerique(Caractere(ligne, 2));
    // A mode outside 0..3 writes no study and leaves the period of slots 1 and 2 as it was.
    if (mode < 0 || mode > 3) return;
    // The forecast starts from its own date: slot 1 holding a person's chart (the partner of a
    // couple study) or a return's moment is no start date, and the forecast starts today.
    if (Saisie::MomentLaisse(1, CommandePrecedente)) Saisie::PrendreMomentPresent(1);
    // The running day lives in slot 2 while the days are written; should the study stop half-way,
    // slots 1 and 2 get back what they held.
    double jour1 = JourJulienSlot[1], jour2 = JourJulienSlot[2];
    int16_t calendrier2 = CalendrierSlot[2];
    bool fini = false;
    struct Garde {
        bool& fini;
        double &j1, &j2;
        int16_t& c2;
        ~Garde()
        {
            if (fini) return;
            JourJulienSlot[1] = j1;
            JourJulienSlot[2] = j2;
            CalendrierSlot[2] = c2;
        }
    } garde{fini, jour1, jour2, calendrier2};
    MiseEnForme::FormatDate(4, 2, CalendrierSlot[1], JourJulienSlot[1]);
    ZVDates dates;
    dates.SetTypEtude(type);
    dates.SetSexe(sexe);
    double premierJour = 0;
    if (mode == 0 || mode == 3) {
        if (mode == 3) JourDat = 1;
        dates.ZVDatesTransits(fiche, domaine, JourJulienSlot[0], latitude, longitude, int16_t(JourDat),
                              int16_t(MoisDat), int16_t(AnneeDat), OptInt2[55]);
    } else {
        // One day, or 31 days one by one from the start day of slot 1.
        const int jours = mode == 1 ? 1 : 31;
        JourJulienSlot[2] = JourJulienSlot[1];
        CalendrierSlot[2] = CalendrierSlot[1];
        for (int k = 0; k < jours; ++k) {
            dates.SetIterJour(int16_t(k));
            fiche.Memo(QStringLiteral("~JOUR ") + MiseEnForme::FormatDate(4, 4, CalendrierSlot[2], JourJulienSlot[2]));
            dates.ZVDatesTransits(fiche, domaine, JourJulienSlot[0], latitude, longitude, int16_t(JourDat),
                                  int16_t(MoisDat), int16_t(AnneeDat), -1);
            fiche.Memo(QStringLiteral("~--------"));
            if (k == 0) premierJour = dates.GetDateDepart();
            JourJulienSlot[2] += 1.0;
        }
    }
    // The study's first day: in the day-by-day modes that of the first day written, not of the
    // last call (which would move the start of the next build on by the length of the run).
    JourJulienSlot[1] = mode == 1 || mode == 2 ? premierJour : dates.GetDateDepart();
    JourJulienSlot[2] = dates.GetDateFinale();
    fini = true;
}

void GenererEtude(int16_t codeSortie)
{
    const QString ligne =
        GestionShowTextes::ServicesEntete.LigneChoix ? GestionShowTextes::ServicesEntete.LigneChoix(LigneChoixModule)
                                                     : QString();
    const QString sexe = S0A::GetSexeCarte(0);
    const double latitude = LatitudeLieuSlot[0];
    const double longitude = LongitudeLieuSlot[0];
    const int16_t type = TypeEtudeCommande(CommandePrecedente, ligne, codeSortie);
    ZvFiche fiche;
    if (CommandePrecedente == 438) {
        ZvNatal natal;
        natal.ZvGenererNatal(fiche, type, JourJulienSlot[0], latitude, longitude, sexe, ligne);
    } else if (CommandePrecedente == 437) {
        EtudeDatee(fiche, ligne, type, sexe, latitude, longitude);
    } else if (CommandePrecedente == 466) {
        ZvCouple couple;
        couple.InitCouple(DossierProgramme);
        // The planets of both charts as the program's chart computes them (the study's tables
        // then show the chart's positions): slot 0 and slot 1, each computed at its moment.
        for (size_t slot : {size_t(0), size_t(1)}) {
            if (JourJulienSlot[slot] == kSansDate) continue;
            const Restaurer<int16_t> slotCourant(SlotCourant), carte(CommandeCarte);
            SlotCourant = int16_t(slot);
            CommandeCarte = slot == 0 ? 78 : 85;
            ASTHEME::CalculerTheme(JourJulienSlot[slot], 0);
            bool complet = true;
            for (size_t p = 0; p < 10; ++p) {
                complet = complet && EtatPointSlot[slot][p] != kEtatEfface;
                couple.LongitudesImposees[slot][p] = LongitudeTropicalePoint[slot][p];
                couple.VitessesImposees[slot][p] = VitessePoint[slot][p];
            }
            couple.PlanetesImposees[slot] = complet;
        }
        couple.ZvGenererCouple(type, fiche, JourJulienSlot[0], latitude, longitude, sexe, JourJulienSlot[1],
                               LatitudeLieuSlot[1], LongitudeLieuSlot[1]);
    }
    ConvertirFiches(fiche, type);
}

}  // namespace ZV
