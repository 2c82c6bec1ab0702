// Plain driver of a fuzz harness, for builds without libFuzzer: feeds the harness every file of
// the folders (or the files) named on the command line, once each, then an empty input. A crash
// or a sanitizer report fails the test that runs it; a missing folder is an error too, so that a
// corpus moved away is noticed.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool Lancer(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", chemin.c_str());
        return false;
    }
    const std::vector<char> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::printf("%s (%zu bytes)\n", chemin.c_str(), octets.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    int lus = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> fichiers;
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file()) fichiers.push_back(e.path());
            std::sort(fichiers.begin(), fichiers.end());
            for (const fs::path& f : fichiers) {
                ok = Lancer(f) && ok;
                ++lus;
            }
        } else if (fs::is_regular_file(p, ec)) {
            ok = Lancer(p) && ok;
            ++lus;
        } else {
            std::fprintf(stderr, "no such corpus: %s\n", argv[i]);
            ok = false;
        }
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(""), 0);
    std::printf("%d inputs\n", lus);
    return ok ? 0 : 1;
}
