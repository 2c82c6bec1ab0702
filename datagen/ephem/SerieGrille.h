#pragma once
// Fast evaluation of a trigonometric series of the theories along equally spaced dates, for the
// generators of the ephemeris and asteroid files (it owns no data of the program).
//
// A series is sum over a = 0..5 of u^a * sum_k A_k cos(phi_k(u)), each phase a polynomial of
// degree 4 at most in the time variable u (millennia for VSOP87, centuries for ELP/MPP02). Along
// u_i = u0 + i du the cosines are carried from one date to the next by the angle-addition
// formulas (one rotation per term and date instead of a cosine), and every block of
// kBloc dates starts again from the exact cosine and sine of each phase, so that rounding never
// builds up. Within a block a phase is taken as linear, with its rate at the middle of the
// block: the curvature of the Moon's phases moves them by less than 1e-8 radian over a block.
//
// Threads: EvaluerParallele cuts the dates into chunks that the threads of ExecuterEnParallele
// take in turn; each chunk starts from exact phases, so the result does not depend on the
// number of threads.

#include <cstddef>
#include <functional>
#include <vector>

namespace EphemGen {

class SerieGrille {
public:
    static constexpr std::size_t kBloc = 256;

    // Adds A cos(phi(u)) u^puissance, phi(u) = phi[0] + phi[1] u + ... + phi[4] u^4.
    void Ajouter(int puissance, double amplitude, const double phi[5]);
    // Adds a polynomial part c u^puissance (terms without a period).
    void AjouterConstante(int puissance, double c);
    std::size_t NombreTermes() const;

    // sortie[i] = value at u0 + i du, for i = 0 .. n-1 (one thread).
    void Evaluer(double u0, double du, std::size_t n, double* sortie) const;
    // The same on `fils` threads.
    void EvaluerParallele(double u0, double du, std::size_t n, double* sortie, unsigned fils) const;
    // Value at one date, by direct cosines (the reference the recurrences are tested against).
    double Valeur(double u) const;

private:
    struct Groupe {
        std::vector<double> a, p0, p1, p2, p3, p4;
        double constante = 0;
    };
    Groupe m_groupes[6];
};

// The processors this process may run on (its affinity, as `taskset` sets it), at least 1.
unsigned FilsDisponibles();

// Runs taches(k) for k = 0 .. n-1 on `fils` threads (the calling thread is one of them).
void ExecuterEnParallele(std::size_t n, unsigned fils, const std::function<void(std::size_t)>& tache);

}  // namespace EphemGen
