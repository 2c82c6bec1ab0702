#pragma once
// A chart wheel to draw in the tests: slot 0 (and 1, 2 when asked) filled by hand with planets,
// angles, equal cusps and speeds, the point selection of the planets and angles, the wheel
// options at their factory values, and the drawing state of FixtureDessin.
#include "FixtureDessin.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Roue.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

class FixtureRoue : public FixtureDessin {
protected:
    static constexpr double kDeg = 0.017453292519943295;
    static constexpr double kPi = 3.14159265358979323846;

    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_optStr = OptStr;
        m_programme = DossierProgramme;
        m_slots = {JourJulienSlot, ObliquiteSlot, AyanamsaSlot, ZodiaquesNiveaux, AyanamsaCourant};
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
        LigneCodesSymboles = 0;
        GestionFontes::LireTableFonte();
        AvecFonteSymboles = true;
        // The glyphs of the symbol font, the factory style of points and signs.
        StyleSymbolesPoints = StyleSymbolesSignes = 1;
        CatalogueSymboles::InitNumerosSymboles();
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        // Planets 0-9 and the four angles.
        const QString choix = QString(10, u'1') + QString(9, u'0') + QString(4, u'1') + QString(24, u'0');
        for (int k : {10, 11, 20}) OptStr[size_t(k)] = choix;
        for (int i : {13, 34, 35, 39, 41, 42, 63, 69, 75, 82, 5, 15, 3, 178, 142, 219, 211, 188})
            OptInt[size_t(i)] = 0;
        OptInt[2] = OptInt[7] = OptInt[8] = 100;
        OptInt[71] = 1;
        OptInt[83] = 1;
        OptInt[188] = 1;
        OptInt2[148] = 0;
        OptCouleur[241] = 0xFFFFFF;
        OptCouleur[180] = 0;
        OptCouleur[218] = 0x0000C0;
        OptCouleur[216] = OptCouleur[217] = 0x00A000;
        OptCouleur[122] = 0;
        TypeDessinCarte = 0;
        OrientationRoue = 1;
        ContenuCouronne = 0;
        CouronneListe = 0;
        GenreImage = 1;
        NombreImagesFenetre = 1;
        TypeDisposition = 0;
        RotationMemorisee = kAucuneRotation;
        EtatAnimation = 0;
        CommandeCarte = CommandeCarteFenetre = 254;
        CommandesNiveaux = {254, 345, 345, 345};
        SaisiesNiveaux = {0, 1, 2, 3};
        AffichageNiveau.fill(251);
        MasquerAnglesNiveau.fill(0);
        StyleCercleZodiacal = 0;
        StyleCarre = AnneauMondain = AnneauPointsSansHeure = false;
        AnneauValeursSpeciales = AnneauCommande33 = false;
        FacteurDivisionnel = 0;
        ServicesRoue = ServicesRoueDessin{};
        for (int s = 0; s < 3; ++s) Remplir(int16_t(s), 100 + 40 * s);
        TypeReglette = 0;
    }
    void TearDown() override
    {
        OptStr = m_optStr;
        DossierProgramme = m_programme;
        JourJulienSlot = m_slots.jours;
        ObliquiteSlot = m_slots.obliquites;
        AyanamsaSlot = m_slots.ayanamsas;
        ZodiaquesNiveaux = m_slots.zodiaques;
        AyanamsaCourant = m_slots.ayanamsaCourant;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        ServicesRoue = ServicesRoueDessin{};
        FixtureDessin::TearDown();
    }

    // A chart in slot s: Ascendant at asc degrees, MC 90 degrees before it, equal houses, the
    // planets spread over the circle, Mercury retrograde.
    static void Remplir(int16_t s, double asc)
    {
        static constexpr double planetes[10] = {354.2, 27.5, 5.1, 48.9, 133.0, 201.4, 262.8, 300.3, 318.0, 221.7};
        for (int p = 0; p < 47; ++p) {
            LongitudePoint[size_t(s)][size_t(p)] = p < 10 ? planetes[p] * kDeg : kSansValeur;
            VitessePoint[size_t(s)][size_t(p)] = p == 2 ? -0.01f : 0.01f;
        }
        for (int p = 0; p < 47; ++p)
            LongitudeTropicalePoint[size_t(s)][size_t(p)] = LongitudePoint[size_t(s)][size_t(p)];
        Angles(s, asc);
        SystemeMaisonsSlot[size_t(s)] = 5;
        SansHeureSlot[size_t(s)] = 0;
        CentreSlot[size_t(s)] = 0;
    }
    static void Angles(int16_t s, double asc)
    {
        LongitudePoint[size_t(s)][20] = asc * kDeg;
        LongitudePoint[size_t(s)][19] = FC::Normaliser360(asc - 90) * kDeg;
        LongitudePoint[size_t(s)][21] = FC::Normaliser360(asc + 90) * kDeg;
        LongitudePoint[size_t(s)][22] = FC::Normaliser360(asc + 180) * kDeg;
        for (int i = 0; i < 12; ++i)
            CuspesSlot[size_t(s)][size_t(i)] = CuspesTropicalesSlot[size_t(s)][size_t(i)] =
                FC::Normaliser360(asc + 30 * i) * kDeg;
        CuspesSlot[size_t(s)][12] = asc * kDeg;
        CuspesSlot[size_t(s)][13] = FC::Normaliser360(asc + 90) * kDeg;
    }
    // Whether a segment joins the two points (in either direction), within a tolerance.
    bool ASegment(float x1, float y1, float x2, float y2, float tolerance = 0.5f) const
    {
        for (const auto& p : ecran->Primitives()) {
            if (p.genre != PrimitiveDessin::Genre::Segment) continue;
            const auto proche = [&](QPointF a, float x, float y) {
                return std::hypot(a.x() - x, a.y() - y) < tolerance;
            };
            if ((proche(p.debut, x1, y1) && proche(p.fin, x2, y2))
                || (proche(p.debut, x2, y2) && proche(p.fin, x1, y1)))
                return true;
        }
        return false;
    }
    // A radial segment at a drawing angle between two radii.
    bool ARayon(double angle, float r1, float r2, float tolerance = 0.5f) const
    {
        return ASegment(float(r1 * std::cos(angle)), float(r1 * std::sin(angle)), float(r2 * std::cos(angle)),
                        float(r2 * std::sin(angle)), tolerance);
    }
    // The texts written, in order.
    QStringList Textes() const
    {
        QStringList t;
        for (const auto& p : ecran->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) t << p.texte;
        return t;
    }
    // The inked box of a text as the device draws it: Qt's own metrics of the primitive's font at
    // the surface's 96 dpi, from the baseline under the top left corner of the line box.
    static QRectF Encre(const PrimitiveDessin& t)
    {
        QFont f(t.police.Name);
        f.setPixelSize(std::max(1, int(std::lround(t.police.Size * 96 / 72.0))));
        f.setBold(t.police.Bold);
        f.setItalic(t.police.Italic);
        f.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetricsF fm(f);
        return fm.tightBoundingRect(t.texte).translated(t.debutPixels.x(), t.debutPixels.y() + fm.ascent());
    }

private:
    decltype(OptStr) m_optStr;
    QString m_programme;
    // The dates, obliquities and zodiacs of the slots, which a test may set for its chart.
    struct {
        decltype(JourJulienSlot) jours;
        decltype(ObliquiteSlot) obliquites;
        decltype(AyanamsaSlot) ayanamsas;
        decltype(ZodiaquesNiveaux) zodiaques;
        double ayanamsaCourant;
    } m_slots;
};
