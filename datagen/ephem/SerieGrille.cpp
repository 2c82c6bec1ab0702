/*
 * Sums cosine series with polynomial phases, either at one date by direct cosines or along an even
 * grid by rotating stored cosines and sines. Terms are first added into six groups, one for each
 * power of u, and evaluation then only reads those groups. EvaluerParallele cuts the grid into
 * chunks, ExecuterEnParallele hands them to threads, and Evaluer fills the matching slice of the
 * output with its own local state, so the threads share no written data but the chunk counter.
 */
#include "SerieGrille.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace EphemGen {

// puissance indexes m_groupes directly and must lie in 0 to 5. A term whose phase does not move is
// folded into the group's constant: amplitude 2 with phi[0] = 0 adds 2, and costs no rotation
// later.
void SerieGrille::Ajouter(int puissance, double amplitude, const double phi[5])
{
    Groupe& g = m_groupes[puissance];
    if (phi[1] == 0 && phi[2] == 0 && phi[3] == 0 && phi[4] == 0) {
        g.constante += amplitude * std::cos(phi[0]);
        return;
    }
    g.a.push_back(amplitude);
    g.p0.push_back(phi[0]);
    g.p1.push_back(phi[1]);
    g.p2.push_back(phi[2]);
    g.p3.push_back(phi[3]);
    g.p4.push_back(phi[4]);
}

void SerieGrille::AjouterConstante(int puissance, double c) { m_groupes[puissance].constante += c; }

// Terms folded into a constant by Ajouter are not counted.
std::size_t SerieGrille::NombreTermes() const
{
    std::size_t n = 0;
    for (const Groupe& g : m_groupes) n += g.a.size();
    return n;
}

double SerieGrille::Valeur(double u) const
{
    double somme = 0, puissance = 1;
    for (const Groupe& g : m_groupes) {
        double s = g.constante;
        for (std::size_t k = 0; k < g.a.size(); ++k)
            s += g.a[k] * std::cos(g.p0[k] + u * (g.p1[k] + u * (g.p2[k] + u * (g.p3[k] + u * g.p4[k]))));
        somme += s * puissance;
        puissance *= u;
    }
    return somme;
}

void SerieGrille::Evaluer(double u0, double du, std::size_t n, double* sortie) const
{
    // Per group: amplitude, cosine, sine, and the cosine and sine of the step of the phase.
    struct Etat {
        std::vector<double> a, c, s, cd, sd;
    };
    Etat etats[6];
    for (int g = 0; g < 6; ++g) {
        const std::size_t m = m_groupes[g].a.size();
        etats[g].a = m_groupes[g].a;
        etats[g].c.resize(m);
        etats[g].s.resize(m);
        etats[g].cd.resize(m);
        etats[g].sd.resize(m);
    }
    for (std::size_t debut = 0; debut < n; debut += kBloc) {
        const std::size_t fin = std::min(n, debut + kBloc);
        const double ub = u0 + du * static_cast<double>(debut);
        // Middle of the block, 127.5 steps after ub when it holds 256 dates. The rate taken there
        // makes a quadratic phase exact again at the block's last date.
        const double um = ub + du * 0.5 * static_cast<double>(fin - debut - 1);
        for (int g = 0; g < 6; ++g) {
            const Groupe& gr = m_groupes[g];
            Etat& e = etats[g];
            for (std::size_t k = 0; k < gr.a.size(); ++k) {
                const double phi = gr.p0[k] + ub * (gr.p1[k] + ub * (gr.p2[k] + ub * (gr.p3[k] + ub * gr.p4[k])));
                const double taux = gr.p1[k] + um * (2 * gr.p2[k] + um * (3 * gr.p3[k] + um * 4 * gr.p4[k]));
                e.c[k] = std::cos(phi);
                e.s[k] = std::sin(phi);
                e.cd[k] = std::cos(taux * du);
                e.sd[k] = std::sin(taux * du);
            }
        }
        for (std::size_t i = debut; i < fin; ++i) {
            const double u = u0 + du * static_cast<double>(i);
            double total = 0, puissance = 1;
            for (int g = 0; g < 6; ++g) {
                Etat& e = etats[g];
                const std::size_t m = e.a.size();
                double* __restrict c = e.c.data();
                double* __restrict s = e.s.data();
                const double* __restrict a = e.a.data();
                const double* __restrict cd = e.cd.data();
                const double* __restrict sd = e.sd.data();
                double somme = 0;
#pragma omp simd reduction(+ : somme)
                for (std::size_t k = 0; k < m; ++k) {
                    // Both old values are copied first, since c[k] is overwritten before s[k] is
                    // computed from it. The sum takes the cosine before the turn, so date i uses
                    // its own phase.
                    const double ck = c[k], sk = s[k];
                    somme += a[k] * ck;
                    c[k] = ck * cd[k] - sk * sd[k];
                    s[k] = sk * cd[k] + ck * sd[k];
                }
                total += (somme + m_groupes[g].constante) * puissance;
                puissance *= u;
            }
            sortie[i] = total;
        }
    }
}

void SerieGrille::EvaluerParallele(double u0, double du, std::size_t n, double* sortie, unsigned fils) const
{
    // A whole number of blocks (8192 dates), so the exact restarts fall on the same indices as in
    // a single call of Evaluer. With n = 20000 there are three chunks, the last of 3616 dates.
    constexpr std::size_t kMorceau = 32 * kBloc;
    const std::size_t morceaux = (n + kMorceau - 1) / kMorceau;
    ExecuterEnParallele(morceaux, fils, [&](std::size_t k) {
        const std::size_t de = k * kMorceau, a = std::min(n, de + kMorceau);
        Evaluer(u0 + du * static_cast<double>(de), du, a - de, sortie + de);
    });
}

unsigned FilsDisponibles()
{
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    if (sched_getaffinity(0, sizeof(ensemble), &ensemble) == 0 && CPU_COUNT(&ensemble) > 0)
        return static_cast<unsigned>(CPU_COUNT(&ensemble));
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

void ExecuterEnParallele(std::size_t n, unsigned fils, const std::function<void(std::size_t)>& tache)
{
    // fetch_add gives each index to exactly one thread, in no fixed order of completion, so the
    // tasks must not depend on one another.
    std::atomic<std::size_t> suivante{0};
    auto travail = [&]() {
        for (std::size_t k = suivante.fetch_add(1); k < n; k = suivante.fetch_add(1)) tache(k);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; with fils 0 or 1 no thread is created.
    for (unsigned i = 1; i < std::max(1u, fils); ++i) pool.emplace_back(travail);
    travail();
    // The threads use suivante and tache by reference, so they must end before this function
    // returns.
    for (auto& th : pool) th.join();
}

}  // namespace EphemGen
