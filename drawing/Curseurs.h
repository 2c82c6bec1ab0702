#pragma once
// The program's mouse pointers: three cursor sets (OptInt(231): 1 the platform's standard
// shapes, 2 the transparent set, 3 the multicolour set, from cursor pictures of the program
// folder) for the busy, cross, move and arrow pointers, and the busy pointer with a nesting
// count. The pointers are the application's own (QGuiApplication's override cursor), never the
// system's: nothing stays changed when the program ends.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

// Nesting count of busy requests, never below 0.
inline int16_t CompteurAttente = 0;
// The pointer code shown: 0 default, 11 busy, 2 cross, 15 move, any other code as given.
inline int16_t PointeurEcran = 0;

namespace Visual {

enum class Curseur { Occupe = 0, Croix = 1, Deplacer = 2, Fleche = 3 };
// The file of a cursor in a set (set 3, set 2, any other value).
QString FichierCurseur(Curseur c, int16_t jeu);
// Reads a cursor file: a Windows cursor or icon file, or the first frame of an animated cursor
// (RIFF "ACON"); its picture and hot spot (the centre for an icon). False for anything else.
bool LireCurseur(const QByteArray& octets, QImage& image, QPoint& chaud);
// The cursor in use for each of the four pointers.
const QCursor& CurseurCourant(Curseur c);
// Loads a set: set 1 (and any value but 2 and 3) the standard shapes; 2 and 3 the cursor files
// of the program folder, a missing or unreadable file leaving that pointer as it was. Nothing
// changes under start code 529. The first argument is not used.
void ChargerCurseurs(int16_t inutilise, int16_t jeu);
// The screen pointer with busy nesting: 11 counts a busy request, 0 ends one.
void SetPointeurSouris(int16_t pointeur);
// Ends every pending busy request (the busy window closes).
void ViderAttente();

// The busy pointer for the life of a computation: the normal pointer comes back however the
// computation ends (busy requests nest).
class PointeurOccupe {
public:
    PointeurOccupe() { SetPointeurSouris(11); }
    ~PointeurOccupe() { SetPointeurSouris(0); }
    PointeurOccupe(const PointeurOccupe&) = delete;
    PointeurOccupe& operator=(const PointeurOccupe&) = delete;
};

}  // namespace Visual
