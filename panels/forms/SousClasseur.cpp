#include "panels/forms/SousClasseur.h"

#include <algorithm>

namespace mSubClasser {

class Filtre : public QObject {
public:
    Filtre(ISubclasser* objet, std::vector<QEvent::Type> types, QObject* parent)
        : QObject(parent), m_objet(objet), m_types(std::move(types))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!m_objet) return false;
        if (!m_types.empty() && std::find(m_types.begin(), m_types.end(), e->type()) == m_types.end()) return false;
        return m_objet->WindowProc(o, e);
    }

private:
    ISubclasser* m_objet;
    std::vector<QEvent::Type> m_types;
};

void Subclasser(InfoSubclasser& info, ISubclasser* objet, QObject* fenetre, const std::vector<QEvent::Type>& types)
{
    if (info.Accroche()) ArreterSubclasser(info);
    info.Fenetre = fenetre;
    if (!fenetre || !objet) return;
    // The filter belongs to the widget: it goes with it.
    info.filtre = new Filtre(objet, types, fenetre);
    fenetre->installEventFilter(info.filtre);
}

void ArreterSubclasser(InfoSubclasser& info)
{
    if (!info.filtre) return;
    if (info.Fenetre) {
        info.Fenetre->removeEventFilter(info.filtre);
        delete info.filtre;
    }
    info.filtre = nullptr;
}

}  // namespace mSubClasser
