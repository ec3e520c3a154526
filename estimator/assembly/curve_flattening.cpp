/*
 * Turns curved edges into runs of straight ones by sampling a Hermite cubic at even parameter
 * steps. FlattenElementCurves walks the linked points and hands neighbouring pairs to
 * FlattenCurvedEdge, which links new points between them and clears the two tangents that bent the
 * edge. An edge once flattened counts as straight, so a second call adds nothing to it.
 */
#include "estimator/assembly/curve_flattening.h"

#include <algorithm>

#include "base/cubic.h"
#include "estimator/assembly/element_outline.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

bool IsZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Hermite coefficients formed in double and kept as floats.
void HermiteCoefficients(float p0, float t0, float p1, float t1, float c[4])
{
    // c[0] multiplies t cubed and c[3] is the constant: t = 0 gives p0, and at t = 1 the four sum
    // to p1.
    const double P0 = p0, T0 = t0, P1 = p1, T1 = t1;
    c[0] = static_cast<float>(2.0 * P0 - 2.0 * P1 + T0 + T1);
    c[1] = static_cast<float>(-3.0 * P0 + 3.0 * P1 - 2.0 * T0 - T1);
    c[2] = t0;
    c[3] = p0;
}

} // namespace

void FlattenElementCurves(DesignElement* element)
{
    if (!element || !element->firstPoint)
        return;
    ElementPoint* p = element->firstPoint;
    while (p && p->next) {
        // Taken before the call: the points it inserts are passed over.
        ElementPoint* successor = p->next;
        FlattenCurvedEdge(element, p, successor);
        p = successor;
    }
    if (element->closed && element->firstPoint) {
        ElementPoint* last = element->firstPoint;
        while (last->next)
            last = last->next;
        FlattenCurvedEdge(element, last, element->firstPoint);
    }
}

void FlattenCurvedEdge(DesignElement* element, ElementPoint* first, ElementPoint* second)
{
    if (!element || !first || !second || !CurrentEstimate || !CurrentEstimate->settings)
        return;
    if (IsZero(first->outTangent) && IsZero(second->inTangent))
        return;
    // The lower bound of 2 makes sure that a curved edge gains at least one point.
    const int32_t n = std::clamp<int32_t>(SettingsShort(CurrentEstimate->settings, kCurveStepCountAt), 2,
                                           kMostCurveSteps);
    float cx[4], cy[4], cz[4];
    HermiteCoefficients(first->position.x, first->outTangent.x, second->position.x,
                        second->inTangent.x, cx);
    HermiteCoefficients(first->position.y, first->outTangent.y, second->position.y,
                        second->inTangent.y, cy);
    HermiteCoefficients(first->position.z, first->outTangent.z, second->position.z,
                        second->inTangent.z, cz);
    const float dt = 1.0f / static_cast<float>(n);
    float t = dt;
    ElementPoint* after = first;
    // With n = 4 the points fall at t = 0.25, 0.5 and 0.75; t = 1 is second itself.
    for (int32_t i = 1; i <= n - 1; ++i) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        const Vector3 position = {EvaluateCubic(cx[0], cx[1], cx[2], cx[3], t, t2, t3),
                                  EvaluateCubic(cy[0], cy[1], cy[2], cy[3], t, t2, t3),
                                  EvaluateCubic(cz[0], cz[1], cz[2], cz[3], t, t2, t3)};
        ElementPoint* point = NewElementPoint(1, 0, 0, {}, position, {}, {}, element);
        if (point) {
            // Moving after along keeps the points in curve order; one that cannot be made is left
            // out and its neighbours join directly.
            InsertPointRecord(point, element, after);
            after = point;
        }
        t += dt;
    }
    // The other tangent of each end belongs to the neighbouring edge and must stay for its turn.
    first->outTangent = {};
    second->inTangent = {};
}
