/*
 * Holds the one interpretation document as parallel lists of keys and sources, with a count for
 * each section. InitDocument sizes the lists from FamilleTextes and must run before any add,
 * because AjouterParagraphe refuses a section that has no count. Adds fill entries from 1 upwards,
 * and EffacerDoublons later blanks repeats without moving anything, so entry numbers stay valid.
 */
#include "texts/DocumentTexte.h"

#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "texts/ModulesTexte.h"

#include <cstdio>

namespace GestionRTF {

int16_t DerniereEntree(int16_t famille)
{
    if (famille == 0)
        return 25;
    if (famille == 4)
        return 1500;
    return 1000;
}

int16_t DerniereSection(int16_t famille) { return famille == 0 ? 10 : 0; }

QString MarqueDebordement(int16_t derniere)
{
    return QStringLiteral("End from program, Max=") + QString::number(derniere);
}

void InitDocument()
{
    if (GenerationTexteEnCours)
        return;
    // The added 1 turns a last number into a size: family 0 gets 11 sections of 26 strings, with
    // entry 0 of each left unused.
    const int sections = DerniereSection(FamilleTextes) + 1;
    const int entrees = DerniereEntree(FamilleTextes) + 1;
    DocumentTexte.Clefs.assign(sections, QStringList(entrees));
    DocumentTexte.Sources.assign(sections, QStringList(entrees));
    DocumentTexte.NbClefs.assign(sections, 0);
    DocumentTexte.Images = QStringList(6);
    DocumentTexte.NbImages = 0;
}

// Leaves no section at all, so adds are refused until InitDocument runs again; unlike
// InitDocument, it does not look at GenerationTexteEnCours.
void EffacerDocument() { DocumentTexte = DocumentTexteType{}; }

namespace {

bool SectionValide(int16_t section)
{
    if (section >= 0 && static_cast<size_t>(section) < DocumentTexte.NbClefs.size())
        return true;
    std::fprintf(stderr, "AjouterParagraphe: section %d outside the document\n", section);
    return false;
}

}  // namespace

int16_t IndexParagraphe(int16_t section, const QString& clef)
{
    if (section < 0 || static_cast<size_t>(section) >= DocumentTexte.NbClefs.size())
        return 0;
    const QStringList& clefs = DocumentTexte.Clefs[section];
    for (int16_t i = 1; i <= DocumentTexte.NbClefs[section]; ++i) {
        const QString& k = clefs[i];
        const qsizetype barre = k.indexOf(u'|');
        // "ABC|TI|x" is found by "ABC", while a clef that itself contains a bar can match nothing.
        if ((barre < 0 ? k : k.left(barre)) == clef)
            return i;
    }
    return 0;
}

bool AjouterParagraphe(bool verifier, int16_t section, const QString& clef, const QString& module,
                       const QString& source)
{
    if (!SectionValide(section))
        return false;
    if (verifier && IndexParagraphe(section, clef) > 0)
        return true;
    // The limit comes from the list as it was sized, so a later change of FamilleTextes cannot
    // push an add past its end.
    const int16_t derniere = static_cast<int16_t>(DocumentTexte.Clefs[section].size() - 1);
    int16_t& n = DocumentTexte.NbClefs[section];
    if (n < derniere) {
        // A module other than the current text file is reported, but the entry is still added;
        // keys starting with the currency sign are exempt.
        if (!clef.startsWith(u'\u00A4') && !FichierTexteCourant.isEmpty() && module != FichierTexteCourant)
            Messages::Afficher(FichierTexteCourant + QStringLiteral("\r\n") + module);
        ++n;
        DocumentTexte.Clefs[section][n] = clef;
        DocumentTexte.Sources[section][n] = source;
    } else {
        // In family 0 the 26th add replaces key 25 and leaves its source and the count as they
        // were; the result is false, as for a normal add.
        DocumentTexte.Clefs[section][derniere] = MarqueDebordement(derniere);
    }
    return false;
}

QString MotTitre()
{
    if (FamilleTextes == 3)
        return QStringLiteral("TITRE PARAGRAPHE");
    if (FamilleTextes == 6)
        return QStringLiteral("PRV ") + Ressources::Texte(4182);
    return Ressources::Texte(4182);
}

void AjouterTitreParagraphe(int16_t section, const QString& titre, const QString& module)
{
    const QString mot = MotTitre();
    if (CommandePrecedente == 329)
        AjouterParagraphe(false, section, QStringLiteral("ESPACEPARAGRAPHE"), FichierTexteCourant, QString());
    // Added without the check, because every title of a family has the same key before its first
    // bar and a second one would be taken for a repeat.
    AjouterParagraphe(false, section, mot + QStringLiteral("|TI|") + titre, module, mot);
}

void EffacerDoublons(int16_t section)
{
    if (section < 0 || static_cast<size_t>(section) >= DocumentTexte.NbClefs.size())
        return;
    QStringList& clefs = DocumentTexte.Clefs[section];
    QStringList& sources = DocumentTexte.Sources[section];
    const int16_t n = DocumentTexte.NbClefs[section];
    for (int16_t i = 1; i < n; ++i)
        for (int16_t j = i + 1; j <= n; ++j)
            if (clefs[j] == clefs[i]) {
                clefs[j].clear();
                sources[j].clear();
            }
}

}  // namespace GestionRTF
