#pragma once
// A titled frame of radio buttons, one group: the frame named `nom`, its buttons `nomBoutons(i)`
// with their captions, kept in `boutons`.

#include "core/PostMenuGestion.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

template <size_t N>
QGroupBox* GroupeBoutonsRadio(QWidget* parent, const char* nom, const QString& titre, const char* nomBoutons,
                              const std::array<QString, N>& legendes, std::array<QRadioButton*, N>& boutons)
{
    auto* cadre = new QGroupBox(titre + SuffixeLibelle, parent);
    cadre->setObjectName(QLatin1String(nom));
    auto* l = new QVBoxLayout(cadre);
    auto* groupe = new QButtonGroup(cadre);
    for (size_t i = 0; i < N; ++i) {
        boutons[i] = new QRadioButton(legendes[i], cadre);
        boutons[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nomBoutons)).arg(i));
        groupe->addButton(boutons[i]);
        l->addWidget(boutons[i]);
    }
    return cadre;
}
