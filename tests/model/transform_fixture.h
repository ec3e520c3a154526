// A layered design with a transform record of unit scale, for the transforms' cases.
#pragma once

#include "model/layer_design_fixture.h"
#include "model/transforms.h"

class TransformTest : public LayerDesignTest {
protected:
    TransformRecord Record()
    {
        TransformRecord record{};
        record.scale = Vector3{1.0f, 1.0f, 1.0f};
        return record;
    }
};
