/*
 * Measures one edge of a path in plan, as a straight distance or as the sum of short chords along
 * its Hermite curve. CurveSteps supplies the number of chords, so the result follows the
 * estimate's settings and, for a curve, comes out slightly short of the true arc.
 */
#include "estimator/assembly/element_geometry.h"

#include "base/cubic.h"
#include "base/plane_geometry.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

constexpr int32_t kStepsWithoutSettings = 10;

int32_t CurveSteps()
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings)
        return kStepsWithoutSettings;
    const int16_t steps = SettingsShort(settings, kCurveStepCountAt);
    // At least one step keeps the division by n valid; a single step measures the straight line
    // between the ends.
    return steps < 1 ? 1 : steps;
}

} // namespace

float MeasureSegmentLength(const DesignElement* element, const ElementPoint* p, const ElementPoint* q)
{
    if (!element || !p || !q)
        return 0.0f;
    const Vector3& out = p->outTangent;
    const Vector3& in = q->inTangent;
    // Plan coordinates are x and z; y is the height.
    if (out.x == 0.0f && out.y == 0.0f && out.z == 0.0f && in.x == 0.0f && in.y == 0.0f && in.z == 0.0f)
        return ComputeDistance2D(p->position.x, p->position.z, q->position.x, q->position.z);
    float cx[4];
    float cz[4];
    ComputeHermiteCoefficients(p->position.x, out.x, q->position.x, in.x, &cx[0], &cx[1], &cx[2], &cx[3]);
    ComputeHermiteCoefficients(p->position.z, out.z, q->position.z, in.z, &cz[0], &cz[1], &cz[2], &cz[3]);
    const int32_t n = CurveSteps();
    float length = 0.0f;
    float lastX = 0.0f;
    float lastZ = 0.0f;
    for (int32_t k = 0; k <= n; ++k) {
        // Dividing afresh instead of adding up a step makes the last t exactly 1, so no rounding
        // builds up. With n = 10 there are 11 samples and 10 chords; k = 0 only sets the starting
        // point.
        const float t = static_cast<float>(k) / static_cast<float>(n);
        const float x = EvaluateCubic(cx[0], cx[1], cx[2], cx[3], t, t * t, t * t * t);
        const float z = EvaluateCubic(cz[0], cz[1], cz[2], cz[3], t, t * t, t * t * t);
        if (k > 0)
            length += ComputeDistance2D(lastX, lastZ, x, z);
        lastX = x;
        lastZ = z;
    }
    return length;
}
