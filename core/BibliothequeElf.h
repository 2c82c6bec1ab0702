#pragma once
// Checks a shared library file before it is loaded. Loading maps the file into memory: a file
// cut short, or whose headers point beyond its end, makes the first access to the missing part
// kill the program (SIGBUS) inside the loader, before any error can be returned. The check reads
// the file's own headers and section table and refuses a file that cannot be whole: the ELF
// header of a shared object of this machine's word size and byte order, program headers and
// section headers inside the file, every loaded segment and every section with contents inside
// the file, and the dynamic symbol table and dynamic section present.
// Core owns it; the loader of the language libraries (Ressources::ChargerLangue) calls it.

#include <QByteArray>
#include <QString>

namespace BibliothequeElf {

// An empty text when the bytes form a whole shared object; otherwise why they do not.
QString Verifier(const QByteArray& octets);
// The same for a file (a file that cannot be read is refused with the reason).
QString VerifierFichier(const QString& chemin);

}  // namespace BibliothequeElf
