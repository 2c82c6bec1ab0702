// Writes sans_accents.txt: every UTF-16 code unit that the accent folding changes, with what it
// becomes when every letter is folded (mode 0) and when capitals alone are (mode 1). The folding
// here is the routine the program used before its lookup table (it walked sixteen groups of
// letters for each character), kept as it was so that the table's results can be compared with it.
// Build and run once:
//   g++ -std=c++20 -fPIC gen_sans_accents.cpp $(pkg-config --cflags --libs Qt6Core) -o gen && ./gen > sans_accents.txt
#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstdio>

namespace {

QString AncienSansAccents(int16_t majusculesSeules, const QString& texte)
{
    struct Pli { const char16_t* lettres; char16_t plain; bool minuscule; };
    static const Pli plis[] = {
        {u"áàâäãå", u'a', true}, {u"ÁÀÂÃÄÅ", u'A', false}, {u"éèêë", u'e', true}, {u"ÉÈÊË", u'E', false},
        {u"íìîï", u'i', true},   {u"ÍÌÎÏ", u'I', false},   {u"óòôöõ", u'o', true}, {u"ÓÒÔÖÕ", u'O', false},
        {u"úùûü", u'u', true},   {u"ÚÙÛÜ", u'U', false},   {u"ýÿ", u'y', true},    {u"ÝŸ", u'Y', false},
        {u"ç", u'c', true},      {u"Ç", u'C', false},      {u"ñ", u'n', true},     {u"Ñ", u'N', false},
    };
    QString t = texte;
    for (qsizetype i = 0; i < t.size(); ++i) {
        for (const Pli& p : plis) {
            if (p.minuscule && majusculesSeules != 0) continue;
            if (QStringView(p.lettres).contains(t[i])) {
                t[i] = QChar(p.plain);
                break;
            }
        }
    }
    return t;
}

}  // namespace

int main()
{
    std::printf("# code unit (hex) | folded with every letter (hex) | folded with capitals only (hex)\n");
    for (uint32_t u = 0; u <= 0xFFFF; ++u) {
        const QString c{QChar(char16_t(u))};
        const char16_t tous = AncienSansAccents(0, c).at(0).unicode();
        const char16_t capitales = AncienSansAccents(1, c).at(0).unicode();
        if (tous != u || capitales != u) std::printf("%04X %04X %04X\n", u, unsigned(tous), unsigned(capitales));
    }
    return 0;
}
