#pragma once
// The texts of one shipped language library, loaded for a test and released after it.
#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <QString>

struct LangueTableaux {
    explicit LangueTableaux(int16_t langue)
    {
        static const char16_t* codes[] = {u"XX", u"FR", u"US", u"IT", u"SP"};
        dossier = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = langue;
        CodeLangueTexte = QString::fromUtf16(codes[langue]);
        charge = Ressources::ChargerLangue(true);
    }
    ~LangueTableaux()
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        DossierProgramme = dossier;
    }
    QString dossier;
    bool charge = false;
};
