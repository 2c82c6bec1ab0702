// The text modules: any bytes read as an RTF module (through its index, rebuilt for it, and by
// scanning), as a scrambled module, and as an index file paired with a fixed module; the keyed
// reading of a few keys with tag pairs and break marks, for a shown text (conditions resolved)
// and for the lessons, the header reader, the conditions of a paragraph, and the variable codes
// of a paragraph; the input as a module source turned into its protected forms.

#include "OutilsFuzz.h"
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "texts/LecteurScript.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/ProtectionModules.h"
#include "texts/Substitution.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierLocal = OutilsFuzz::Dossier();
    const QString clefs[] = {QStringLiteral("SOL BEL"), QStringLiteral("<CR>LUN TAU|NOM|x|LIEU"),
                             QStringLiteral("TITRE PARAGRAPHE|TI|t"), QStringLiteral("END"), QString()};
    for (int16_t famille : {0, 1}) {
        FamilleTextes = famille;
        // The input as a module of each kind.
        for (const char* nom : {"FuzzFR.rtf", "FuzzFR.ryy"}) {
            GestionRTF::ViderCacheIndex();
            FlagAbandon = false;
            const QString module = OutilsFuzz::EcrireFichier(QString::fromLatin1(nom), data, size);
            const QString index = GestionShowTextes::CheminIndex(module);
            QFile::remove(index);
            GestionRTF::ConstruireIndex(module, index);
            for (const QString& k : clefs) {
                bool trouve = false;
                for (int16_t mode : {13, 14}) {
                    ModeAffichage = mode;   // 14: a shown text, whose conditions are resolved
                    GestionRTF::LireTexteParClef(index, module, k, trouve);
                    GestionRTF::LireTexteParClef(QString(), module, k, trouve);
                }
            }
            GestionRTF::LireEnteteRtf(index, module);
            GestionRTF::LireEnteteRtf(QString(), module);
            OutilsFuzz::Supprimer(QString::fromLatin1(nom));
        }
        // The input as the index of a sound module.
        GestionRTF::ViderCacheIndex();
        FlagAbandon = false;
        const QByteArray sain = "{\\rtf1\r\n_COMMENTAIRE\r\n_SOL BEL\r\nLe texte.\\par\r\n_END\r\n}\r\n";
        const QString module = OutilsFuzz::EcrireFichier(QStringLiteral("SainFR.rtf"),
                                                         reinterpret_cast<const uint8_t*>(sain.constData()),
                                                         static_cast<size_t>(sain.size()));
        const QString index = OutilsFuzz::EcrireFichier(QStringLiteral("SainFR.idy"), data, size);
        for (const QString& k : clefs) {
            bool trouve = false;
            GestionRTF::LireTexteParClef(index, module, k, trouve);
        }
        GestionRTF::LireEnteteRtf(index, module);
    }
    // The conditions of a paragraph, as each family and kind of module marks them.
    for (int marques : {1, 2})
        for (const QString& fin : {QStringLiteral("\r\n"), QStringLiteral("\\par")})
            SC::EvaluerConditionsTexte(OutilsFuzz::Texte(data, size), fin, marques);
    // The input as a module source turned into its protected forms, the refused key lines listed
    // or shown in their boxes.
    const QStringList lignesSource = OutilsFuzz::Texte(data, size).split(QStringLiteral("\r\n"));
    for (const bool chiffre : {true, false}) {
        QStringList refus;
        GestionRTF::ConvertirSourceModule(lignesSource, chiffre, &refus);
        GestionRTF::ConvertirSourceModule(lignesSource, chiffre);
    }
    GestionRTF::PreparerClef(OutilsFuzz::Texte(data, size));
    GestionRTF::RtfVersTexte(true, OutilsFuzz::Texte(data, size));
    GestionRTF::RtfVersTexte(false, OutilsFuzz::Texte(data, size));
    // The variable codes of a paragraph, each kind, with a short aspect list to read.
    NbAspects = 3;
    for (int i = 0; i < 3; ++i) {
        ListeAspects[static_cast<size_t>(i)] = AspectTrouve{};
        ListeAspects[static_cast<size_t>(i)].Code = 1;
        ListeAspects[static_cast<size_t>(i)].Point2 = static_cast<uint8_t>(200 + i);   // out of the point range
        ListeAspects[static_cast<size_t>(i)].Valeur = 400.0f;
    }
    for (int16_t slot : {0, 1, 3}) {
        SlotCourant = slot;
        for (int genre : {1, 2, 3, 4, 36}) {
            QString remplacement;
            PO::SubstituerVariables(genre, remplacement, OutilsFuzz::Texte(data, size));
        }
    }
    SlotCourant = 0;
    NbAspects = 0;
    return 0;
}
