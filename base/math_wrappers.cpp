/*
 * Widens floats to double for the standard maths calls and narrows the results back. Whole-number
 * conversion is settled in TruncateToInt32, which also handles NaN and range for RoundHalfUp.
 */
#include "base/math_wrappers.h"

#include <algorithm>
#include <cmath>

float AbsoluteValue(float x) { return static_cast<float>(std::fabs(static_cast<double>(x))); }

float SplitFraction(float x, float* whole)
{
    double wholePart = 0.0;
    const double fraction = std::modf(static_cast<double>(x), &wholePart);
    if (whole)
        *whole = static_cast<float>(wholePart);
    return static_cast<float>(fraction);
}

float SquareRoot(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

float RaiseToPower(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

float ArcCosine(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }
float Sine(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Cosine(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

float ArcTangent2(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float RoundDown(float x) { return static_cast<float>(std::floor(static_cast<double>(x))); }

// The cut is toward zero after the half is added, so 2.5 gives 3, while -2.7 becomes -2.2 and
// gives -2.
int32_t RoundHalfUp(double v) { return TruncateToInt32(v + 0.5); }

int32_t TruncateToInt32(double v)
{
    // NaN alone differs from itself; clamp would let it through to a cast with no defined result.
    if (v != v)
        return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// 40000 comes out as -25536.
int16_t CutTo16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }
