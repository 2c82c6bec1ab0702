#pragma once
// The conditions of the statistics' tests: the one the condition editor writes for the Sun in Aries
// ("Planète en Signe"), set without the editor's dialogs, and the questionnaire file.
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "statistics/GenerateurConditions.h"

#include <QFile>
#include <QStringList>

inline void ConditionSoleilBelier()
{
    CommandeCourante = 245;
    OptInt2[278] = 3;
    GENSTT::ChoixConditionEditeur c;
    c.points1 = {0, 0, GestionOptions::NomPoint(0)};
    c.signesS = {0, 0, GestionOptions::NomSigne(0)};
    GENSTT::AppliquerCondition(c, false);
}

// Writes the questionnaire file Melvisco.Stt of the user's local folder, its lines ended as the
// program writes them; false when it cannot be written.
inline bool EcrireQuestionnaire(const QStringList& lignes)
{
    QFile f(DossierLocal + QStringLiteral("Melvisco.Stt"));
    return f.open(QIODevice::WriteOnly) && f.write(lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n") > 0;
}
