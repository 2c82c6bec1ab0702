// The successive returns and the trutine candidates of the chart parameters dialog, the
// captions of its aspect-pair choices and its place lists.

#include "shell/PostMenu.h"
#include "core/Vb.h"

#include "atlas/ListeLieux.h"

#include "astro/AgeUranien.h"
#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "charts/LigneCarte.h"
#include "core/FC.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/TextesCourts.h"
#include "core/Cp1252.h"
#include "drawing/Curseurs.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Titres.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/JeuxOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "techniques/Trutine.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/ListeRetours.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Vb::Parmi;
using Ressources::T;

// The lines of the user's place-list file, empty when there is none; its path is left in
// NomFichierCourant.
QStringList LignesFichierLieux()
{
    const QString chemin = GestionListeCarte::CheminFichierLieux();
    NomFichierCourant = chemin;
    return Geo::LireLignesLieux(chemin);
}

}  // namespace

// ==================== Successive returns ====================

QString ModelePostMenu::LibelleRevolutionSuivante() {
    return Retours::RetourSuivant(Retours::FormeLibelle::Parametres);
}

void ModelePostMenu::CalculerRevolutions()
{
    const bool chargement = ChargementEnCours;
    CalculRevolutionEnCours = true;
    ChargementEnCours = false;
    if (Retours::EstCommandeRetour(CommandeCarte)) {
        // The busy pointer until the chosen return is shown.
        const Visual::PointeurOccupe occupe;
        const int choisi =
            Retours::ListerRetours(CadFirst.TagValeur(), ChkLieu2.Valeur, Retours::FormeLibelle::Parametres);
        if (choisi >= 0) {
            RevolutionsCalculees = true;
            // The list is never shown as options: the data lines show the chosen return.
            CadFirst.Visible = false;
            VisCadFirst = false;
            if (choisi < int(ChxFirst.size())) {
                if (!ChxFirst[size_t(choisi)].Valeur) CocherChxFirst(choisi);
                else ChxFirst_Click(choisi);
            }
        }
        NumeroRevolution = 1;
    } else if (CommandeCarte == 376) {
        const Visual::PointeurOccupe occupe;
        // The items carry their candidate's number in their tags (a low screen leaves some out).
        for (int k = 0; k < 22; ++k) {
            JourTrutine = int16_t(k + 1);
            if (!ServicesParametres.Trutine) continue;
            const CandidatTrutine t = ServicesParametres.Trutine(int16_t(k + 1));
            if (t.Conception == 0) continue;
            for (Controle& it : Chx2)
                if (it.Existe && it.TagValeur() == k + 1) it.Caption = t.Libelle;
        }
    }
    CalculRevolutionEnCours = false;
    ChargementEnCours = chargement;
}

// ==================== Captions of the aspect pairs ====================

void ModelePostMenu::ChxAspCaption(int32_t largeur, int indexFct3)
{
    const int n = CadAsp.TagValeur();
    CadAsp.Caption = T(3568) + SuffixeLibelle;
    const int32_t h = int32_t(std::nearbyint((largeur - 120) / 2.0));
    // Cut at the last blank that makes the text fit, then to the width.
    const GestionOptions::MesureTexte mesure = [this](const QString& t) { return Largeur(t); };
    auto couper = [&mesure, h](const QString& t) {
        return GestionOptions::DebutTenant(GestionOptions::CouperTexteMot(h, t, mesure), h, mesure);
    };
    QString d = TI::DescriptionTechnique(2, CommandeCarte, 1);
    if (Largeur(d) > 0.9 * h || CommandeCarte == 620) d = TI::DescriptionTechnique(2, CommandeCarte, 2);
    d = couper(d);
    QString a = T(2203);
    if (CommandeCarte == 339 || CommandeCarte == 96) a = d;
    else if (CommandeCarte == 256) a = T(1347);
    else if (CommandeCarte == 406) a = T(1350);
    QString b = d;
    if (CommandeCarte == 85 || CommandeCarte == 565) b = T(1347);
    QString c = indexFct3 >= 0 && indexFct3 < int(Fct3.size()) ? Fct3[size_t(indexFct3)].Caption : QString();
    if (CommandeNiveau3 == 616) c = Ressources::TextePartie(5329, 1);
    c = couper(c);
    const QString et = QStringLiteral(" && ");
    ChxAsp[0].Caption = a + et + a;
    if (n > 5) {
        ChxAsp[1].Caption = a + et + b;
        ChxAsp[2].Caption = b + et + b;
        ChxAsp[3].Caption = a + et + c;
        ChxAsp[4].Caption = b + et + c;
        ChxAsp[5].Caption = c + et + c;
    }
    if (n > 6) ChxAsp[6].Caption = T(3418);
    // Each caption names two whole levels: one that is wider than its button is written in a
    // font made smaller as needed (down to 0.8 of the form's), and only then cut.
    for (int i = 0; i < n && i < 7; ++i) {
        Controle& c = ChxAsp[size_t(i)];
        c.Width = 3680;
        const double place = GestionOptions::PlaceLegende(GestionOptions::GenreControle::Option, c.Width, c.Height,
                                                          true, false) +
                             (c.Caption.contains(u'&') ? Largeur(QStringLiteral("&")) : 0);
        const double large = Largeur(c.Caption);
        // (ten twips to spare, so that the rounding of the measure never cuts a last letter)
        c.Echelle = large > place ? std::max(0.8, (place - 10) / large) : 1.0;
        const double e = c.Echelle;
        c.Caption = GestionOptions::AjusterLegende(GestionOptions::GenreControle::Option, c.Width, c.Height, true,
                                                   false, c.Caption,
                                                   [this, e](const QString& t) { return e * Largeur(t); });
    }
    // The captions of the frame share the smallest of their sizes.
    double echelle = 1.0;
    for (int i = 0; i < n && i < 7; ++i) echelle = std::min(echelle, ChxAsp[size_t(i)].Echelle);
    for (int i = 0; i < n && i < 7; ++i) ChxAsp[size_t(i)].Echelle = echelle;
}

// ==================== Place lists ====================

QString ModelePostMenu::LibelleLieuSlot(int16_t slot, bool avecDefaut)
{
    const size_t s = size_t(slot);
    QString ville = AS1632::TrimZeroTerm(VilleSlot[s]).trimmed();
    const QString region = AS1632::TrimZeroTerm(ZoneSlot[s]).trimmed();
    // A slot without town or region texts still has its coordinates: its entry is made of them.
    if (avecDefaut) {
        ville.remove(QStringLiteral("(county seat)"));
        while (ville.endsWith(u' ')) ville.chop(1);
    }
    const QString coordonnees =
        MiseEnForme::FormatCoordonneeAtlas(LongitudeLieuSlot[s], QStringLiteral("E"), QString()) + u'-' +
        MiseEnForme::FormatCoordonneeCourte(LatitudeLieuSlot[s], QStringLiteral("N"));
    return ville + u' ' + region + MiseEnForme::EntreParentheses(coordonnees);
}

void ModelePostMenu::RemplirListeLieux(Controle& boite, bool garder, int index, bool avecDefaut)
{
    QString avant;
    if (garder && avecDefaut && boite.ListIndex >= 0 && boite.ListIndex < boite.Elements.size())
        avant = boite.Elements[boite.ListIndex];
    boite.ViderListe();
    if (avecDefaut) {
        if (index == 3) boite.AjouterElement(T(4556), 0);
        else boite.AjouterElement(T(4463) + QStringLiteral(" #") + QString::number(index + 1), 0);
    }
    for (int16_t s : {int16_t(1), int16_t(3)}) {
        const QString l = LibelleLieuSlot(s, avecDefaut);
        if (l.isEmpty()) continue;
        if (!avecDefaut && garder && s == 1) avant = l;
        boite.AjouterElement(l, s == 1 ? 1 : 2);
    }
    for (int n = 30; n <= 39; ++n) {
        if (Fichiers[size_t(n)].trimmed().isEmpty()) continue;
        EnregLigneCarte e;
        bool erreur = false;
        SA::DecouperLigneCarte(true, Fichiers[size_t(n)], e, erreur);
        if (erreur) continue;
        QString l = e.Ville.trimmed();
        if (!l.isEmpty()) l += u' ' + e.Pays.trimmed();
        if (!l.trimmed().isEmpty())
            l += MiseEnForme::EntreParentheses(e.Longitude.trimmed() + u'-' + e.Latitude.trimmed());
        if (l.trimmed().isEmpty() || boite.Elements.contains(l)) continue;
        boite.AjouterElement(l, n);
    }
    // Every line of the place file that holds a place, without a duplicate test, numbered by its
    // line (a line without a separator is passed over).
    const QStringList lignes = LignesFichierLieux();
    for (int k = 0; k < lignes.size(); ++k) {
        Geo::LieuListe lieu;
        if (!Geo::DecouperLigneLieux(lignes[k], lieu)) continue;
        boite.AjouterElement(lieu.nom + MiseEnForme::EntreParentheses(lieu.champ1 + u'-' + lieu.champ2), 40 + k);
    }
    boite.ListIndex = -1;
    if (garder) {
        boite.ListIndex = int32_t(boite.Elements.indexOf(avant));
    } else if (avecDefaut && index >= 0 && index <= 3) {
        // A remembered position beyond the refilled list selects nothing.
        const int position = LieuxLocaux[size_t(4 + index)];
        if (position >= 0 && position < boite.Elements.size()) boite.ListIndex = position;
    }
}

bool ModelePostMenu::LireLieuCode(int32_t code)
{
    if (code >= 30 && code <= 39) {
        EnregLigneCarte e;
        bool erreur = false;
        SA::DecouperLigneCarte(true, Fichiers[size_t(code)], e, erreur);
        if (erreur) return false;
        // The chart line's own coordinate fields ("004E5100", "45N4500", or decimal degrees); an
        // unreadable field leaves the slot's coordinate as it was.
        float lon = 0;
        bool heures = false;
        double lat = 0;
        PaysSlot[1] = e.Pays.left(30);
        ZoneSlot[1] = e.Region.left(30);
        VilleSlot[1] = e.Ville.left(50);
        if (FC::LireLongitude(e.Longitude.trimmed(), lon, heures)) {
            LongitudeLieuSlot[1] = lon;
            LongitudeEnHeuresSlot[1] = heures ? int16_t(-1) : int16_t(0);
            LieuAtlasSlot[1] = e.Longitude.contains(u'.') ? int16_t(0) : int16_t(-1);
        }
        if (FC::LireLatitude(e.Latitude.trimmed(), lat)) LatitudeLieuSlot[1] = float(lat);
        return true;
    }
    if (code < 40) return false;
    const QStringList lignes = LignesFichierLieux();
    const int k = code - 40;
    if (k >= lignes.size()) return false;
    Geo::LieuListe lieu;
    if (!Geo::DecouperLigneLieux(lignes[k], lieu)) return false;
    VilleSlot[1] = lieu.nom.left(50);
    if (lieu.coordonnees) {
        LongitudeLieuSlot[1] = float(lieu.longitude);
        LatitudeLieuSlot[1] = float(lieu.latitude);
    }
    return true;
}

// ==================== Installation ====================

namespace PostMenu {

void InstallerServices(std::function<void(ModelePostMenu&)> montrer)
{
    // The harmonic chart by age follows the Uranian age when its date moves.
    if (!ASTHEME::ServicesDerivesInstalles().CalculerAgeUranien) {
        ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
        derives.CalculerAgeUranien = &Uranian::CalculerAgeUranien;
        ASTHEME::InstallerServicesDerives(std::move(derives));
    }
    ServicesParametres.SetNiveauxSaisie = &PostMenuGestion::SetNiveauxSaisie;
    // The conception candidates of the Trutine of Hermes for the natal chart of slot 0.
    ServicesParametres.Trutine = [](int16_t candidat) {
        const std::vector<Ancien::SolutionTrutine>& s = Ancien::SolutionsTrutineTheme();
        CandidatTrutine c;
        if (candidat < 1 || candidat > int16_t(s.size())) return c;
        const Ancien::SolutionTrutine& t = s[size_t(candidat - 1)];
        c.Conception = t.conception;
        c.Naissance = t.naissance;
        c.Regle1 = t.regleAsc == 1;
        c.Regle2 = t.regleLune == 1;
        const std::array<QString, 7> textes = Ancien::TextesSolution(t, JourJulienSlot[0], CalendrierSlot[0]);
        c.Libelle = textes[4] + QStringLiteral(" (") + textes[6] + QStringLiteral(")");
        return c;
    };
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmPostMenu"),
                                        [montrer](const GestionOptions::ContexteDialogue& c) {
                                            TitreDialogue = c.legende;
                                            ModelePostMenu modele;
                                            modele.Ouvrir();
                                            if (montrer) montrer(modele);
                                            if (modele.Visible()) modele.Fermer(false);
                                        });
    // The options router: every dialog type goes through the options loop, which shows the
    // dialogs registered so far (the chart parameters above, the aspects and orbs ...); a type
    // whose dialog is not built ends the loop as a cancelled dialog (its commands wait, see the
    // command classes).
    ServicesDispatch.AfficherOptions = [](int16_t type, const QString& libelle) {
        GestionOptions::AfficherOptions(type, libelle);
    };
}

}  // namespace PostMenu
