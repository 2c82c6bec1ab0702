#pragma once
// Loads a language library of the build tree through the program's own loader for the duration
// of a test, and puts the language state back afterwards.

#include "core/Dossiers.h"
#include "core/Ressources.h"

class LangueChargee {
public:
    LangueChargee(int16_t langue, const QString& code)
    {
        m_dossier = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = langue;
        CodeLangueTexte = code;
        m_charge = Ressources::ChargerLangue(true);
    }
    ~LangueChargee()
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        DossierProgramme = m_dossier;
    }
    LangueChargee(const LangueChargee&) = delete;
    LangueChargee& operator=(const LangueChargee&) = delete;
    bool charge() const { return m_charge; }

private:
    QString m_dossier;
    bool m_charge;
};
