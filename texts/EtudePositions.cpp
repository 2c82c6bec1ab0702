/*
 * Finds the studies' wording with a French fallback and keeps one study chart in radians. Setters
 * reduce angles into one turn before storing; getters answer 0 for an index out of range.
 */
#include "texts/EtudePositions.h"

#include "core/Ressources.h"

QString LibelleEtude(int32_t numero, const char* francais)
{
    const QString t = Ressources::Texte(numero);
    // A library answer that is empty or just the number itself counts as no text.
    return t.isEmpty() || t == QString::number(numero) ? QString::fromUtf8(francais) : t;
}

QString PartieEtude(int32_t numero, int16_t partie, const char* francais)
{
    return Ressources::PartieDeTexte(LibelleEtude(numero, francais), partie);
}

QString ModeleEtude(int32_t numero, const char* francais, const QStringList& valeurs)
{
    QString t = LibelleEtude(numero, francais);
    // Highest number first: replacing "|1" before "|10" would eat the start of the longer mark.
    for (qsizetype i = valeurs.size(); i >= 1; --i) t.replace(u'|' + QString::number(i), valeurs[i - 1]);
    return t;
}

namespace {

void ReduireEtude(double& x)
{
    while (x < 0) x += ZvPos::DeuxPi;
    while (x >= ZvPos::DeuxPi) x -= ZvPos::DeuxPi;
}

}  // namespace

void ZvPos::iniPosition()
{
    Longitudes.fill(0);
    Vitesses.fill(0);
    Cuspides.fill(0);
}

// Indexes outside the arrays (the engine never passes one) are ignored by the setters.
void ZvPos::setLongi(int16_t point, double& longitude)
{
    // Reduction comes before the index test, so the caller's variable changes even when nothing is
    // stored; setMais tests first.
    ReduireEtude(longitude);
    if (point >= 0 && point < int16_t(Longitudes.size())) Longitudes[size_t(point)] = longitude;
}

double ZvPos::getLongi(int16_t point) const
{
    return point >= 0 && point < 17 ? Longitudes[size_t(point)] : 0.0;
}

void ZvPos::setVit(int16_t point, double vitesse)
{
    if (point >= 0 && point < int16_t(Vitesses.size())) Vitesses[size_t(point)] = vitesse;
}

double ZvPos::getVit(int16_t point) const
{
    return point >= 0 && point < 17 ? Vitesses[size_t(point)] : 0.0;
}

void ZvPos::setMais(int16_t cuspide, double& longitude)
{
    if (cuspide >= 12 || cuspide < 0) return;
    ReduireEtude(longitude);
    Cuspides[size_t(cuspide)] = longitude;
}

double ZvPos::getMais(int16_t cuspide) const
{
    return cuspide >= 0 && cuspide < 13 ? Cuspides[size_t(cuspide)] : 0.0;
}
