#include "texts/GenerationRtf.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"
#include "texts/Substitution.h"

#include <QElapsedTimer>
#include <QSaveFile>
#include <algorithm>
#include <exception>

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

// The upper-cased short name of the sign of a slot's Sun (texts 2946 to 2957, second form).
QString SigneCourt(int16_t slot)
{
    const int16_t s = I8::SigneDeLongitude(LongitudePoint[size_t(slot)][0]);
    const QStringList formes = Ressources::Texte(2946 + std::clamp<int16_t>(s, 0, 11)).split(u'|');
    return formes.value(1, formes.value(0)).toUpper();
}

QString NomComplet(int16_t slot)
{
    const auto& n = ServicesEntete.NomCompletCarte;
    return n ? n(slot) : QString();
}

// "/XY" and "/YX" of a study key become the names of the first and the second chart.
QString AvecNomsCartes(QString clef)
{
    QString n1 = NomComplet(0), n2 = NomComplet(1);
    if (n1.isEmpty()) n1 = u'(' + Ressources::Texte(1345) + u')';
    if (n2.isEmpty()) n2 = u'(' + Ressources::Texte(1347) + u')';
    // The study's phrases say "de /XY": before a name that begins with a vowel French elides it
    // ("d'Essai Rome", "d'Yves").
    const auto elider = [&clef](const QString& marque, const QString& nom) {
        const QString initiale = nom.left(1).normalized(QString::NormalizationForm_D).left(1).toLower();
        if (initiale.isEmpty() || !QStringLiteral("aeiouy").contains(initiale)) return;
        for (const QString& de : {QStringLiteral("de "), QStringLiteral("De ")}) {
            qsizetype i = 0;
            while ((i = clef.indexOf(de + marque, i)) >= 0) {
                if (i > 0 && clef[i - 1].isLetter()) {
                    i += de.size();
                    continue;
                }
                clef.replace(i, de.size(), de.left(1) + u'\'');
                i += 2;
            }
        }
    };
    // Only French elides: the other languages keep their preposition whole ("de Anne", "di Anna").
    if (LangueTextes <= 1) {
        elider(QStringLiteral("/XY"), n1);
        elider(QStringLiteral("/YX"), n2);
    }
    return clef.replace(QStringLiteral("/XY"), n1).replace(QStringLiteral("/YX"), n2);
}

// A study key "K~aabb": the two sign numbers after "~" become the signs' names in |S1| and |S2|;
// under command 438 the title "_TITID1" takes the header variables of the text.
QString ClefSignesEtude(const QString& clef, int16_t genre, int16_t commande)
{
    const qsizetype p = clef.indexOf(u'~');
    if (p < 1) return clef;
    const QString avant = clef.left(p);
    auto nom = [](const QString& n) {
        bool ok = false;
        const int s = n.toInt(&ok);
        if (!ok || s < 0 || s > 11) return QString();
        int16_t genreSigne = 18;
        return GestionOptions::NomSigneCouleur(genreSigne, int16_t(s + 1), 4).Texte;
    };
    QString r = avant + QStringLiteral("|S1|") + nom(clef.mid(p + 1, 2)) + QStringLiteral("|S2|") +
                nom(clef.mid(p + 3, 2));
    if (commande == 438 && avant == QStringLiteral("_TITID1")) r += ConstruireBalisesEntete(genre);
    return r;
}

// A plain text written into the rich text as it reads: the control characters of the rich text
// escaped, the letters beyond ASCII as their Windows-1252 codes.
QString TexteRtfBrut(QString texte)
{
    return GestionRTF::TexteVersRtf(texte.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'{', QStringLiteral("\\{"))
        .replace(u'}', QStringLiteral("\\}")));
}

// One step of the generation: a step that fails is left out and sets the stop request, so that
// both loops end at their next test while the closing steps still run and the file is written
// with what was built; under the test start code 123 the stage that failed is told.
template <class Faire>
void Etape(const Faire& faire)
{
    try {
        faire();
    } catch (const std::exception& e) {
        FlagAbandon = true;
        if (CodeDemarrageInitial == 123)
            Messages::Afficher(QStringLiteral("LireFiches ") + EtapeTraitement + QStringLiteral(": ") +
                               QString::fromLocal8Bit(e.what()));
    }
}

// Option 14 (the paragraph titles) switched off for one entry and put back when it ends, also
// when it fails.
class SansTitres {
public:
    explicit SansTitres(bool actif) : m_actif(actif), m_valeur(OptInt[14])
    {
        if (m_actif) FC::SetOptionOui(14, false);
    }
    ~SansTitres()
    {
        if (m_actif) OptInt[14] = m_valeur;
    }
    SansTitres(const SansTitres&) = delete;
    SansTitres& operator=(const SansTitres&) = delete;

private:
    bool m_actif;
    int16_t m_valeur;
};

}  // namespace

QString CheminTexteGenere() { return DossierLocal + QStringLiteral("Temp.rtf"); }

BlocImprime EnTeteBloc(int16_t numeroPage, int16_t famille, const QString& titre)
{
    BlocImprime b;
    b.numeroPage = numeroPage;
    if (numeroPage == 0) {
        if (CodeDemarrage != 514) {
            b.enTete = DateDuJourTexte();
            if (famille == 4) {
                b.numerote = false;
                b.numeroPage = 1;
            }
        }
    } else {
        if (!ImageEntetePage1.isEmpty()) b.margeHaut = 3000;
        b.enTete = titre;
    }
    return b;
}

int16_t GenererTexteRtf(bool& entete, int16_t& genre, const QString& titre, int16_t nombreParagraphes,
                        int16_t& codeSortie, bool* ecrit)
{
    Generation g;
    EtapeTraitement = QStringLiteral("A");
    bool finRtf = true;
    if (CodeDemarrageInitial != 28) {
        g.index = PreparerIndexModule(FichierTexteCourant);
        finRtf = GestionRTF::EstFichierRtf(FichierTexteCourant);
    }
    // The busy window of the text's creation counts the paragraphs, then names the work and
    // follows the entries; its owner closes it.
    const auto attente = [](const QString& legende, double barre) {
        if (ServicesDialogues.MettreAJourAttente) ServicesDialogues.MettreAJourAttente(legende, QString(), barre);
    };
    attente(QString::number(nombreParagraphes) + u' ' + Ressources::Texte(1864), 0.2);
    ModeAffichage = codeSortie;
    ImageEntetePage1.clear();
    ImageEntetePage2.clear();
    const bool impression = codeSortie == 15;
    int16_t numeroPage = 0;   // the last page printed by the blocks of the text
    const int16_t famille = FamilleTextes;
    const int16_t commande = CommandePrecedente;
    const bool donnees = commande == 448 || commande == 557;
    auto& d = DocumentTexte;

    int premier = 1;
    Etape([&] {
        g.Ecrire(GestionRTF::LireEnteteRtf(g.index, FichierTexteCourant));
        if (d.Dimensionne() && d.NbClefs[0] >= 1 && d.Clefs[0].value(1).left(4) == QStringLiteral("DATE")) {
            g.Ecrire(g.Lire(d.Clefs[0][1]));
            premier = 2;
        }
    });

    attente(FamilleTextes == -1 ? QStringLiteral("G\u00e9n\u00e9ration du texte...") : Ressources::Texte(1278), -1.0);

    // The header paragraph.
    QString mot = MotEntete(impression, genre);
    Etape([&] {
        if (famille == 0) g.Ecrire(g.Lire(QStringLiteral("INTRO")));
        else if (famille == 3) mot = QStringLiteral("DONNEES");
        else if (famille == 4)
            g.Ecrire(g.Lire(QStringLiteral("MARQUE|EI|") + (impression ? QString() : QStringLiteral("Velmor 11"))));
        else if (famille != 4 && famille != 7) mot = Ressources::Texte(4183);
    });
    if (commande == 624) entete = false;
    EtapeTraitement = QStringLiteral("B");
    if (entete || (impression && famille != -1)) Etape([&] {
        QString variables = ConstruireBalisesEntete(genre);
        if (famille == 4) {
            variables += QStringLiteral("|IMG-SOL-SIG|SIG=") + SigneCourt(0);
            if (commande == 466) variables += QStringLiteral("|IMG-SOL-SG2|SG2=") + SigneCourt(1);
        }
        g.Ecrire(g.Lire(mot + variables));
        if (impression && famille == -1) g.Ecrire(QStringLiteral("<page>"));
    });

    // The body, entry by entry.
    EtapeTraitement = QStringLiteral("C");
    QString titres, motsClefs;
    int trouvesPortrait = 0;   // paragraphs found in an author portrait (family 0)
    const bool etude = famille == 4 || famille == 6 || famille == 9 || famille == -1;
    const int sections = d.Dimensionne() ? int(d.NbClefs.size()) : 0;
    QString derniereClef;
    QElapsedTimer horloge;
    horloge.start();
    int compteur = 0;
    for (int k = 0; k < sections && FC::TestInterruption(); ++k) {
        const int debut = k == 0 ? premier : 1;
        for (int l = debut; l <= d.NbClefs[size_t(k)] && FC::TestInterruption(); ++l) {
            ++compteur;
            if (horloge.elapsed() > 2000) {
                horloge.restart();
                attente(QString(), nombreParagraphes > 0 ? (compteur - 1.0) / nombreParagraphes * 0.8 + 0.15 : 0.0);
            }
            // An entry that fails is left out; the stop request then ends the text after it.
            Etape([&] {
                QString clef = d.Clefs[size_t(k)].value(l);
                if (clef.isEmpty()) return;
                derniereClef = clef;
                // What the family does to the entry before it is read.
                bool sansTitres = false;
                QString intertitre;
                if (famille == 0) {
                    sansTitres = k <= 5 || k == 9;
                    // Under start code 142 each forecast section opens with the caption of its box.
                    if (CodeDemarrage == 142 && k >= 6 && k <= 8 && l == debut && ServicesCreation.LegendeCaseTexte)
                        intertitre = TexteRtfBrut(ServicesCreation.LegendeCaseTexte(famille, int16_t(k)));
                    if (genre == 3) {
                        sansTitres = true;
                        g.Ecrire(QStringLiteral("\\par"));
                    }
                } else if (famille == 1 || famille == 2) {
                    sansTitres = commande == 421;
                    if (!clef.startsWith(u'~') && !clef.contains(QStringLiteral("|TI")) && donnees &&
                        clef.back().isDigit()) {
                        SlotCourant = int16_t(clef.back().digitValue());
                        clef.chop(1);
                    }
                } else if (famille == 4) {
                    clef = ClefSignesEtude(clef, genre, commande);
                } else if (famille == 9) {
                    clef += QStringLiteral("|T1|") + NomComplet(0);
                }
                const SansTitres option14(sansTitres);
                EtapeTraitement = QStringLiteral("D");
                if (clef.contains(QStringLiteral("|TI|")) && !donnees) {
                    if (!((commande == 442 || commande == 443) && !TitresTexteDemandes)) {
                        if (clef.startsWith(u'_')) clef.remove(0, 1);
                        titres += g.Lire(clef);
                    }
                    return;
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
                if (etude && !clef.isEmpty()) {
                    if (clef.contains(u'/')) clef = AvecNomsCartes(clef);
                    EtapeTraitement = QStringLiteral("E");
                    const QChar c = clef.front();
                    const QString reste = clef.mid(1);
                    if (c == u'\\') {
                        // A page break of a printed study: the block written so far is printed, its
                        // pages headed and counted on from the block before, and a new block starts.
                        // Without a print job the break stays a page break of the text.
                        int16_t apres = -1;
                        if (clef == QStringLiteral("\\page") && impression && ServicesCreation.ImprimerBlocTexte) {
                            EtapeTraitement = QStringLiteral("Page");
                            const QString bloc = g.sortie + (finRtf ? GestionRTF::FinRtf() + kCRLF : QString());
                            apres = ServicesCreation.ImprimerBlocTexte(bloc, EnTeteBloc(numeroPage, famille, titre));
                        }
                        if (apres >= 0) {
                            numeroPage = apres;
                            // A job cancelled at the printer ends the text.
                            if (DialogueAnnule) FlagAbandon = true;
                            g.sortie.clear();
                            g.Ecrire(GestionRTF::LireEnteteRtf(g.index, FichierTexteCourant));
                        } else {
                            g.Ecrire(clef);
                        }
                        clef.clear();
                    } else if (c == u'_') {
                        clef = reste;
                    } else if (c == u'\u00a4') {
                        if (CodeDemarrage == 966)
                            g.Ecrire(QStringLiteral("<carte>") + reste + QStringLiteral("<page>"));
                        else g.Ecrire(QStringLiteral("<page><carte>") + reste);
                        clef.clear();
                    } else if (c == u'$' && famille != -1) {
                        if (l == debut) {
                            ImageEntetePage1 = reste;
                            const QString suivante = d.Clefs[size_t(k)].value(l + 1);
                            if (l + 1 <= d.NbClefs[size_t(k)] && suivante.startsWith(u'$')) {
                                ImageEntetePage2 = suivante.mid(1);
                                ++l;
                            }
                        } else {
                            g.Ecrire(QStringLiteral("<$") + QString(reste).replace(u'$', kCRLF + QStringLiteral("<$")));
                            g.Ecrire(QStringLiteral("\\par"));
                        }
                        clef.clear();
                    } else if (c == u'\u00a7') {
                        g.Ecrire(reste);
                        clef.clear();
                    } else if (c == u'|') {
                        clef = QStringLiteral("UN LOGO|TI|") + GestionFontes::RemplacerCodesSymboles(reste);
                    } else if (c == u'?') {
                        if (reste.startsWith(u'%')) {
                            g.Ecrire(QStringLiteral("\\qc ") + reste.mid(1) + QStringLiteral("\\par"));
                            g.sortie += QStringLiteral("\\ql ");
                        } else {
                            g.Ecrire(reste + QStringLiteral("\\par"));
                        }
                    } else if (c == u'#') {
                        g.Ecrire(g.Lire(QStringLiteral("UN TABLEAU|TB|") + reste));
                    } else if (c == u'~' && famille != -1) {
                        clef = QStringLiteral("UNE CMDE|CD|") + reste;
                    } else if (c == u'@') {
                        clef = QStringLiteral("UN TEXTE|TX|") + reste;
                    } else if (c == u'\u00a3') {
                        clef = QStringLiteral("TEXTE SECTION|TS|") + reste;
                    } else if (famille == 4) {
                        Messages::Afficher(QStringLiteral("Key ZV :") + clef, QString());
                        g.Ecrire(clef + QStringLiteral("\\par"));
                    }
                }
                EtapeTraitement = QStringLiteral("D");
                QString texte;
                const bool lue = !clef.isEmpty();
                if (lue) {
                    if (CodeDemarrage == 2001) {
                        bool trouve = false;
                        motsClefs += GestionRTF::LireTexteParClef(
                            QString(), DossierDocuments + QStringLiteral("NatalMotsClefsFR.txt"), clef, trouve);
                    }
                    if (commande != 624 && AfficherClefsTextes)
                        clef += QStringLiteral("|TI| ") + d.Sources[size_t(k)].value(l);
                    texte = CodeDemarrage == 55 && AfficherClefsTextes ? clef : g.Lire(clef);
                    if (famille == -1 && clef.startsWith(QStringLiteral("FINALE|")) && l > 1 &&
                        d.Clefs[size_t(k)].value(l - 1).startsWith(u'\u00a4')) {
                        const qsizetype p = texte.indexOf(QStringLiteral("<page>"));
                        if (p >= 0) texte.remove(p, 6);
                    }
                }
                // Every entry, read or not, writes after a found paragraph (an emptied entry an empty
                // line) and ends the pending titles.
                if (g.dernierTrouve) {
                    if (!titres.isEmpty()) g.Ecrire(titres);
                    if (!intertitre.isEmpty())
                        g.Ecrire(QStringLiteral(" \\par ") + intertitre + QStringLiteral(" \\par"));
                    if (CodeDemarrage == 123) g.Ecrire(u'[' + clef + QStringLiteral("] \\par\\par"));
                    if (CodeDemarrage != 400) g.Ecrire(texte);
                    if (famille == 0) ++trouvesPortrait;
                    if (famille == 6 && !clef.contains(QStringLiteral(" INT")) &&
                        !clef.contains(QStringLiteral(" SEPARATEUR")) && !clef.contains(QStringLiteral("NOTES")))
                        VariablesScript[clef.startsWith(QStringLiteral("PRV"))   ? 2
                                        : clef.startsWith(QStringLiteral("DIR")) ? 3
                                                                                 : 1] += 1;
                }
                titres.clear();
                EtapeTraitement = QStringLiteral("E");
            });
        }
    }

    // The end of the text.
    EtapeTraitement = QStringLiteral("F");
    Etape([&] {
        if (famille == -1 && !titres.isEmpty()) {
            g.Ecrire(g.Lire(derniereClef));
            titres.clear();
        }
    });
    Etape([&] {
        QString fin;
        if (famille == 0 && genre == 1 && trouvesPortrait == 0) fin = QStringLiteral("NOTEXTE");
        // A forecast part of the karmic study that found nothing says so; none found at all, the text says that.
        if (famille == 6 &&
            (Pellador::PelladorProgressions1 || Pellador::PelladorProgressions2 || Pellador::PelladorDirections)) {
            if (Pellador::PelladorDirections && VariablesScript[3] == 0) fin = QStringLiteral("DIR AUCUN");
            if ((Pellador::PelladorProgressions1 || Pellador::PelladorProgressions2) && VariablesScript[2] == 0)
                fin = QStringLiteral("PRV AUCUN");
            if (VariablesScript[2] == 0 && VariablesScript[3] == 0) fin = QStringLiteral("NOTEXTE");
        }
        if (!fin.isEmpty()) g.Ecrire(g.Lire(fin));
    });
    Etape([&] {
        // The texts of the studies, the karmic study and the children's portrait end with the credit
        // line their window shows, in the module's table-row paragraph and in the text's language.
        if ((famille == 4 || famille == 6 || famille == 7 || famille == 9) && ServicesCreation.CreditFenetreTexte) {
            if (const QString credit = ServicesCreation.CreditFenetreTexte(famille); !credit.isEmpty()) {
                g.Ecrire(QStringLiteral("\\par"));
                const QString ligne = Ressources::TexteParametres(
                    4497, {QStringLiteral("|1"), credit, QStringLiteral("|2"), QStringLiteral("\\line ")});
                g.Ecrire(g.Lire(QStringLiteral("UN TABLEAU|TB|") + ligne));
            }
        }
    });

    EtapeTraitement = QStringLiteral("G");
    Etape([&] {
        if (CodeDemarrage == 2001)
            g.sortie += GestionTextes::EcrireMotsClefs(FichierTexteCourant, g.index, motsClefs);
    });
    if (finRtf) g.Ecrire(GestionRTF::FinRtf());
    QSaveFile f(CheminTexteGenere());
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(Cp1252::Encoder(g.sortie)) >= 0 && f.commit();
    if (!ok) {
        Messages::Afficher(QStringLiteral("LireFiches ") + EtapeTraitement + QStringLiteral(": ") + f.errorString(),
                           CheminTexteGenere());
        FlagAbandon = true;
    }
    if (ecrit) *ecrit = ok;
    attente(QString(), 1.0);
    return numeroPage;
}

}  // namespace GestionShowTextes
