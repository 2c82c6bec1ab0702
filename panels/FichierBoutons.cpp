/*
 * Keeps a panel's buttons as a list of fixed-size records in memory and converts between grid
 * places, record numbers and file bytes. Charger fills the list, Lire and Ecrire work on it alone,
 * and the disk changes only when Enregistrer writes the whole list back. The grid sets how many
 * records are accepted, so it has to be right before loading. The high-water marks are not in the
 * file and loading leaves them alone: the caller raises them with Relever, and the search for a
 * free place depends on them.
 */
#include "panels/FichierBoutons.h"

#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"
#include "core/Vb.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace Metro {

namespace {

// Fixes the caption at 70 characters, so that a record in memory compares equal to the same one
// read back from its padded form.
QString Ajuster(const QString& legende)
{
    QString s = legende.left(kLongueurLegende);
    if (s.size() < kLongueurLegende) s += QString(kLongueurLegende - s.size(), u' ');
    return s;
}

}  // namespace

BoutonMetro BoutonMetro::Bouton(int16_t commande, int32_t texte, int32_t fond, const QString& legende)
{
    BoutonMetro b;
    b.utilise = -1;
    b.commande = commande;
    b.couleurTexte = texte;
    b.couleurFond = fond;
    b.legende = Ajuster(legende);
    return b;
}

// Fields are written at fixed offsets rather than by copying the struct, whose padding and byte
// order would not match the file. The caption is cut after encoding, so the 70 counts bytes and
// the record cannot exceed 84.
QByteArray Coder(const BoutonMetro& b)
{
    QByteArray o(kTailleEnregistrement, '\0');
    auto* p = reinterpret_cast<uchar*>(o.data());
    qToLittleEndian<int16_t>(b.utilise, p);
    qToLittleEndian<int32_t>(b.commande, p + 2);
    qToLittleEndian<int32_t>(b.couleurTexte, p + 6);
    qToLittleEndian<int32_t>(b.couleurFond, p + 10);
    QByteArray texte = Cp1252::Encoder(b.legende).left(kLongueurLegende);
    texte.append(QByteArray(kLongueurLegende - texte.size(), ' '));
    std::copy(texte.cbegin(), texte.cend(), o.begin() + 14);
    return o;
}

BoutonMetro Decoder(const char* octets, qsizetype taille)
{
    BoutonMetro b;
    // The back colour is set to 0 here because the struct starts out white. This record therefore
    // differs from Libre() under ==, though EstLibre() holds for both.
    if (!octets || taille < kTailleEnregistrement) {
        // Never written: zero bytes, a free place.
        b.couleurFond = 0;
        b.legende = QString(kLongueurLegende, u' ');
        return b;
    }
    const auto* p = reinterpret_cast<const uchar*>(octets);
    b.utilise = qFromLittleEndian<int16_t>(p);
    b.commande = qFromLittleEndian<int32_t>(p + 2);
    b.couleurTexte = qFromLittleEndian<int32_t>(p + 6);
    b.couleurFond = qFromLittleEndian<int32_t>(p + 10);
    QByteArray texte(octets + 14, kLongueurLegende);
    // Zero bytes in the caption area become blanks, so the decoded text holds no NUL characters.
    texte.replace('\0', ' ');
    b.legende = Cp1252::Decoder(texte);
    return b;
}

// Inverse of NumeroDe. On the function screen record 12 has index -1 and gives column -1, row 11;
// plain integer division, which truncates toward zero, would give column 0, row -1.
Place Grille::PlaceDuNumero(int32_t numero) const
{
    const int32_t index = numero - (ecran ? 13 : 1);
    const int32_t l = Lignes();
    // Floored division: column -1 holds the indexes -12..-1.
    const int32_t c = index >= 0 ? index / l : -((-index + l - 1) / l);
    return {c, index - c * l};
}

// Test the place and not its number: on the function screen column 0, row 12 has number 25, which
// is also column 1, row 0.
bool Grille::DansGrille(Place p) const
{
    return p.colonne >= PremiereColonne() && p.colonne <= DerniereColonne() && p.ligne >= 0 &&
           p.ligne <= DerniereLigne();
}

// Rounds to the nearest button origin, not to the button under the point. On the function screen x
// = 1600 gives 0.5 and column 0, x = 4200 gives 1.5 and column 2. The result can lie off the grid;
// DansGrille tells.
Place Grille::PlaceDe(float x, float y) const
{
    return {Vb::CLng((x - MargeX()) / PasX()), Vb::CLng((y - MargeY()) / PasY())};
}

bool FichierBoutons::Charger(QString* erreur)
{
    m_enregistrements.clear();
    m_illisible = false;
    QFile f(m_chemin);
    m_existe = f.exists();
    if (!m_existe) return true;
    if (!f.open(QIODevice::ReadOnly)) {
        // This flag makes Enregistrer refuse, so the empty list left by a failed read cannot
        // replace the user's file.
        m_illisible = true;
        if (erreur) *erreur = f.errorString();
        return false;
    }
    // At most the grid's records; anything past them is no place of the panel.
    ChargerOctets(f.read(qint64(m_grille.NombreEnregistrements()) * kTailleEnregistrement));
    return true;
}

void FichierBoutons::ChargerOctets(const QByteArray& octets)
{
    m_enregistrements.clear();
    // Rounds up so that a cut last record still takes a place: 100 bytes give 2 records, the
    // second with 16 bytes and hence free.
    const qsizetype n = std::min<qsizetype>((octets.size() + kTailleEnregistrement - 1) / kTailleEnregistrement,
                                            m_grille.NombreEnregistrements());
    m_enregistrements.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype debut = i * kTailleEnregistrement;
        const qsizetype taille = std::min<qsizetype>(kTailleEnregistrement, octets.size() - debut);
        m_enregistrements.push_back(Decoder(octets.constData() + debut, taille));
    }
}

QByteArray FichierBoutons::Octets() const
{
    QByteArray o;
    o.reserve(qsizetype(m_enregistrements.size()) * kTailleEnregistrement);
    for (const BoutonMetro& b : m_enregistrements) o += Coder(b);
    return o;
}

BoutonMetro FichierBoutons::Lire(int32_t numero) const
{
    if (numero < 1 || numero > NombreLus()) return Decoder(nullptr, 0);
    return m_enregistrements[size_t(numero - 1)];
}

void FichierBoutons::Ecrire(int32_t numero, const BoutonMetro& b)
{
    if (numero < 1 || numero > m_grille.NombreEnregistrements()) return;
    // Fills the gap with zero records: writing record 30 into a list of 10 makes 11 to 29 free
    // places.
    if (numero > NombreLus()) m_enregistrements.resize(size_t(numero), Decoder(nullptr, 0));
    BoutonMetro r = b;
    r.legende = Ajuster(b.legende);
    m_enregistrements[size_t(numero - 1)] = r;
}

void FichierBoutons::Vider()
{
    m_enregistrements.clear();
    derniereColonne = -1;
    derniereLigne = -1;
}

bool FichierBoutons::Enregistrer()
{
    if (m_illisible || m_chemin.isEmpty()) return false;
    QString erreur;
    const auto r = FichierUtilisateur::Ecrire(m_chemin, Octets(), &erreur, /*siChange=*/true);
    if (r == FichierUtilisateur::Resultat::Echec) {
        // Tells the user once per run of failures; the flag is cleared by the next successful
        // write.
        if (!m_echecSignale) FichierUtilisateur::SignalerEchec(m_chemin, erreur);
        m_echecSignale = true;
        return false;
    }
    m_echecSignale = false;
    m_existe = true;
    return true;
}

int32_t FichierBoutons::ChercherCommande(int32_t commande) const
{
    for (int32_t n = 1; n <= NombreLus(); ++n) {
        const BoutonMetro& b = m_enregistrements[size_t(n - 1)];
        // The used flag is tested too, because free records carry command 0 and would otherwise
        // match a search for 0.
        if (b.utilise != 0 && b.commande == commande) return n;
    }
    return -1;
}

// Not a pure query: when the columns in use are full on the function screen, it raises
// derniereColonne to open a new one, so two calls in a row can open two columns. On a bar {0, 0}
// stands for no place found and does not say that this place is free.
Place FichierBoutons::ChercherPlaceLibre(Place debut, int32_t derniere, const std::function<bool(Place)>& valide)
{
    derniere = std::clamp(derniere, 0, m_grille.DerniereLigne());
    auto libre = [&](Place p) { return (!valide || valide(p)) && LirePlace(p).EstLibre(); };
    const int32_t fin = std::min(derniereColonne, m_grille.DerniereColonne());
    for (int32_t c = std::max(debut.colonne, m_grille.PremiereColonne()); c <= fin; ++c) {
        // Only the starting column begins at the starting row; later columns are searched from the
        // top.
        for (int32_t l = (c == debut.colonne ? std::max(debut.ligne, 0) : 0); l <= derniere; ++l)
            if (libre({c, l})) return {c, l};
    }
    if (!m_grille.ecran) return {0, 0};
    if (derniereColonne < m_grille.DerniereColonne()) {
        // With the mark at 4 and nothing free up to there, the mark becomes 5 and the answer is
        // {5, 0}, given without asking `valide`.
        ++derniereColonne;
        return {derniereColonne, 0};
    }
    // Column 99 is the last: any free place of the grid, else none.
    for (int32_t c = m_grille.PremiereColonne(); c <= m_grille.DerniereColonne(); ++c)
        for (int32_t l = 0; l <= m_grille.DerniereLigne(); ++l)
            if (libre({c, l})) return {c, l};
    return {-2, -2};
}

// The marks only rise here; freeing a place does not lower them, Vider resets them.
void FichierBoutons::Relever(Place p)
{
    derniereColonne = std::max(derniereColonne, p.colonne);
    derniereLigne = std::max(derniereLigne, p.ligne);
}

QString NomFichierBoutons(const QString& dossierDocuments, bool ecran, int16_t typeCarte)
{
    return dossierDocuments + QStringLiteral("Velmor_Dat/Boutons") +
           (ecran ? QStringLiteral("Menu") : QString::number(typeCarte)) + QStringLiteral(".Dat");
}

}  // namespace Metro
