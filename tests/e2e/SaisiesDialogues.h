#pragma once
// What the user paths of the settings dialogs do as a user would: type into a box, launch a command
// with its menu caption, and the options as the options file would hold them (to compare before and
// after a Cancel byte for byte).
#include "core/Commandes.h"
#include "options/OptionsFichier.h"
#include "shell/Dispatch.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

// Replaces the text of a box by typing it.
inline void Taper(QLineEdit* boite, const QString& texte)
{
    ASSERT_NE(boite, nullptr);
    boite->setFocus();
    boite->selectAll();
    QTest::keyClicks(boite, texte);
}

// Sends a command to the dispatcher with the caption of its menu item.
inline void Lancer(int16_t commande, const QString& libelle)
{
    CommandeCourante = commande;
    QString l = libelle;
    AS::DispatcherCommande(l);
}

// The options written to a file at `chemin`, read back.
inline QByteArray OptionsEnMemoire(const QString& chemin)
{
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
