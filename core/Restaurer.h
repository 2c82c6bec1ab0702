#pragma once
// Puts a value back when the scope ends, whatever the way out (the globals a routine changes for
// the time of a sub-command, a drawing or a printed page).

template <typename T>
class Restaurer {
public:
    explicit Restaurer(T& variable) : m_variable(variable), m_valeur(variable) {}
    ~Restaurer() { m_variable = m_valeur; }
    Restaurer(const Restaurer&) = delete;
    Restaurer& operator=(const Restaurer&) = delete;
    // The value kept at the start.
    const T& Valeur() const { return m_valeur; }

private:
    T& m_variable;
    T m_valeur;
};
