#include "leisure/cycle_draw.h"
#include "platform/fake/fake_random.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

TEST(CycleDraw, ACycleIsAPermutationThenANewOneBegins)
{
    for (int n : {1, 2, 13, 50}) {
        CycleDraw draw(n);
        FakeRandom random;
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<int> seen;
            for (int i = 0; i < n; ++i) {
                // Draws spread over [0, 1), the last one close to 1.
                random.script({(i * 0.61803 + cycle * 0.3) - static_cast<int>(i * 0.61803 + cycle * 0.3)});
                const int p = draw.draw(random);
                ASSERT_GE(p, 0);
                ASSERT_LT(p, n);
                EXPECT_TRUE(seen.insert(p).second) << "n " << n << " repeats " << p;
            }
            EXPECT_EQ(static_cast<int>(seen.size()), n);
            EXPECT_EQ(draw.drawnInCycle(), n);
        }
    }
    CycleDraw empty(0);
    FakeRandom random;
    EXPECT_EQ(empty.draw(random), -1);
}

TEST(CycleDraw, EachDrawPicksAmongThePositionsLeftInOrder)
{
    CycleDraw draw(4);
    FakeRandom random({0.99, 0.0, 0.5, 0.0, 0.99});
    EXPECT_EQ(draw.draw(random), 3); // among 0 1 2 3
    EXPECT_EQ(draw.draw(random), 0); // among 0 1 2
    EXPECT_EQ(draw.draw(random), 2); // among 1 2
    EXPECT_EQ(draw.draw(random), 1); // the last one
    EXPECT_EQ(draw.draw(random), 3); // a new cycle may repeat
    EXPECT_EQ(random.taken(), 5); // one draw of the generator each
}

} // namespace
} // namespace qm
