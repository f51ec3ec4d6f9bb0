// Whole game states compared with ==, for GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include "support/state_diff.h"

namespace quarvelo::testing_support {

// EXPECT_TRUE(SameState(expected, actual)): equal states, or the first difference.
inline testing::AssertionResult SameState(const GameState& expected, const GameState& actual)
{
    if (expected == actual) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "states differ, first in " << FirstDifference(expected, actual);
}

}  // namespace quarvelo::testing_support
