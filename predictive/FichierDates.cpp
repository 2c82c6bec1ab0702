/*
 * Converts date records to and from packed little-endian bytes, and reads and writes whole files
 * of them. A file is a run of fixed-size records closed by one labelled "FIN ": the writer appends
 * it, and the reader reports an error when it is absent. Both directions go through
 * EncoderEnregistrement and DecoderEnregistrement, whose offsets must agree. After a successful
 * write, the shared EnregDateCourant takes the end record. Two further functions choose the name
 * and the folder of a results file.
 */
#include "predictive/FichierDates.h"

#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Copies through a byte buffer because fields start at odd offsets such as 49 and 53, where a
// direct typed access would be misaligned. The width written is that of T, so changing the type of
// a record's field changes the file format.
template <typename T>
void Poser(QByteArray& o, int decalage, T valeur)
{
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char b[sizeof(T)];
    std::memcpy(b, &valeur, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
    std::memcpy(o.data() + decalage, b, sizeof(T));
}

template <typename T>
T Prendre(const char* o, int decalage)
{
    unsigned char b[sizeof(T)];
    std::memcpy(b, o + decalage, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
    T valeur;
    std::memcpy(&valeur, b, sizeof(T));
    return valeur;
}

QString Message(int32_t numero, const QString& nom, const QString& detail = QString())
{
    return Ressources::TexteParametres(numero, {QStringLiteral("|1"), nom, QStringLiteral("|2"), detail});
}

}  // namespace

QString EnregistrementDate::Libelle() const
{
    // The cast through uint8_t keeps a byte such as 0xA4 at 164; where char is signed, it would
    // otherwise extend to 0xFFA4.
    QString t;
    // The label is stored as the bytes of its characters ("\u00A4PHA", "\u00A4EAR" keep their mark).
    for (char c : libelle) t += QChar(ushort(uint8_t(c)));
    return t;
}

void EnregistrementDate::DefinirLibelle(const QString& texte)
{
    // The label is aligned right on four characters: "PHA" becomes " PHA" and "ABCDE" keeps
    // "BCDE". "FIN" becomes " FIN", which EstFin does not take for the end mark.
    const QString l = (QStringLiteral("    ") + texte).right(4);
    for (int k = 0; k < 4; ++k) {
        const ushort u = l.at(k).unicode();
        libelle[size_t(k)] = char(u < 256 ? u : u'?');
    }
}

bool EnregistrementDate::EstFin() const
{
    return libelle[0] == 'F' && libelle[1] == 'I' && libelle[2] == 'N' && libelle[3] == ' ';
}

namespace DAT1 {

// The fields are packed without padding. The loop fills two separate ranges, cible in bytes 16 to
// 31 and mobile in 32 to 47, and the last double ends after 81 bytes. Any change of offset or type
// has to be made in DecoderEnregistrement too.
QByteArray EncoderEnregistrement(const EnregistrementDate& e)
{
    QByteArray o(kTailleEnregDate, '\0');
    Poser(o, 0, e.date1);
    Poser(o, 8, e.date2);
    for (int k = 0; k < 8; ++k) {
        Poser(o, 16 + 2 * k, e.cible[size_t(k)]);
        Poser(o, 32 + 2 * k, e.mobile[size_t(k)]);
    }
    Poser(o, 48, e.genre);
    Poser(o, 49, e.commande);
    Poser(o, 51, e.evenement);
    Poser(o, 53, e.valeur);
    Poser(o, 57, e.second);
    std::memcpy(o.data() + 61, e.libelle.data(), 4);
    Poser(o, 65, e.position1);
    Poser(o, 73, e.position2);
    return o;
}

EnregistrementDate DecoderEnregistrement(const char* o)
{
    EnregistrementDate e;
    e.date1 = Prendre<double>(o, 0);
    e.date2 = Prendre<double>(o, 8);
    for (int k = 0; k < 8; ++k) {
        e.cible[size_t(k)] = Prendre<int16_t>(o, 16 + 2 * k);
        e.mobile[size_t(k)] = Prendre<int16_t>(o, 32 + 2 * k);
    }
    e.genre = Prendre<uint8_t>(o, 48);
    e.commande = Prendre<int16_t>(o, 49);
    e.evenement = Prendre<int16_t>(o, 51);
    e.valeur = Prendre<float>(o, 53);
    e.second = Prendre<float>(o, 57);
    std::memcpy(e.libelle.data(), o + 61, 4);
    e.position1 = Prendre<double>(o, 65);
    e.position2 = Prendre<double>(o, 73);
    return e;
}

// Reading ends at the first end record, whatever bytes follow it. On an error the records accepted
// so far stay in the result beside the message, so a caller must look at erreur and not at the
// number of records.
LectureDates LireOctetsDates(const QByteArray& octets, const QString& nom)
{
    LectureDates l;
    const qsizetype complets = octets.size() / kTailleEnregDate;
    for (qsizetype k = 0; k < complets; ++k) {
        const EnregistrementDate e = DecoderEnregistrement(octets.constData() + k * kTailleEnregDate);
        // Tested before the dates, so the values carried by the end record are not checked or
        // returned.
        if (e.EstFin()) return l;
        // A NaN, an infinity or a date beyond ten million either way stops the reading; the
        // message counts records from 1.
        if (!std::isfinite(e.date1) || !std::isfinite(e.date2) || std::abs(e.date1) > 1e7
            || std::abs(e.date2) > 1e7) {
            l.erreur = Message(8403, nom, QString::number(k + 1));
            return l;
        }
        l.enregistrements.push_back(e);
    }
    // No end record among the whole records: the file stops inside a record or before its end.
    if (octets.size() % kTailleEnregDate != 0)
        l.erreur = Message(8401, nom, QString::number(complets + 1));
    else
        l.erreur = Message(8402, nom, QString::number(complets));
    return l;
}

LectureDates LireFichierDates(const QString& chemin)
{
    QFile f(chemin);
    const QString nom = chemin.section(u'/', -1);
    if (!f.open(QIODevice::ReadOnly)) {
        LectureDates l;
        l.erreur = Message(8400, nom);
        return l;
    }
    return LireOctetsDates(f.readAll(), nom);
}

bool EcrireFichierDates(const QString& chemin, const std::vector<EnregistrementDate>& enregistrements,
                        QString& erreur)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a return
    // before that leaves the previous file intact.
    QSaveFile f(chemin);
    const QString nom = chemin.section(u'/', -1);
    if (!f.open(QIODevice::WriteOnly)) {
        erreur = Message(8404, nom, f.errorString());
        return false;
    }
    QByteArray tout;
    tout.reserve(qsizetype(enregistrements.size() + 1) * kTailleEnregDate);
    for (const EnregistrementDate& e : enregistrements) tout += EncoderEnregistrement(e);
    // The end record keeps the fields of the last record written, as the shared record held them.
    EnregistrementDate fin = enregistrements.empty() ? EnregistrementDate{} : enregistrements.back();
    fin.libelle = {'F', 'I', 'N', ' '};
    tout += EncoderEnregistrement(fin);
    if (f.write(tout) != tout.size() || !f.commit()) {
        erreur = Message(8404, nom, f.errorString());
        return false;
    }
    // Done only after the commit: a failed write leaves the shared record as it was.
    EnregDateCourant = fin;
    return true;
}

QString NomFichierResultats(int16_t commandePrecedente, int16_t modeResultats, int fenetreCarte, int fenetreTableau)
{
    if (commandePrecedente == 434) return QStringLiteral("DatKar.Tmp");
    const int n = modeResultats == 4 ? fenetreCarte : fenetreTableau;
    // Window 3 gives "Dat11003 .Tmp"; the blank before the point belongs to the name.
    return QStringLiteral("Dat110") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + QStringLiteral(" .Tmp");
}

QString CheminFichierResultats(const QString& nom, bool nouvelleRecherche, const QString& ligneCommande,
                               int16_t commandeCarte)
{
    QString chemin = DossierLocal + nom;
    // The command line options and command 591 redirect the file for a new search only.
    if (!nouvelleRecherche) return chemin;
    const struct {
        const char16_t* option;
        const char16_t* fichier;
    } generations[] = {{u"/FLASHDR", u"DDDRRR.dat"}, {u"/DR", u"DR.dat"}, {u"/CONJ", u"Conj.dat"}};
    // The loop has no break, so the last matching option wins: /DR with /CONJ gives Conj.dat.
    // "/FLASHDR" does not itself contain "/DR", so it matches only its own row.
    for (const auto& g : generations)
        if (ligneCommande.contains(QString::fromUtf16(g.option), Qt::CaseInsensitive))
            chemin = DossierDocuments + QString::fromUtf16(g.fichier);
    // Tested last, so that command 591 takes precedence over the options.
    if (commandeCarte == 591) chemin = DossierTemp + QStringLiteral("AspectaGen.tmp");
    return chemin;
}

}  // namespace DAT1
