#pragma once
// The settings of a map command as its dialog shows them: the presentation (flat map or globe),
// the layers of the map (check boxes bound to option slots), the duration in months of the
// motion maps, the points drawn, the star catalogue frame; read from the options, changed by the
// user's clicks, written back on OK. The dialog itself (windows/FrmAstroGeo) is a thin view.

#include <QString>
#include <cstdint>
#include <vector>

namespace ASTROGEO {

struct CaseCouche {
    QString legende;
    int16_t option = 0;   // the OptInt slot it stands for
    bool coche = false;
    bool active = true;
};

struct CasePoint {
    int16_t point = 0;
    QString legende;
    bool coche = false;
    bool active = true;
};

class ParametresCarte {
public:
    // The dialog of a map command (55, 299, 300, 301, 393, 403, 404, 490), from the options.
    void Charger(int16_t commande);

    int16_t commande = 0;
    bool catalogueVisible = false;      // star map and azimuthal map
    bool presentationVisible = false;   // 299, 300, 393, 490
    QString legendesPresentation[2];
    int16_t presentation = 1;           // 0 the flat map, 1 the globe or sphere
    std::vector<CaseCouche> couches;
    bool pointsVisible = false;         // 299, 403, 404
    std::vector<CasePoint> points;
    int premiereDeuxiemeColonne = 0;    // index of the first point box of the second column
    bool dureeVisible = false;          // 403, 404
    QString legendeDuree;
    QString duree;
    QString astuce;                     // the tip shown after the command

    // The user's choices: the presentation (the cities of the world map only on the flat map),
    // a layer box (the star names only while a star catalogue is on).
    void ChoisirPresentation(int16_t p);
    void CocherCouche(size_t i, bool coche);
    void CocherPoint(size_t i, bool coche);

    // The months of the duration box: a number rounded half to even, 12 below 1 or when the text
    // is not a number.
    static int16_t Mois(const QString& texte);

    // Writes the layer slots, the points of the map's selection string (OptStr 22) and the
    // duration (OptInt2 52) into the options.
    void Enregistrer() const;

private:
    void ActualiserEtats();
};

}  // namespace ASTROGEO
