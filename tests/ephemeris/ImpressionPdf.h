#pragma once
// The months of a year printed as the user prints them, on A4 sheets at 300 dots per inch, into a
// PDF file: the number of sheets the run says it printed, -1 when the printer could not start.
#include "ephemeris/PagesEphemerides.h"
#include "platform/SurfaceImprimante.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QString>

inline int ImprimerMoisPdf(const QString& chemin, int annee, int premier, int dernier)
{
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    SurfaceImprimante surface(&pdf);
    if (!surface.Actif()) return -1;
    const int feuilles = EpGenEphUser::ImprimerMois(surface, annee, premier, dernier);
    surface.FinDocument();
    return feuilles;
}
