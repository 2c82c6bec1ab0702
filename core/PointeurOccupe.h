#pragma once
// The busy pointer for the life of a piece of work (a table written out, a drive checked), asked of
// the pointer service the drawing layer installs at start-up: the normal pointer comes back however
// the work ends.

#include "core/FC.h"

namespace FC {

class PointeurOccupe {
public:
    PointeurOccupe() { Pointeur(11); }
    ~PointeurOccupe() { Pointeur(0); }
    PointeurOccupe(const PointeurOccupe&) = delete;
    PointeurOccupe& operator=(const PointeurOccupe&) = delete;

private:
    static void Pointeur(int16_t p)
    {
        if (services.SetPointeurSouris) services.SetPointeurSouris(p);
    }
};

}  // namespace FC
