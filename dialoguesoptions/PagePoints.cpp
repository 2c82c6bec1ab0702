/*
 * Turns the three stored digit strings into rows of check boxes and back. Ouvrir builds a record
 * from the options; Cocher, CopierNiveau1 and CliquerNiveau1 change a record in memory; Accepter
 * writes the difference between two records into the shared option tables. Accepter needs the
 * record as it was opened beside the edited one, so the caller must keep a copy before the first
 * click. Opening is not free of effects: it may set OptInt[186].
 */
#include "dialoguesoptions/PagePoints.h"

#include "options/DialoguesOrbes.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

namespace PagePoints {

namespace {

constexpr std::array<int16_t, 3> kChaines{10, 11, 20};

// A string too short for the point reads as 9, which ticks neither box.
QChar Chiffre(const QString& s, int16_t p) { return p >= 0 && p < s.size() ? s[p] : u'9'; }

QString Largeur47(QString s)
{
    if (s.size() < 47) s += QString(47 - s.size(), u'9');
    return s.left(47);
}

}  // namespace

std::vector<int16_t> PointsListes()
{
    std::vector<int16_t> r;
    const QString codes = GestionOptions::ListeCodesPointsOfferts(2, true, 0);
    for (int i = 0; i + 2 <= codes.size(); i += 2) {
        bool ok = false;
        const int c = codes.mid(i, 2).toInt(&ok);
        // A code outside 0..46 is dropped because the point later indexes a string of 47
        // characters in Chaines.
        if (ok && c >= 0 && c <= 46) r.push_back(int16_t(c));
    }
    for (int16_t p : {24, 25, 17})
        if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
    return r;
}

Etat Ouvrir()
{
    Etat e;
    e.etendu = OptInt[186] == 1;
    for (int16_t p : {19, 20, 21, 22})
        if (Chiffre(OptStr[11], p) == u'0' && Chiffre(OptStr[10], p) != u'0') {
            // The extended choice is then the stored one too: OK keeps it.
            OptInt[186] = 1;
            e.etendu = true;
            break;
        }
    for (int16_t p : PointsListes()) {
        Ligne l;
        l.point = p;
        for (size_t n = 0; n < 3; ++n) {
            const QChar d = Chiffre(OptStr[size_t(kChaines[n])], p);
            l.aspects[n] = d == u'2';
            l.montrer[n] = d == u'1' || d == u'2';
        }
        e.lignes.push_back(l);
    }
    return e;
}

// Rounds n / 3 up: 12 points give 11 / 3 + 1 = 4 rows, 13 give 12 / 3 + 1 = 5.
int LignesParColonne(int n) { return n <= 0 ? 0 : (n - 1) / 3 + 1; }

void Cocher(Etat& e, size_t ligne, int niveau, bool aspects, bool valeur)
{
    if (ligne >= e.lignes.size() || niveau < 0 || niveau > 2) return;
    Ligne& l = e.lignes[ligne];
    const size_t n = size_t(niveau);
    if (aspects) {
        l.aspects[n] = valeur;
        if (valeur) l.montrer[n] = true;
    } else {
        l.montrer[n] = valeur;
        if (!valeur) l.aspects[n] = false;
    }
    // The recursive calls carry level index 1 or 2, so they go one step deep and stop.
    if (niveau == 0 && !e.etendu)
        for (int autre : {1, 2}) Cocher(e, ligne, autre, aspects, valeur);
}

void CopierNiveau1(Etat& e)
{
    for (Ligne& l : e.lignes)
        for (size_t n : {size_t(1), size_t(2)}) {
            l.montrer[n] = l.montrer[0];
            l.aspects[n] = l.aspects[0];
        }
}

void CliquerNiveau1(Etat& e, Plage& p, size_t ligne, bool aspects, bool shift)
{
    if (ligne >= e.lignes.size()) return;
    // The value the click gives the box, and what the range then gives the rows.
    const bool nouvelle = aspects ? !e.lignes[ligne].aspects[0] : !e.lignes[ligne].montrer[0];
    if (shift) {
        p.montrer = nouvelle;
        // Read before the Cocher call below, which clears the row's aspects when "show" is
        // unticked.
        p.aspects = aspects ? nouvelle : e.lignes[ligne].aspects[0];
    }
    Cocher(e, ligne, 0, aspects, nouvelle);
    if (shift && p.ancre >= 0 && size_t(p.ancre) != ligne && size_t(p.ancre) < e.lignes.size()) {
        const size_t a = std::min(size_t(p.ancre), ligne), b = std::max(size_t(p.ancre), ligne);
        for (size_t r = a; r <= b; ++r) {
            Cocher(e, r, 0, false, p.montrer);
            // When "show" is unticked on a row that had aspects, p.aspects is still true; applying
            // it would tick "show" again through Cocher, so the step is skipped.
            if (p.montrer || aspects) Cocher(e, r, 0, true, p.aspects);
        }
    }
    p.ancre = int(ligne);
}

QString AxesAvecAspects(const Etat& e)
{
    QString r(5, u' ');
    for (int16_t axe = 0; axe < 5; ++axe) {
        int16_t option = 0, a = -1, b = -1;
        if (GestionOptions::ServicesOrbes.GetPointsAxe) GestionOptions::ServicesOrbes.GetPointsAxe(axe, option, a, b);
        if (a < 0 && b < 0) continue;
        for (size_t n = 0; n < 3; ++n) {
            int compte = 0;
            for (const Ligne& l : e.lignes)
                if ((l.point == a || l.point == b) && l.aspects[n]) ++compte;
            if (compte > 1) r[axe] = u'1';
        }
    }
    return r;
}

std::array<QString, 3> Chaines(const Etat& e, const std::array<QString, 3>& stockees)
{
    std::array<QString, 3> r;
    for (size_t n = 0; n < 3; ++n) {
        r[n] = Largeur47(stockees[n]);
        for (const Ligne& l : e.lignes)
            r[n][l.point] = l.aspects[n] ? u'2' : l.montrer[n] ? u'1' : u'0';
    }
    return r;
}

int Accepter(const Etat& ouverture, const Etat& courant)
{
    int changes = 0;
    if (ouverture.etendu != courant.etendu) {
        OptInt[186] = courant.etendu ? 1 : 0;
        ++changes;
    }
    std::array<QString, 3> stockees;
    for (size_t n = 0; n < 3; ++n) stockees[n] = OptStr[size_t(kChaines[n])];
    const auto avant = Chaines(ouverture, stockees);
    // Both records are laid over the same stored strings, so unlisted points cancel out. A listed
    // point stored as 9 gives 0 on both sides and keeps its 9 until its boxes change.
    const auto apres = Chaines(courant, stockees);
    for (size_t n = 0; n < 3; ++n) {
        QString& s = OptStr[size_t(kChaines[n])];
        for (int p = 0; p < 47; ++p) {
            if (avant[n][p] == apres[n][p]) continue;
            // Padded just when a digit must be written, so a short string stays as stored on an
            // untouched level.
            s = Largeur47(s);
            s[p] = apres[n][p];
            ++changes;
        }
    }
    return changes;
}

}  // namespace PagePoints
