/*
 * Keeps an editable, ordered copy of the document's section 0 keys and writes the checked ones
 * back. Remplir loads the rows, the editing methods change only this copy, and AppliquerAuDocument
 * alone alters the document. Rows and the pivot count from 1 while the vector counts from 0, hence
 * the k - 1 in each access. The pivot, its place text and its row text are separate fields that
 * Choisir sets together.
 */
#include "texts/ListeOrdonnee.h"

#include "core/Ressources.h"
#include "core/LangueTextes.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"

#include <cmath>

namespace ListeOrdonnee {

QString TexteLigne(const QString& clef)
{
    const QString marque = Ressources::Texte(4182) + QStringLiteral("|TI|");
    const qsizetype p = clef.indexOf(marque);
    if (p >= 0) return clef.mid(p + marque.size());
    // The Uranian modules' keys read as their points and chart levels.
    return FamilleTextes == 3 ? GestionShowTextes::LibelleClefUranienne(clef) : clef;
}

void Modele::RemplirClefs(const QStringList& clefs)
{
    m_lignes.clear();
    // Without a caption hook the key itself serves as caption.
    const auto& libelle = GestionTextes::ServicesListes.LibelleClefTexte;
    for (const QString& c : clefs)
        m_lignes.push_back({TexteLigne(c), c, libelle ? libelle(QStringLiteral(" - "), c) : c, true, true});
    m_pivot = 0;
    m_place.clear();
    m_textePivot.clear();
    m_actifs = false;
}

void Modele::Remplir(const QString& t, int16_t g, bool e)
{
    QStringList clefs;
    // Keys are stored from index 1, and value() gives an empty string for an index past the end.
    if (DocumentTexte.Dimensionne())
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) clefs << DocumentTexte.Clefs[0].value(i);
    RemplirClefs(clefs);
    titre = t;
    genre = g;
    entete = e;
    module = FichierTexteCourant;
    langue = LangueTextes;
}

void Modele::Choisir(int k)
{
    // Only the buttons change here: the former pivot, place and text stay stored.
    if (k < 1 || k > int(m_lignes.size())) {
        m_actifs = false;
        return;
    }
    m_pivot = k;
    m_place = QString::number(k);
    m_textePivot = m_lignes[size_t(k - 1)].texte;
    m_actifs = true;
}

bool Modele::Deplacer(int t)
{
    const int p = m_pivot, c = int(m_lignes.size());
    if (t <= 0) {
        m_place = QStringLiteral("1");
        return false;
    }
    if (t == p) return false;
    if (t > c) {
        m_place = QString::number(c);
        return false;
    }
    // No row chosen yet: there is no row 0 to move.
    if (p < 1 || p > c) return false;
    // The texts, keys and captions move; the check marks stay with the places.
    auto copier = [this](int de, int vers) {
        Ligne& v = m_lignes[size_t(vers - 1)];
        const Ligne& d = m_lignes[size_t(de - 1)];
        v.texte = d.texte;
        v.clef = d.clef;
        v.libelle = d.libelle;
    };
    // The pivot row is saved first, then its neighbours shift one place towards the gap, nearest
    // first, so none is overwritten before it is copied. In A B C D, moving row 1 to 3 gives B C A
    // D; moving row 4 to 2 gives A D B C.
    const Ligne temporaire = m_lignes[size_t(p - 1)];
    if (p < t)
        for (int i = p; i < t; ++i) copier(i + 1, i);
    else
        for (int i = p - 1; i >= t; --i) copier(i, i + 1);
    Ligne& cible = m_lignes[size_t(t - 1)];
    cible.texte = temporaire.texte;
    cible.clef = temporaire.clef;
    cible.libelle = temporaire.libelle;
    // The pivot follows the moved row, so repeated arrow steps carry the same row along.
    Choisir(t);
    return true;
}

void Modele::Supprimer()
{
    if (m_pivot <= 0 || m_pivot > int(m_lignes.size())) return;
    // Whole rows shift here, so the check marks of the later rows go with them, unlike in a move.
    m_lignes.erase(m_lignes.begin() + (m_pivot - 1));
    const int p = VerifLimitesPivot(m_pivot - 1);
    if (!m_lignes.empty()) Choisir(p);
}

void Modele::Inserer()
{
    if (m_pivot < 1 || m_pivot > int(m_lignes.size())) return;
    // The former pivot row slides down one place and the pivot number now stands for the empty
    // row.
    m_lignes.insert(m_lignes.begin() + (m_pivot - 1), Ligne{});
    m_textePivot.clear();
}

int Modele::VerifLimitesPivot(int p)
{
    const int c = int(m_lignes.size());
    // Upper limit first: on an empty list it brings p to 0, which the next test turns into 1. The
    // pivot is then 1 with no row behind it, so users of the pivot must still check it against the
    // count.
    if (p > 0 && p > c) p = c;
    if (p <= 0) {
        p = 1;
        if (c == 0) {
            m_textePivot = QStringLiteral("\"");
            m_actifs = false;
        }
    }
    m_pivot = p;
    m_place = QString::number(p);
    return p;
}

QStringList Modele::ClefsCochees() const
{
    QStringList c;
    for (const Ligne& l : m_lignes)
        if (l.cochee) c << l.clef;
    return c;
}

int16_t Modele::AppliquerAuDocument() const
{
    if (!DocumentTexte.Dimensionne()) return 0;
    const QStringList clefs = ClefsCochees();
    QStringList& section = DocumentTexte.Clefs[0];
    // Index 0 is not used for a key, so one slot fewer is available, and keys beyond that are left
    // out. Slots after n keep their old keys; NbClefs marks the end.
    const int16_t n = int16_t(std::min<qsizetype>(clefs.size(), section.size() - 1));
    for (int16_t i = 0; i < n; ++i) section[i + 1] = clefs[i];
    DocumentTexte.NbClefs[0] = n;
    return n;
}

int Modele::LigneSous(double y, double h, int f) const
{
    if (m_lignes.empty() || h <= 0) return 0;
    // Rounds to the nearest row: with h 20 and f 1, y 50 gives 2.35, so row 2, and YDeLigne places
    // that row at 43.
    const int k = int(std::nearbyint((y - 3) / h + (f - 1)));
    return k < 1 || k > int(m_lignes.size()) ? 0 : k;
}

double Modele::YDeLigne(int k, double h, int f) const
{
    if (m_lignes.empty()) return 3;
    return (k - f + 1) * h + 3;
}

}  // namespace ListeOrdonnee
