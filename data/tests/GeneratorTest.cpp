// The generator: the same bytes at every run, and a faulty source table
// refused with its file and line instead of a wrong catalogue.

#include "core/Files.h"
#include "data/generator/Catalogues.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zel;
using namespace zel::catalogues;

TEST(Generator, WritesTheSameBytesAsTheBuild) {
    test::ScratchFolder scratch;
    generate(std::string(ZEL_SOURCE_DIR) + "/data/catalogues/", scratch.folder());
    for (const char* name : {NomCatalogueAciers, NomCatalogueProfils, NomCatalogueSections,
                             NomCatalogueBacs, NomCatalogueGoujons, NomCatalogueHILTI}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readAllBytes(scratch.file(name)),
                  readAllBytes(std::string(ZEL_TEST_SHARE_DIR) + name));
    }
}

TEST(Generator, RefusesAFaultySourceTable) {
    const std::string source = "source: a standard";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::function<void(const SourceTable&)> build;
        std::string error;
    } cases[] = {
        {"no source", {"version: 1"}, nullptr, "t.txt: the table does not say its source"},
        {"a step not in increasing thickness",
         {source, "version: 1", "S235 | JR | EN | 1 | 150 | 16:235/360 3:225/360"},
         [](const SourceTable& t) { steelGrades(t); }, "t.txt:3: steps go by increasing"},
        {"a number with a decimal comma",
         {source, "version: 1", "S235 | JR | EN | 1 | 150 | 3:235,5/360"},
         [](const SourceTable& t) { steelGrades(t); }, "t.txt:3: \"235,5\" is not a number"},
        {"a profile row short of a field",
         {source, "series: IPE", "IPE 80 | 80 | 46 | 3.8 | 5.2 | 5 | 7.64"},
         [](const SourceTable& t) { profileRows(t); }, "t.txt:3: expected 8 fields, found 7"},
        {"a flange narrower than the web and its fillets",
         {source, "series: HE", "HE 100 X | 96 | 25 | 5 | 8 | 12 | 21 | 349"},
         [](const SourceTable& t) { profileRows(t); }, "t.txt:3: the dimensions do not make"},
        {"a deck higher than 85 mm",
         {source, "columns: c", "Deep | 100 | 150 | 300 | 90 | 0 | 1 | 350"},
         [](const SourceTable& t) { deckRows(t); }, "t.txt:3: outside EN 1994-1-1 6.6.4.1(1)"},
        {"a nailed connector without a public source",
         {source, "columns: c", "X-1 | 95 | 1 | 1 | 1 | 1"},
         [](const SourceTable& t) { nailedConnectorCatalogue(t); }, "t.txt:3: no public standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const SourceTable table = SourceTable::parse("t.txt", c.lines);
            if (c.build)
                c.build(table);
            ADD_FAILURE() << "accepted";
        } catch (const SourceError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}
