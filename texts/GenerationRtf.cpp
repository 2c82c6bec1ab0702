#include "texts/GenerationRtf.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"

#include <QSaveFile>

namespace GestionShowTextes {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// One run of the generator: the output and the reading state.
struct Generation {
    QString index;
    QString sortie;
    bool dernierTrouve = false;

    void Ecrire(const QString& ligne) { sortie += ligne + kCRLF; }
    QString Lire(const QString& clef)
    {
        bool trouve = false;
        const QString t = GestionRTF::LireTexteParClef(index, FichierTexteCourant, clef, trouve);
        dernierTrouve = trouve;
        return t;
    }
};

QString MotEntete(bool impression, int16_t genre)
{
    static const char* const imprimes[] = {"NATPRINT", "PREVPRINT", "COMPPRINT"};
    static const char* const montres[] = {"NATAL", "PREVISION", "COMPAR", "REVSOL"};
    if (impression) return genre >= 0 && genre <= 2 ? QString::fromLatin1(imprimes[genre]) : QString();
    return genre >= 0 && genre <= 3 ? QString::fromLatin1(montres[genre]) : QString();
}

}  // namespace

QString CheminTexteGenere() { return DossierLocal + QStringLiteral("Temp.rtf"); }

int16_t GenererTexteRtf(bool& entete, int16_t& genre, const QString& titre, int16_t nombreParagraphes,
                        int16_t& codeSortie, bool* ecrit)
{
    Q_UNUSED(titre);
    Q_UNUSED(nombreParagraphes);
    Generation g;
    EtapeTraitement = QStringLiteral("A");
    bool finRtf = true;
    if (CodeDemarrageInitial != 28) {
        g.index = PreparerIndexModule(FichierTexteCourant);
        finRtf = GestionRTF::EstFichierRtf(FichierTexteCourant);
    }
    ModeAffichage = codeSortie;
    const bool impression = codeSortie == 15;
    const int16_t famille = FamilleTextes;
    const int16_t commande = CommandePrecedente;
    const bool donnees = commande == 448 || commande == 557;
    auto& d = DocumentTexte;

    g.Ecrire(GestionRTF::LireEnteteRtf(g.index, FichierTexteCourant));
    int premier = 1;
    if (d.Dimensionne() && d.NbClefs[0] >= 1 && d.Clefs[0].value(1).left(4) == QStringLiteral("DATE")) {
        g.Ecrire(g.Lire(d.Clefs[0][1]));
        premier = 2;
    }

    // The header paragraph.
    QString mot = MotEntete(impression, genre);
    if (famille == 0) g.Ecrire(g.Lire(QStringLiteral("INTRO")));
    else if (famille == 3) mot = QStringLiteral("DONNEES");
    else if (famille != 4 && famille != 7) mot = Ressources::Texte(4183);
    if (commande == 624) entete = false;
    EtapeTraitement = QStringLiteral("B");
    if (entete || (impression && famille != -1)) g.Ecrire(g.Lire(mot + ConstruireBalisesEntete(genre)));

    // The body, entry by entry.
    EtapeTraitement = QStringLiteral("C");
    QString titres, motsClefs;
    const int sections = d.Dimensionne() ? int(d.NbClefs.size()) : 0;
    for (int k = 0; k < sections && FC::TestInterruption(); ++k) {
        for (int l = k == 0 ? premier : 1; l <= d.NbClefs[size_t(k)] && FC::TestInterruption(); ++l) {
            QString clef = d.Clefs[size_t(k)].value(l);
            if (clef.isEmpty()) continue;
            const bool sansTitres = (famille == 1 || famille == 2) && commande == 421;
            if ((famille == 1 || famille == 2) && !clef.startsWith(u'~') && !clef.contains(QStringLiteral("|TI")) &&
                donnees && !clef.isEmpty() && clef.back().isDigit()) {
                SlotCourant = int16_t(clef.back().digitValue());
                clef.chop(1);
            }
            const int16_t option14 = OptInt[14];
            if (sansTitres) FC::SetOptionOui(14, false);
            EtapeTraitement = QStringLiteral("D");
            if (clef.contains(QStringLiteral("|TI|")) && !donnees) {
                if (!((commande == 442 || commande == 443) && !TitresTexteDemandes)) {
                    if (clef.startsWith(u'_')) clef.remove(0, 1);
                    titres += g.Lire(clef);
                }
                if (sansTitres) OptInt[14] = option14;
                continue;
            }
            if (famille == 1 || famille == 2 || famille == -1) {
                if (clef.startsWith(u'$')) {
                    if (AfficherClefsTextes) g.Ecrire(clef + QStringLiteral(" (Image)"));
                    else g.Ecrire(u'<' + clef);
                    g.Ecrire(QStringLiteral("\\par "));
                    clef.clear();
                } else if (clef.startsWith(u'~')) {
                    const int chiffre = clef.back().isDigit() ? clef.back().digitValue() : 0;
                    const QString quoi = clef.mid(1, 5);
                    if (quoi == QStringLiteral("NIV0:")) SlotCourant = int16_t(chiffre);
                    else if (quoi == QStringLiteral("NIV1:")) SlotsAspects[0] = int16_t(chiffre);
                    else if (quoi == QStringLiteral("NIV2:")) SlotsAspects[1] = int16_t(chiffre);
                    clef.clear();
                    g.dernierTrouve = false;
                }
            } else if ((famille == 3 || famille == 5) && clef.startsWith(u'@')) {
                g.Ecrire(clef.mid(1) + QStringLiteral("\\par "));
                clef.clear();
            }
            QString texte;
            if (!clef.isEmpty()) {
                if (CodeDemarrage == 2001) {
                    bool trouve = false;
                    motsClefs += GestionRTF::LireTexteParClef(
                        QString(), DossierDocuments + QStringLiteral("NatalMotsClefsFR.txt"), clef, trouve);
                }
                if (commande != 624 && AfficherClefsTextes)
                    clef += QStringLiteral("|TI| ") + d.Sources[size_t(k)].value(l);
                texte = CodeDemarrage == 55 && AfficherClefsTextes ? clef : g.Lire(clef);
            }
            if (g.dernierTrouve) {
                if (!titres.isEmpty()) g.Ecrire(titres);
                if (CodeDemarrage == 123) g.Ecrire(u'[' + clef + QStringLiteral("] \\par\\par"));
                if (CodeDemarrage != 400) g.Ecrire(texte);
            }
            titres.clear();
            if (sansTitres) OptInt[14] = option14;
            EtapeTraitement = QStringLiteral("E");
        }
    }

    EtapeTraitement = QStringLiteral("G");
    if (CodeDemarrage == 2001)
        g.sortie += GestionTextes::EcrireMotsClefs(FichierTexteCourant, g.index, motsClefs);
    if (finRtf) g.Ecrire(GestionRTF::FinRtf());
    QSaveFile f(CheminTexteGenere());
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(Cp1252::Encoder(g.sortie)) >= 0 && f.commit();
    if (!ok) {
        Messages::Afficher(QStringLiteral("LireFiches ") + EtapeTraitement + QStringLiteral(": ") + f.errorString(),
                           CheminTexteGenere());
        FlagAbandon = true;
    }
    if (ecrit) *ecrit = ok;
    return 0;
}

}  // namespace GestionShowTextes
