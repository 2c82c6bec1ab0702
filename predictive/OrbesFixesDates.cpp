/*
 * Edits one of two option sets as rows of text, chosen by the flag given to Charger. Charger turns
 * stored values into text, Verifier reports the first row that does not read, and Enregistrer
 * parses the text again and writes the options. Verifier has to come before Enregistrer, which
 * skips unreadable rows silently.
 */
#include "predictive/OrbesFixesDates.h"

#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <cmath>

namespace {

constexpr int kOrbeMaxi = 360;

// A fixed orb typed: empty reads as 0; a comma is the decimal point.
bool LireOrbe(const QString& texte, double& v)
{
    QString t = texte.trimmed();
    const int virgule = t.indexOf(u',');
    if (virgule >= 0) t[virgule] = u'.';
    if (t.isEmpty()) {
        v = 0;
        return true;
    }
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v) && v >= 0 && v <= kOrbeMaxi;
}

// A minimum count typed: -1, or 0 to 99; empty reads as 0.
bool LireMinimum(const QString& texte, int& n)
{
    const QString t = texte.trimmed();
    if (t.isEmpty()) {
        n = 0;
        return true;
    }
    bool ok = false;
    n = t.toInt(&ok);
    return ok && n >= -1 && n <= 99;
}

}  // namespace

namespace OrbesFixesDates {

void Modele::Charger(bool aspects, const std::vector<int16_t>& points)
{
    *this = Modele{};
    modeAspects = aspects;
    if (aspects) {
        titre = Ressources::Texte(1281);
        legendeCadre = Ressources::Texte(8390);
        const QString& s = OptStr[40];
        for (int16_t r = 0; r <= 36; ++r) {
            int16_t code = 0;
            if (!Voisin::GetAspectOrdre(r, code)) continue;
            if ((code >= 31 && code <= 34) || GestionOptions::GetOrbeAspect(code) == 0) continue;
            // TexteAspect gets no aspect code as argument, so the global AspectCourant is set
            // before the call.
            AspectCourant = code;
            int16_t drapeaux = 2;
            Ligne l;
            l.cle = code;
            l.libelle = GestionOptions::TexteAspect(drapeaux).Texte;
            // Code 7 is read from characters 14 and 15; past the end of a short string the text is
            // empty, which reads as 0.
            l.texte = s.mid(2 * code, 2).trimmed();
            lignes.push_back(l);
        }
        return;
    }
    titre = Ressources::Texte(4593);
    legendeCadre = Ressources::Texte(4594);
    for (const int16_t p : points) {
        if (p < 0 || p > 46) continue;   // the significator codes of the directions have no slot
        Ligne l;
        l.cle = p;
        l.libelle = GestionOptions::NomPoint(p);
        l.texte = QString::number(OptInt2[size_t(201 + p)] / 10.0, 'g', 6);
        lignes.push_back(l);
    }
}

std::optional<Refus> Modele::Verifier() const
{
    for (size_t i = 0; i < lignes.size(); ++i) {
        double v = 0;
        int n = 0;
        if (modeAspects ? !LireMinimum(lignes[i].texte, n) : !LireOrbe(lignes[i].texte, v))
            return Refus{int(i), Ressources::Texte(modeAspects ? 8605 : 8604)};
    }
    return std::nullopt;
}

void Modele::Enregistrer()
{
    if (modeAspects) {
        // Starts from blanks, so an aspect not listed loses its earlier count. The 100 places hold
        // codes 0 to 49, and each value from -1 to 99 fits two characters.
        QString s(100, u' ');
        for (const Ligne& l : lignes) {
            int n = 0;
            if (!LireMinimum(l.texte, n) || l.cle < 0 || 2 * l.cle + 2 > s.size()) continue;
            const QString t = QString::number(n);
            s[2 * l.cle] = t.at(0);
            if (t.size() > 1) s[2 * l.cle + 1] = t.at(1);
        }
        OptStr[40] = s;
        return;
    }
    for (const Ligne& l : lignes) {
        double v = 0;
        // Degrees go back to tenths: 2.5 is stored as 25, and the largest orb, 360, as 3600, which
        // fits 16 bits.
        if (LireOrbe(l.texte, v)) OptInt2[size_t(201 + l.cle)] = int16_t(Vb::ArrondiBanquier(v * 10));
    }
}

}  // namespace OrbesFixesDates
