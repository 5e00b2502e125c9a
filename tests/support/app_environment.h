#pragma once
// For test programs whose fixtures do not build a window themselves: the
// application exists before the first test, once per program however many
// files include this.
#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace korvel::testing {

struct AppEnvironment : ::testing::Environment {
    void SetUp() override { app(); }
};
inline const auto* const appEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace korvel::testing
