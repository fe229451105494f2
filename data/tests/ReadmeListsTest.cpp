// README is a user's map of what the program leaves out and of the tools
// beside it: every message of the program that refuses a road or leaves a
// check out is named in "What the program does not check" or in "Input the
// program refuses" by its key, and
// every example project, benchmark and fuzz target is named.

#include "core/Text.h"
#include "core/TextFile.h"
#include "core/tests/SourceScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cctype>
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
const char* const Refus[] = {
    "does not cover",  "do not cover",         "not supported",        "not available",
    "no thermal model", "cannot be used with",  "cannot be checked",    "is not checked",
    "outside the scope", "range covered",       "only in expert",       "data is installed",
    "no product of this kind"};

bool refuse(std::string texte) {
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(std::begin(Refus), std::end(Refus),
                       [&](const char* r) { return texte.find(r) != std::string::npos; });
}

// The names of the executables a CMake text adds that end with "_benchmark".
std::vector<std::string> benchmarks(const std::string& texte) {
    std::vector<std::string> noms;
    const std::string appel = "add_executable(";
    for (size_t at = texte.find(appel); at != std::string::npos; at = texte.find(appel, at + 1)) {
        size_t debut = texte.find_first_not_of(" \t\n", at + appel.size());
        size_t fin = texte.find_first_of(" \t\n)", debut);
        const std::string nom = texte.substr(debut, fin - debut);
        if (nom.ends_with("_benchmark"))
            noms.push_back(nom);
    }
    return noms;
}

}  // namespace

TEST(ReadmeLists, EveryRefusalAmongTheMessagesIsNamedWithWhatToDo) {
    // Named among the limits, or among the input the program refuses.
    const std::string readme = lire(Racine + "README.md");
    const std::string limites = section(readme, "What the program does not check");
    const std::string refusees = section(readme, "Input the program refuses");
    ASSERT_FALSE(limites.empty());
    ASSERT_FALSE(refusees.empty());
    const std::string liste = limites + refusees;
    int refus = 0;
    for (const std::string& ligne : zel::readTextLines(Racine + "data/msg/ZEL_UK.MSG")) {
        if (!ligne.empty() && ligne[0] == '#')
            break;  // the keyed messages stand before the first section
        const size_t deuxPoints = ligne.find(" : ");
        if (deuxPoints == std::string::npos || !refuse(ligne.substr(deuxPoints)))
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
    int nombre = 0;
    for (auto f = std::filesystem::recursive_directory_iterator(Racine);
         f != std::filesystem::recursive_directory_iterator(); ++f) {
        const std::string nom = f->path().filename().string();
        if (f->is_directory() && (nom == "build" || nom.starts_with("."))) {
            f.disable_recursion_pending();
            continue;
        }
        if (nom != "CMakeLists.txt")
            continue;
        for (const std::string& cible : benchmarks(lire(f->path().string()))) {
            ++nombre;
            EXPECT_NE(readme.find("`" + cible + "`"), std::string::npos) << cible << " in " << f->path();
        }
    }
    EXPECT_GT(nombre, 0);
    // Fuzz targets: the list of fuzz/CMakeLists.txt.
    const std::string fuzz = lire(Racine + "fuzz/CMakeLists.txt");
    const std::string debut = "set(ZEL_FUZZ_TARGETS";
    const size_t at = fuzz.find(debut);
    ASSERT_NE(at, std::string::npos);
    std::istringstream cibles(fuzz.substr(at + debut.size(), fuzz.find(')', at) - at - debut.size()));
    nombre = 0;
    for (std::string cible; cibles >> cible; ++nombre)
        EXPECT_NE(readme.find("`" + cible + "`"), std::string::npos) << cible;
    EXPECT_GT(nombre, 0);
}
