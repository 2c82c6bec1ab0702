// The provider table of the e-mail: any bytes as its file. A table read has distinct lower-case
// domains and ports in range, and every guess from it is a server name or "?".

#include "OutilsFuzz.h"
#include "help/Courriel.h"

#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString erreur;
    const QList<Courriel::Fournisseur> table = Courriel::LireFournisseurs(texte, &erreur);
    if (!table.isEmpty() && !erreur.isEmpty()) std::abort();
    std::set<QString> domaines;
    for (const Courriel::Fournisseur& f : table) {
        if (f.port < 1 || f.port > 65535 || f.domaine != f.domaine.toLower() || !domaines.insert(f.domaine).second)
            std::abort();
    }
    Courriel::DefinirFournisseurs(table);
    for (const Courriel::Fournisseur& f : table) {
        const QString s = Courriel::ServeurSmtp(QStringLiteral("x@") + f.domaine.toUpper());
        if (s == u"?" || s.contains(u'\n') || Courriel::PortSmtp(QStringLiteral("x@") + f.domaine) != f.port)
            std::abort();
    }
    (void)Courriel::AdresseValide(texte);
    (void)Courriel::PortDepuisTexte(texte);
    (void)Courriel::CorpsHtml(texte);
    (void)Courriel::NomPieceJointe(texte);
    return 0;
}
