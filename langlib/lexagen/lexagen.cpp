// Build tool: turns a string table source (UTF-8, one "number<TAB>text" line per text) into the
// C++ source of a language library's table. Lines that do not start with a digit are comments.
// Any fault in the source (bad number, duplicate, empty text, bad UTF-8) stops the build with
// the file name and line number.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool DecoderUtf8(const std::string& s, std::u32string& out)
{
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; n = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; n = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; n = 4; }
        else return false;
        if (i + n > s.size()) return false;
        for (int k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return true;
}

void EnUtf16(const std::u32string& s, std::vector<uint16_t>& out)
{
    for (char32_t c : s) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(c));
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: lexagen <texts.txt> <code> <output.cpp>\n";
        return 2;
    }
    const std::string source = argv[1], code = argv[2], sortie = argv[3];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source << ": cannot be read\n";
        return 1;
    }

    std::map<int32_t, std::u32string> textes;
    std::string ligne;
    int numeroLigne = 0;
    int erreurs = 0;
    auto faute = [&](const std::string& quoi) {
        std::cerr << source << ":" << numeroLigne << ": " << quoi << "\n";
        ++erreurs;
    };
    while (std::getline(in, ligne)) {
        ++numeroLigne;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (numeroLigne == 1 && ligne.rfind("\xEF\xBB\xBF", 0) == 0) ligne.erase(0, 3);
        if (ligne.empty() || ligne[0] < '0' || ligne[0] > '9') continue;
        const auto tab = ligne.find('\t');
        if (tab == std::string::npos) { faute("a text line needs a tab after its number"); continue; }
        const std::string num = ligne.substr(0, tab);
        if (num.find_first_not_of("0123456789") != std::string::npos || num.size() > 5) {
            faute("bad text number '" + num + "'");
            continue;
        }
        const int32_t n = std::stoi(num);
        if (n < 1000 || n > 9999) { faute("text number out of range: " + num); continue; }
        std::u32string t;
        if (!DecoderUtf8(ligne.substr(tab + 1), t)) { faute("text is not valid UTF-8"); continue; }
        if (t.empty()) { faute("empty text (write \"!\" for a number without a text)"); continue; }
        if (!textes.emplace(n, t).second) faute("text number " + num + " given twice");
    }
    if (erreurs) return 1;

    std::vector<uint16_t> blob;
    std::ostringstream entrees;
    for (const auto& [n, t] : textes) {
        const size_t debut = blob.size();
        EnUtf16(t, blob);
        entrees << "  {" << n << ", " << debut << "u, " << (blob.size() - debut) << "u},\n";
    }

    std::ofstream out(sortie, std::ios::binary | std::ios::trunc);
    out << "// Generated from " << source << " by lexagen; do not edit.\n"
        << "#include \"core/TableLangue.h\"\n\n"
        << "namespace {\n"
        << "const Lexa11Entree kEntrees[] = {\n" << entrees.str() << "};\n"
        << "const char16_t kTextes[] = {";
    for (size_t i = 0; i < blob.size(); ++i) {
        if (i % 24 == 0) out << "\n ";
        out << ' ' << blob[i] << ',';
    }
    out << "\n 0};\n}  // namespace\n\n"
        << "extern \"C\" LEXA11_EXPORT const Lexa11Table lexa11_table = {\n"
        << "  kSignatureTableLangue, kVersionTableLangue, {'" << code[0] << "', '" << code[1] << "', 0, 0},\n"
        << "  " << textes.size() << "u, kEntrees, kTextes};\n";
    return out ? 0 : 1;
}
