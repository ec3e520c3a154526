// The working state and the shared runs of one roof section layout; the
// style lists build on these.
#pragma once
#include <cstdint>

#include "estimator/assembly/roof_framing.h"

struct RoofLayout {
    const DesignElement* roof;
    bool truss;
    float s;      // spacing, drawing units
    float k;      // rise per unit of run
    MemberPoint P[4];
};

// Plan direction from a to b, radians.
float PlanDirection(const MemberPoint& a, const MemberPoint& b);
float PlanDistance(const MemberPoint& a, const MemberPoint& b);
// a moved d along the plan direction, at a's height.
MemberPoint MoveAlong(const MemberPoint& a, float direction, float d);
// Whole part of x + 0.5, at least 0.
int32_t RoundRun(float x);
int32_t WholePart(float x);

void Add(const RoofLayout& l, const MemberPoint& a, const MemberPoint& b, RoofMember kind);
void Pair(const RoofLayout& l, const MemberPoint& S, const MemberPoint& T, int16_t position, bool skip, bool webs);
void Chord(const RoofLayout& l, const MemberPoint& S, const MemberPoint& T);
// Pairs (and chords in truss mode) from a and b along u, n positions.
void RafterRun(const RoofLayout& l, const MemberPoint& a, const MemberPoint& b, float u, int32_t n);

struct JackCorner {
    MemberPoint C;
    float e;   // along the eave
    float v;   // into the roof
    float h;   // half span
};
// For each i from 1 to m - 1, the jack of every corner in turn.
void HipJackRun(const RoofLayout& l, const JackCorner* corners, int count, int32_t m, float margin);

struct ValleyStart {
    MemberPoint G;   // on the ridge line beyond the meeting edge
    float step;      // S = G + sign * r along this plan direction
    float sign;
    float a;         // along the meeting edge
    float zS;
    float zR;
    float zE;
    float h;
};
// The two jacks at run r.
void ValleyJackPair(const RoofLayout& l, const ValleyStart& v, float r);
void ValleyJackRun(const RoofLayout& l, const ValleyStart& v, int32_t m, float limit);

void LayOutHipRoof(const RoofLayout& l);
void LayOutGableRoof(const RoofLayout& l);
void LayOutHipGableRoof(const RoofLayout& l);
void LayOutGableConnector(const RoofLayout& l);
void LayOutHipConnector(const RoofLayout& l);
void LayOutCrossConnector(const RoofLayout& l);
void LayOutRoofPanelFraming(const DesignElement* panel);
