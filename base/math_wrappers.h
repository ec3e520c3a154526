#pragma once
#include <cstdint>

// Single-precision front ends of the standard maths routines. Every caller of the
// geometry works in floats; these keep the double-precision library calls in one place.

// Angles are degrees in the settings and objects, radians inside the geometry.
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2.0;
// The same in single precision, for the float geometry.
constexpr float kRadiansPerDegreeFloat = static_cast<float>(kRadiansPerDegree);
constexpr float kDegreesPerRadianFloat = static_cast<float>(kDegreesPerRadian);
constexpr float kPiFloat = static_cast<float>(kPi);
constexpr float kHalfPiFloat = static_cast<float>(kHalfPi);

float AbsoluteValue(float x);
// Fraction part of x; the whole part goes through the pointer when it is given.
float SplitFraction(float x, float* whole);
float SquareRoot(float x);
float RaiseToPower(float x, float y);
// 0..pi
float ArcCosine(float x);
float Sine(float radians);
float Cosine(float radians);
// -pi..pi
float ArcTangent2(float y, float x);
float RoundDown(float x);

// Whole part of v + 0.5, cut toward zero as the drawing code rounds, kept in 32 bits.
int32_t RoundHalfUp(double v);
// Whole part of v, cut toward zero. Every float becomes a whole number through
// these two: a value beyond 32 bits gives the nearest end, NaN gives 0.
int32_t TruncateToInt32(double v);
// The low 16 bits of v, sign-extended, as 16-bit coordinates take it.
int16_t CutTo16(int32_t v);
