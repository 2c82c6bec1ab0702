#include "tables/DestinationListe.h"

#include "core/EtatCarte.h"
#include "drawing/EtatTitres.h"
#include "tables/SortieListe.h"

namespace {

// Keeps the output mode of the table while a line is written, whatever the mode is now.
class ModeTableau {
public:
    explicit ModeTableau(int16_t mode) : m_ancien(ModeAffichage) { ModeAffichage = mode; }
    ~ModeTableau() { ModeAffichage = m_ancien; }
    ModeTableau(const ModeTableau&) = delete;
    ModeTableau& operator=(const ModeTableau&) = delete;

private:
    int16_t m_ancien;
};

} // namespace

void DestinationListe::Ouvrir(const QString& titre)
{
    (void)titre;
    m_mode = ModeAffichage;
    m_ligne.clear();
    m_cellules = false;
    if (m_mode == 2 && PO::LignesPage == -1) {
        PO::PreparerPolicesImprimante();
        PO::EnTetePage();
    }
}

void DestinationListe::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    if (colonne < 0) return;
    QString t = cellule.Texte;
    // The glyph-font switches mean nothing on a line of text.
    t.remove(QStringLiteral("@&")).remove(QStringLiteral("@*"));
    // The house-cusp table keeps its columns aligned in a file by dashes.
    if (m_mode == 3 && CommandeTableau == 124 && t.size() < 13) t = t.leftJustified(13, u'-');
    while (m_ligne.size() <= colonne) m_ligne << QString();
    m_ligne[colonne] = t;
    m_cellules = true;
}

void DestinationListe::FinLigne()
{
    const ModeTableau mode(m_mode);
    PO::PaginerSiNecessaire();
    PO::ImprimerLigne(m_ligne.join(u'\t'), 1);
    m_ligne.clear();
    m_cellules = false;
}

void DestinationListe::Terminer()
{
    if (m_cellules) FinLigne();
}
