#include "driver/FireServices.h"

#include "driver/tests/RunFixtures.h"

#include <gtest/gtest.h>

namespace zel::essai {
namespace {

// Without an entry of its own the run takes the fire design of partially
// encased beams below it: the note holds its fire part before the
// conclusions. Refused at R240, the design still ends in a complete note,
// its reason in it and the fire verdict not satisfied.
TEST(FireServices, AnEncasedBeamReachesItsFireDesignByDefault) {
    Application app = poutreAcier();
    app.project.PoutreEnrobee = -1;
    app.project.DonneesFeu.CalculFeu = -1;
    app.project.DonneesFeu.DureeExigee = "R30";
    Execution e(app);
    ASSERT_EQ(e.executer(), IssueCalcul::Valide);
    const std::string note = e.note();
    EXPECT_LT(note.find("\\C50\\G\\LF1\\l\\g\\t"), note.rfind("\\G\\L\\C50T226"));

    Application refus = poutreAcier();
    refus.project.PoutreEnrobee = -1;
    refus.project.DonneesFeu.CalculFeu = -1;
    refus.project.DonneesFeu.DureeExigee = "R240";
    Execution r(refus);
    ASSERT_EQ(r.executer(), IssueCalcul::Valide);
    EXPECT_NE(r.note().find("\\T08 \\G>>> F84\\g"), std::string::npos);
    EXPECT_NE(r.note().find("\\GT339\r\n"), std::string::npos);  // not satisfied
}

}  // namespace
}  // namespace zel::essai
