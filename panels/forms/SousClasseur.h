#pragma once
// Window subclassing: an object receives the events of a widget it does not own (the mouse wheel
// of a table's grid ...) before the widget does. In place of a window procedure replaced by
// generated machine code, a Qt event filter: the object sees exactly the listed event types (or
// every event when the list is empty); it answers true when it handled the event, or passes it on
// to the widget's own handling with AppelerProcedureOrigine (false: the widget goes on).

#include <QObject>
#include <QPointer>
#include <QEvent>
#include <vector>

namespace mSubClasser {

// The object that receives the events.
class ISubclasser {
public:
    virtual ~ISubclasser() = default;
    // One event of the subclassed widget; true when handled (the widget does not see it).
    virtual bool WindowProc(QObject* fenetre, QEvent* evenement) = 0;
};

class Filtre;

// What ties one widget to its object: empty (no filter) or hooked.
struct InfoSubclasser {
    QPointer<QObject> Fenetre;
    Filtre* filtre = nullptr;
    bool Accroche() const { return filtre != nullptr; }
};

// Hooks the widget: events of the listed types (all when empty) go to the object first. A
// record already hooked is unhooked first.
void Subclasser(InfoSubclasser& info, ISubclasser* objet, QObject* fenetre, const std::vector<QEvent::Type>& types);
// Gives the widget its own handling back; a record not hooked is left as it is.
void ArreterSubclasser(InfoSubclasser& info);
// The widget's own handling of an event: the object returns this from WindowProc to let it run.
inline bool AppelerProcedureOrigine(const InfoSubclasser&, QObject*, QEvent*) { return false; }

}  // namespace mSubClasser
