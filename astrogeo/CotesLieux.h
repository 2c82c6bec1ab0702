#pragma once
// The geographic background of the maps: the coastline files (6-byte records: code, latitude and
// longitude in arc minutes) and their layer, the world places of World1.geo and their layer, and
// the colour of a line code shared by the map layers.

#include <QByteArray>
#include <QPolygon>
#include <QString>
#include <cstdint>
#include <vector>

class SurfaceDessin;

namespace ASTROGEO {

// One coastline record. A code below 1 is ignored; 1 to 5 continues the current polyline; above
// 5 starts a new one and chooses its colour; 7000 to 7999 starts one that ends the reading.
struct EnregCote {
    int16_t code = 0;
    int16_t latitude = 0;    // arc minutes, north positive
    int16_t longitude = 0;   // arc minutes, east positive
};
inline constexpr int kTailleEnregCote = 6;

// The whole records of a coastline file's bytes; a short tail (fewer than 6 bytes) is ignored.
std::vector<EnregCote> LireEnregistrementsCotes(const QByteArray& octets);
// The coastline file of that name in the program folder (empty when it is missing or unreadable).
std::vector<EnregCote> LireFichierCotes(const QString& nom);
// The path of a coastline file in the program folder, empty when it does not exist.
QString CheminCotes(const QString& nom);
// The coastline file for a map span in degrees: below 50 the finest, 50 to 299 the middle one,
// 300 and more the whole-world file.
QString FichierCotesPourEtendue(double etendue);

// Line colour of a code: OptCouleur 105 for 1, 2000-2999, 4000-4999 and 6000-6999, else 106.
int32_t GetCouleurLigne(int32_t code);

// A world place.
struct LieuMonde {
    QString nom;
    float longitude = 0;   // degrees, east positive
    float latitude = 0;    // degrees, north positive
    int16_t couleur = 0;   // colour code 0 to 7 (0 when the line has none)
};
// Reads a place line: a name, then " - " (or, without it, the first comma), then two coordinates
// separated by a comma, each in the notation of place lines ("48N5123", "2E2107", "48.51", "2h09E",
// the latitude first or second), then optionally a comma and a colour code. Tabs count as commas.
// A name that starts with a number loses its first three characters. False when the line holds no
// comma or the coordinates cannot be read.
bool LireLigneLieuMonde(const QString& ligne, LieuMonde& lieu);
// One coordinate: degrees, a letter (N, S, E, W) or "." then two-digit minutes and the seconds;
// "h" makes it hours. `lettre` gets the letter found (0 when none).
double LireCoordonneeLieu(const QString& texte, char16_t& lettre, bool& ok);
// The places of a World1.geo text (Windows-1252), lines without a comma skipped.
std::vector<LieuMonde> LireLieuxMonde(const QByteArray& octets);
// World1.geo in the user's geo folder, else in the program folder; empty when neither exists.
QString CheminLieuxMonde();
// The colour of a place's code (Windows RGB); another code keeps `precedente`.
int32_t CouleurLieu(int16_t code, int32_t precedente);

// The lines of a coastline layer gathered into polylines of device pixels, one primitive per
// piece: drawing each of the files' segments on its own would cost more than the map itself.
class TraceurCotes {
public:
    explicit TraceurCotes(SurfaceDessin* surface);
    ~TraceurCotes() { Finir(); }
    TraceurCotes(const TraceurCotes&) = delete;
    TraceurCotes& operator=(const TraceurCotes&) = delete;
    // A new piece from (x, y) in map units (the previous one drawn).
    void Placer(float x, float y, int32_t couleur);
    // The piece continued to (x, y).
    void Prolonger(float x, float y);
    // The piece drawn (a piece of one point as a dot).
    void Finir();

private:
    QPoint Pixel(float x, float y) const;
    SurfaceDessin* m_surface;
    QPolygon m_points;
    int32_t m_couleur = 0;
};

// The coastline layer from FichierCotesCarte on the current surface.
void DessinerCotes();
// The places of World1.geo on the current surface.
void DessinerVillesMonde();

}  // namespace ASTROGEO
