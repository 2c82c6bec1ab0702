/*
 * Validates the bytes of a library by walking its ELF structures from the outside in:
 * identification bytes, header, program headers, then section headers. Each stage proves that the
 * next table lies inside the buffer before its fields are read, so the order of the tests must be
 * kept. The first failed test ends the check with its reason as text, and an empty text means
 * success. The file variant loads the whole file and passes the bytes on to the same check.
 */
#include "core/BibliothequeElf.h"

#include <QFile>
#include <QSysInfo>
#include <cstdint>
#include <cstring>

namespace {

constexpr uint16_t kObjetPartage = 3;   // ET_DYN
constexpr uint32_t kSegmentCharge = 1;  // PT_LOAD
constexpr uint32_t kSegmentDynamique = 2;
// Such a section (.bss, for example) takes up memory but no bytes in the file, so its offset and
// size say nothing about where the file ends.
constexpr uint32_t kSectionSansOctets = 8;   // SHT_NOBITS
constexpr uint32_t kSectionNulle = 0;
constexpr uint32_t kSectionDynamique = 6;
constexpr uint32_t kSectionSymbolesDynamiques = 11;

// Reads little- or big-endian fields of the header layout of one word size.
class Lecteur {
public:
    // Keeps a reference, not a copy: the byte array must outlive the reader.
    Lecteur(const QByteArray& o, bool petitBoutiste) : m_o(o), m_petit(petitBoutiste) {}
    // Assembles `taille` bytes into a number without checking bounds, so the caller must first
    // prove the field is inside the buffer. The bytes 34 12 (hex) read as 0x1234 in little-endian
    // order and as 0x3412 in big-endian order.
    uint64_t u(uint64_t position, int taille) const
    {
        uint64_t v = 0;
        for (int i = 0; i < taille; ++i) {
            const uint64_t octet = static_cast<uint8_t>(m_o[static_cast<qsizetype>(position) + i]);
            v |= octet << (8 * (m_petit ? i : taille - 1 - i));
        }
        return v;
    }

private:
    const QByteArray& m_o;
    bool m_petit;
};

// True when [debut, debut + longueur) lies inside a file of `taille` bytes (no overflow).
bool Dedans(uint64_t debut, uint64_t longueur, uint64_t taille)
{
    // The subtraction is reached only when debut <= taille, so it cannot wrap; debut + longueur
    // could. With taille 100, debut 90 and longueur 20, the test is 20 <= 10 and fails.
    return debut <= taille && longueur <= taille - debut;
}

}  // namespace

namespace BibliothequeElf {

QString Verifier(const QByteArray& octets)
{
    const uint64_t taille = static_cast<uint64_t>(octets.size());
    // 52 bytes is the 32-bit header size, the smaller of the two. It covers the identification
    // bytes read next; the 64-byte header is tested once the class is known.
    if (taille < 52 || std::memcmp(octets.constData(), "\x7f" "ELF", 4) != 0) return QStringLiteral("not an ELF file");
    const bool mots64 = sizeof(void*) == 8;
    const uint8_t classe = static_cast<uint8_t>(octets[4]);
    if (classe != (mots64 ? 2 : 1)) return QStringLiteral("ELF class of another word size");
    const bool petit = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (static_cast<uint8_t>(octets[5]) != (petit ? 1 : 2)) return QStringLiteral("ELF file of another byte order");
    if (static_cast<uint8_t>(octets[6]) != 1) return QStringLiteral("unknown ELF version");
    const Lecteur l(octets, petit);
    const int w = mots64 ? 8 : 4;   // width of addresses and offsets
    const uint64_t tailleEntete = mots64 ? 64 : 52;
    if (taille < tailleEntete) return QStringLiteral("ELF header cut short");
    if (l.u(16, 2) != kObjetPartage) return QStringLiteral("not a shared object");
    if (l.u(20, 4) != 1) return QStringLiteral("unknown ELF version");
    // Field positions depend on the word size. In 64 bits base is 32, shoff is read at 40 and
    // suite is 52; in 32 bits they are 28, 32 and 40.
    const uint64_t base = 24 + static_cast<uint64_t>(w);   // after e_entry
    const uint64_t phoff = l.u(base, w);
    const uint64_t shoff = l.u(base + w, w);
    const uint64_t suite = base + 2 * w + 4;                // after e_flags
    const uint64_t ehsize = l.u(suite, 2), phentsize = l.u(suite + 2, 2), phnum = l.u(suite + 4, 2);
    const uint64_t shentsize = l.u(suite + 6, 2), shnum = l.u(suite + 8, 2), shstrndx = l.u(suite + 10, 2);
    const uint64_t tailleProgramme = mots64 ? 56 : 32, tailleSection = mots64 ? 64 : 40;
    if (ehsize != tailleEntete) return QStringLiteral("wrong ELF header size");
    // Counts and entry sizes are 16-bit fields, so their product cannot overflow 64 bits. Once
    // this passes, the loop over the headers can read its fields without further tests.
    if (phnum == 0 || phentsize != tailleProgramme || !Dedans(phoff, phnum * phentsize, taille))
        return QStringLiteral("program headers outside the file");
    if (shnum == 0 || shentsize != tailleSection || !Dedans(shoff, shnum * shentsize, taille))
        return QStringLiteral("section table outside the file (file cut short?)");
    if (shstrndx >= shnum) return QStringLiteral("no section name table");

    bool charge = false, dynamique = false;
    for (uint64_t i = 0; i < phnum; ++i) {
        const uint64_t p = phoff + i * phentsize;
        const uint32_t type = static_cast<uint32_t>(l.u(p, 4));
        // Elf64_Phdr: type, flags, offset, vaddr, paddr, filesz, memsz; Elf32_Phdr: type, offset,
        // vaddr, paddr, filesz, memsz, flags.
        const uint64_t offset = mots64 ? l.u(p + 8, 8) : l.u(p + 4, 4);
        const uint64_t filesz = mots64 ? l.u(p + 32, 8) : l.u(p + 16, 4);
        const uint64_t memsz = mots64 ? l.u(p + 40, 8) : l.u(p + 20, 4);
        if (type != kSegmentCharge && type != kSegmentDynamique) continue;
        // A segment may be larger in memory than in the file, the rest being zero-filled, but
        // never the reverse.
        if (!Dedans(offset, filesz, taille) || filesz > memsz)
            return QStringLiteral("segment %1 outside the file (file cut short?)").arg(i);
        charge = charge || type == kSegmentCharge;
        dynamique = dynamique || type == kSegmentDynamique;
    }
    if (!charge || !dynamique) return QStringLiteral("no loadable or dynamic segment");

    bool symboles = false, sectionDynamique = false;
    for (uint64_t i = 0; i < shnum; ++i) {
        const uint64_t s = shoff + i * shentsize;
        // Elf64_Shdr: name(4) type(4) flags(8) addr(8) offset(8) size(8) ...;
        // Elf32_Shdr: name type flags addr offset size ... (4 each).
        const uint32_t type = static_cast<uint32_t>(l.u(s + 4, 4));
        const uint64_t offset = mots64 ? l.u(s + 24, 8) : l.u(s + 16, 4);
        const uint64_t longueur = mots64 ? l.u(s + 32, 8) : l.u(s + 20, 4);
        // These two types are skipped before the bounds test because their offset and size need
        // not describe bytes in the file.
        if (type == kSectionNulle || type == kSectionSansOctets) continue;
        if (!Dedans(offset, longueur, taille))
            return QStringLiteral("section %1 outside the file (file cut short?)").arg(i);
        symboles = symboles || type == kSectionSymbolesDynamiques;
        sectionDynamique = sectionDynamique || type == kSectionDynamique;
    }
    if (!symboles || !sectionDynamique) return QStringLiteral("no dynamic symbol table");
    return QString();
}

QString VerifierFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
    const QByteArray octets = f.readAll();
    // readAll() returns what it got before a failure. Without this test a read error would be
    // reported as a damaged library.
    if (f.error() != QFileDevice::NoError) return f.errorString();
    return Verifier(octets);
}

}  // namespace BibliothequeElf
