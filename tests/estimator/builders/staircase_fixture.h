// Staircase tests: the counters of the run cleared, and the stair of the
// worked example on a path of its own.
#pragma once
#include "builder_fixture.h"

#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"

#include <utility>
#include <vector>

class StaircaseFixture : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        StaircaseNumbers[0] = StaircaseNumbers[1] = StaircaseNumbers[2] = StaircaseNumbers[3] = 0;
    }
    // 36 in. wide, risers 7.5 in., treads 10 in., total rise 108 in., with
    // risers, straight, through the points (inches).
    DesignElement* StairThrough(const std::vector<std::pair<float, float>>& at)
    {
        DesignElement* e = Element(38);
        e->subType = 800;
        e->height = 36.0f;
        e->spacing = 7.5f;
        e->measureA = 10.0f;
        e->measureC = 108.0f;
        e->sizeDefault = 1.0f;
        e->auxFlag = 0;
        for (const auto& p : at)
            Point(e, 2.0f * p.first, 2.0f * p.second);
        return e;
    }
};
