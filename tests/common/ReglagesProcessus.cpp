// Linked into every test executable: the process's desktop settings (QSettings, the program's
// registry keys) live in a folder of its own, made before the first test and removed after the
// last. Test processes run in parallel and would otherwise read and write one another's options
// in the user's real configuration folder. A test that wants a home of its own still sets
// HOME and XDG_CONFIG_HOME itself; a child process inherits this folder. The process also works in
// that folder: the files a test writes by a relative path (the options' second copy, the data
// folder of a user tree not set) land there and not in the folder the binary was started from.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

class ReglagesProcessus {
public:
    ReglagesProcessus()
    {
        std::error_code e;
        const std::filesystem::path base = std::filesystem::temp_directory_path(e);
        std::string modele = ((e ? std::filesystem::path("/tmp") : base) / "velmor-essai-XXXXXX").string();
        if (!mkdtemp(modele.data())) return;
        m_dossier = modele;
        setenv("XDG_CONFIG_HOME", m_dossier.c_str(), 1);
        m_depart = std::filesystem::current_path(e);
        if (chdir(m_dossier.c_str()) != 0) m_depart.clear();
    }
    ~ReglagesProcessus()
    {
        std::error_code e;
        if (!m_depart.empty()) std::filesystem::current_path(m_depart, e);
        if (!m_dossier.empty()) std::filesystem::remove_all(m_dossier, e);
    }

private:
    std::string m_dossier;
    std::filesystem::path m_depart;
};

const ReglagesProcessus kReglages;

}  // namespace
