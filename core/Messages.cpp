/*
 * Sends each message to one replaceable display function, or to standard error with a fixed answer
 * when none is set. A recorder swaps itself in and later puts the former function back.
 */
#include "core/Messages.h"

#include <QStringList>
#include <cstdio>

namespace Messages {
namespace {

Afficheur& afficheurCourant()
{
    // Being local, it is built on first use, so even calls during static initialisation find it
    // ready.
    static Afficheur a;
    return a;
}

}  // namespace

void Installer(Afficheur afficheur) { afficheurCourant() = std::move(afficheur); }

Reponse Afficher(const QString& texte, const QString& titre, Boutons boutons)
{
    if (afficheurCourant()) return afficheurCourant()(texte, titre, boutons);
    std::fprintf(stderr, "%s%s%s\n", qPrintable(titre), titre.isEmpty() ? "" : ": ", qPrintable(texte));
    if (boutons == Boutons::ReessayerAnnuler) return Reponse::Annuler;
    return boutons == Boutons::OuiNon || boutons == Boutons::OuiNonAnnuler ? Reponse::Oui : Reponse::Ok;
}

Enregistreur::Enregistreur(Reponse reponse) : m_precedent(afficheurCourant())
{
    // The function holds this recorder's address, so it must not stay installed after the recorder
    // is destroyed.
    afficheurCourant() = [this, reponse](const QString& texte, const QString& titre, Boutons) {
        textes << texte;
        titres << titre;
        return reponse;
    };
}

// Nested recorders must end in reverse order of creation, as each restores the function it found.
Enregistreur::~Enregistreur() { afficheurCourant() = std::move(m_precedent); }

}  // namespace Messages
