// A computer move allocates nothing, on the fast path as on the straightforward one: every
// allocation of this test program is counted while the moves are computed.

#include <gtest/gtest.h>

#include "counting_new.h"
#include "engine/characters.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

TEST(SearchAllocationTest, AComputerMoveAllocatesNothing) {
    struct Case {
        int boardType;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {0, {cellOf("b2")}},
        {2, {cellOf("c2"), cellOf("b2"), cellOf("c3"), cellOf("c4")}},
        {6, {cellOf("h9"), cellOf("i9"), cellOf("f11"), cellOf("g10"), cellOf("i10")}},
        {7, {12, 1}},
    };
    for (const bool reference : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "board type " << c.boardType << " reference " << reference);
            auto engine = newEngine(c.boardType);
            engine->setReferenceComputation(reference);
            play(*engine, c.cells);
            const long before = allocationsSoFar();
            engine->Kv_ReadyForCalculateMove(1, 0, nullptr, kCalculationFlags);
            while (engine->Kv_CalculateMove() == 0) {
            }
            EXPECT_EQ(allocationsSoFar() - before, 0);
            EXPECT_GT(engine->searchIterations(), 0);
        }
    }
}

} // namespace
