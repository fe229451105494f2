// README is a user's map of what the program leaves out and of the tools
// beside it: every message of the program that refuses a road or leaves a
// check out is named in "What the program does not check" by its key, and
// every example project, benchmark and fuzz target is named.

#include "core/Text.h"
#include "core/TextFile.h"
#include "core/tests/SourceScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

std::string lire(const std::string& chemin) { return zel::test::readFile(chemin); }

const std::string Racine = std::string(ZEL_SOURCE_DIR) + "/";

// The section of README under its "## " heading, up to the next one.
std::string section(const std::string& readme, const std::string& titre) {
    const size_t debut = readme.find("## " + titre + "\n");
    if (debut == std::string::npos)
        return "";
    const size_t fin = readme.find("\n## ", debut + 1);
    return readme.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

// What a refusal says in the English texts: a road the program does not
// take, or a check it leaves out.
const std::regex Refus(
    "does not cover|do not cover|not supported|not available|no thermal model|"
    "cannot be used with|cannot be checked|is not checked|outside the scope|range covered|"
    "only in expert|data is installed|no product of this kind",
    std::regex::icase);

}  // namespace

TEST(ReadmeLists, EveryRefusalAmongTheMessagesIsNamedWithWhatToDo) {
    const std::string liste = section(lire(Racine + "README.md"), "What the program does not check");
    ASSERT_FALSE(liste.empty());
    int refus = 0;
    for (const std::string& ligne : zel::readTextLines(Racine + "data/msg/ZEL_UK.MSG")) {
        if (!ligne.empty() && ligne[0] == '#')
            break;  // the keyed messages stand before the first section
        const size_t deuxPoints = ligne.find(" : ");
        if (deuxPoints == std::string::npos || !std::regex_search(ligne.substr(deuxPoints), Refus))
            continue;
        ++refus;
        const std::string cle = zel::Trim(ligne.substr(0, deuxPoints));
        EXPECT_NE(liste.find("`" + cle + "`"), std::string::npos) << cle << " : " << ligne;
    }
    EXPECT_GT(refus, 0) << "no refusal found: the pattern no longer matches the texts";
}

TEST(ReadmeLists, EveryExampleBenchmarkAndFuzzTargetIsNamed) {
    const std::string readme = lire(Racine + "README.md");
    for (const auto& f : std::filesystem::directory_iterator(Racine + "examples/projects")) {
        const std::string nom = f.path().filename().string();
        EXPECT_NE(readme.find("`" + nom + "`"), std::string::npos) << nom;
    }
    // Benchmarks: every executable named *_benchmark of the CMake files.
    const std::regex executable("add_executable\\(\\s*(\\w+_benchmark)\\b");
    int benchmarks = 0;
    for (auto f = std::filesystem::recursive_directory_iterator(Racine);
         f != std::filesystem::recursive_directory_iterator(); ++f) {
        const std::string nom = f->path().filename().string();
        if (f->is_directory() && (nom == "build" || nom.starts_with("."))) {
            f.disable_recursion_pending();
            continue;
        }
        if (nom != "CMakeLists.txt")
            continue;
        const std::string chemin = f->path().string();
        const std::string texte = lire(chemin);
        for (std::sregex_iterator m(texte.begin(), texte.end(), executable), fin; m != fin; ++m) {
            ++benchmarks;
            EXPECT_NE(readme.find("`" + (*m)[1].str() + "`"), std::string::npos) << (*m)[1] << " in " << chemin;
        }
    }
    EXPECT_GT(benchmarks, 0);
    // Fuzz targets: the list of fuzz/CMakeLists.txt.
    const std::string fuzz = lire(Racine + "fuzz/CMakeLists.txt");
    std::smatch liste;
    ASSERT_TRUE(std::regex_search(fuzz, liste, std::regex("set\\(ZEL_FUZZ_TARGETS([^)]*)\\)")));
    std::istringstream cibles(liste[1].str());
    int nombre = 0;
    for (std::string cible; cibles >> cible; ++nombre)
        EXPECT_NE(readme.find("`" + cible + "`"), std::string::npos) << cible;
    EXPECT_GT(nombre, 0);
}
