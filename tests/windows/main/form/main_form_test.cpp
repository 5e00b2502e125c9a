/*
 * Opens the main window through the fixture and checks its title and that six named controls
 * exist.
 */
#include "support/app_fixture.h"

using korvel::testing::AppFixture;

class MainFormTest : public AppFixture {};

TEST_F(MainFormTest, OpensWithItsTitleAndControls)
{
    auto& m = open();
    EXPECT_EQ(m.windowTitle().toStdString(), "The KORVEL_SUITE");
    for (const char* n : {"LIST1", "EDIT1", "EDIT2", "BUTTON1", "COMBO1", "EDIT34"})
        EXPECT_TRUE(m.hasControl(n)) << n;
}
