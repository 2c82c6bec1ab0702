/*
 * Saves and restores three option strings through an accessor shared by all instances; until one
 * is installed, both operations do nothing.
 */
#include "core/MemoOs.h"

namespace {

MemoOs::AccesOptStr& Acces()
{
    static MemoOs::AccesOptStr acces = nullptr;
    return acces;
}

}  // namespace

void MemoOs::DefinirAccesOptStr(AccesOptStr acces) { Acces() = acces; }

void MemoOs::OsMemo()
{
    const AccesOptStr acces = Acces();
    if (!acces) return;
    Copie10 = acces(10);
    Copie11 = acces(11);
    Copie20 = acces(20);
}

// Without an earlier OsMemo the copies are empty and would overwrite the options.
void MemoOs::OsRestaure()
{
    const AccesOptStr acces = Acces();
    if (!acces) return;
    acces(10) = Copie10;
    acces(11) = Copie11;
    acces(20) = Copie20;
}
