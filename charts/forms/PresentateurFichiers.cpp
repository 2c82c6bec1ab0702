/*
 * Builds a modal file dialog from a prepared request, runs it and gives back the chosen paths.
 * There are two ways to choose: the dialog's own selection, or a double click in the added list,
 * which stores one path and ends the dialog itself. Cancelling gives an empty list.
 */
#include "charts/forms/PresentateurFichiers.h"

#include "charts/GestFichiers.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace ChoixFenetres {

QStringList PresenterDialogueFichier(const AS::DemandeDialogue& d)
{
    QFileDialog dialogue(FenetreParenteDialogue(), d.titre, d.dossier);
    // The Qt widget dialog is needed: the protected list is placed in its QGridLayout, which a
    // native dialog would not show.
    dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogue.setAcceptMode(d.enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(d.enregistrer ? QFileDialog::AnyFile
                                       : (d.plusieurs ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, !d.confirmerEcrasement);
    dialogue.setNameFilters(d.filtres);
    if (d.filtreChoisi >= 0 && d.filtreChoisi < d.filtres.size()) dialogue.selectNameFilter(d.filtres[d.filtreChoisi]);
    if (!d.extension.isEmpty()) dialogue.setDefaultSuffix(d.extension);
    if (!d.nom.isEmpty()) dialogue.selectFile(d.nom);

    QStringList collection;
    if (!d.collectionsProtegees.isEmpty()) {
        if (auto* grille = qobject_cast<QGridLayout*>(dialogue.layout())) {
            auto* liste = new QListWidget(&dialogue);
            liste->setObjectName(QStringLiteral("ListeProtegees"));
            for (const QString& c : d.collectionsProtegees) liste->addItem(GestFichiers::DernierElementChemin(c));
            liste->setMaximumHeight(110);
            const int ligne = grille->rowCount();
            grille->addWidget(new QLabel(Ressources::Texte(1918) + QStringLiteral(" (.gam_)"), &dialogue), ligne, 0);
            grille->addWidget(liste, ligne, 1, 1, grille->columnCount() - 1);
            // Rows follow the order of collectionsProtegees, so the row number leads from the
            // short name shown back to the full path.
            QObject::connect(liste, &QListWidget::itemDoubleClicked, &dialogue, [&](QListWidgetItem* item) {
                collection = {d.collectionsProtegees.value(liste->row(item))};
                // done() is public in QDialog but protected in QFileDialog, hence the cast; being
                // virtual, it still runs the file dialog's version.
                static_cast<QDialog&>(dialogue).done(QDialog::Accepted);
            });
        }
    }
    if (dialogue.exec() != QDialog::Accepted) return {};
    return collection.isEmpty() ? dialogue.selectedFiles() : collection;
}

}  // namespace ChoixFenetres
