/*
 * Checks that ids come from one shared counter that starts at 1 and starts over after a reset.
 */
#include "src/frameworks/util/IdGenerator.h"

#include <gtest/gtest.h>

namespace Kestrane::Utility::IdGeneration
{

TEST(IdGenerator, CountsFromOneAcrossAllCallers)
{
    // Ids taken earlier in the same process would otherwise shift the first value.
    IdGenerator::Reset();
    EXPECT_EQ(IdGenerator::GetNewId(), 1);
    EXPECT_EQ(IdGenerator::GetNewId(), 2);
    EXPECT_EQ(IdGenerator::GetNewId(), 3);
    IdGenerator::Reset();
    EXPECT_EQ(IdGenerator::GetNewId(), 1);
}

}  // namespace Kestrane::Utility::IdGeneration
