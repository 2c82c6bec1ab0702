// The .xls reader of the chart import, run as a process of its own: a damaged or crafted
// workbook can make the spreadsheet library read or write outside its buffers, and in this short
// process that costs nothing but the import of that one file. The program starts it with the
// workbook's path and a time and memory limit, and reads its standard output:
//
//   XLS 1 <rows> <columns>
//   <row> TAB <column> TAB <kind> TAB <value>        one line per non-empty cell
//   FIN
//
// Rows and columns count from 0; only the first 12 columns of the first sheet are written (the
// import reads no further). The kind is I (a whole number), D (a number, written with 17
// significant digits) or T (a text, UTF-8). In a value a backslash is written "\\", a tab "\t", a
// line feed "\n" and a carriage return "\r". Exit status 0 after "FIN", 2 when the file is not a
// workbook the library opens, 1 on a wrong command line.

#include <freexl.h>

#include <cstdio>
#include <string>

namespace {

constexpr unsigned short kColonnesLues = 12;

void EcrireTexte(const char* t)
{
    std::string s;
    for (const char* p = t; *p; ++p) {
        switch (*p) {
        case '\\': s += "\\\\"; break;
        case '\t': s += "\\t"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        default: s += *p;
        }
    }
    std::fputs(s.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: Qor11Xls workbook.xls\n", stderr);
        return 1;
    }
    const void* classeur = nullptr;
    if (freexl_open(argv[1], &classeur) != FREEXL_OK) {
        if (classeur) freexl_close(classeur);
        return 2;
    }
    unsigned int lignes = 0;
    unsigned short colonnes = 0;
    if (freexl_select_active_worksheet(classeur, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(classeur, &lignes, &colonnes) != FREEXL_OK) {
        freexl_close(classeur);
        return 2;
    }
    const unsigned short lues = colonnes < kColonnesLues ? colonnes : kColonnesLues;
    std::printf("XLS 1 %u %u\n", lignes, static_cast<unsigned>(lues));
    for (unsigned int l = 0; l < lignes; ++l) {
        for (unsigned short c = 0; c < lues; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(classeur, l, c, &v) != FREEXL_OK) continue;
            switch (v.type) {
            case FREEXL_CELL_INT: std::printf("%u\t%u\tI\t%d\n", l, static_cast<unsigned>(c), v.value.int_value); break;
            case FREEXL_CELL_DOUBLE:
                std::printf("%u\t%u\tD\t%.17g\n", l, static_cast<unsigned>(c), v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (!v.value.text_value || !*v.value.text_value) break;
                std::printf("%u\t%u\tT\t", l, static_cast<unsigned>(c));
                EcrireTexte(v.value.text_value);
                std::fputc('\n', stdout);
                break;
            default: break;
            }
        }
    }
    freexl_close(classeur);
    std::fputs("FIN\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
