#include "windows/FenetreArret.h"

#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/forms/FCFenetres.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<FrmEsc> g_courante;

}  // namespace

FrmEsc::FrmEsc(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmEsc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Messages::TitreProgramme);
    auto* disposition = new QVBoxLayout(this);
    m_bouton = new QPushButton(Ressources::Texte(8405), this);
    m_bouton->setObjectName(QStringLiteral("ButEsc"));
    m_bouton->setDefault(true);
    disposition->addWidget(m_bouton);
    connect(m_bouton, &QPushButton::clicked, this, [] { FlagAbandon = true; });
}

void FrmEsc::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        FlagAbandon = true;
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace FenetreArret {

void Afficher(QWidget* principale, bool visible)
{
    if (!visible) {
        FC::DefinirFenetreArret(nullptr);
        if (g_courante) g_courante->close();
        g_courante = nullptr;
        return;
    }
    if (!g_courante) g_courante = new FrmEsc(principale);
    FC::DefinirFenetreArret(g_courante);
    g_courante->show();
    g_courante->raise();
    g_courante->activateWindow();
    g_courante->Bouton()->setFocus();
}

FrmEsc* Courante() { return g_courante; }

}  // namespace FenetreArret
