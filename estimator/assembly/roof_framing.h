// The framing of roof sections and roof panels: every member a straight piece
// between two points, its length summed in FramingLengthTotal, then turned
// into rafter board rows or common truss rows.
#pragma once
#include <cstdint>
#include <cstring>

#include "estimator/assembly/element_framing.h"
#include "estimator/records/design_element.h"

// One end of a member: plan x, height, plan y, drawing units.
struct MemberPoint {
    float x;
    float height;
    float y;
};

// What a member is, for whoever listens to the members.
enum class RoofMember : uint8_t {
    Common,           // a rafter of a pair, or a truss's top chord
    Web,
    Chord,            // half a truss's bottom chord
    Ridge,
    RidgeExtension,   // the ridge past a meeting edge to the valleys' meeting point
    EndCommon,        // the common rafter of a hipped end
    Hip,
    Valley,
    HipJack,
    ValleyJack,
    ValleyParallel,   // a Hip Connector's members beside its valleys
    Fascia,
    PanelRafter,
    PanelEdge,
};

// Every member goes here; the default adds its length to FramingLengthTotal.
using RoofMemberSink = void (*)(RoofMember kind, const MemberPoint& a, const MemberPoint& b);
extern RoofMemberSink RoofMemberSinkHook;
void AddRoofMemberToTotal(RoofMember kind, const MemberPoint& a, const MemberPoint& b);

// The seven points kept of a run's first and last pair.
struct RoofPairPoints {
    MemberPoint S, T, B1, B2, R, U1, U2;
};
struct RoofFramingEndsRecord {
    RoofPairPoints first;
    RoofPairPoints last;
};
extern RoofFramingEndsRecord RoofFramingEnds;

// Roof fields: pitch in the first size (penWidth), the roof style in the main
// material, rafter depth, rafter spacing and truss spacing the first three of
// the framing floats (element_framing.h), the panel direction (degrees) in
// the first of the five sizes.
enum RoofFramingWord : int {
    kRafterDepthWord = 0,
    kRafterSpacingWord = 1,
    kTrussSpacingWord = 2,
};
constexpr uint32_t kRaftersBit = 0x100;

inline float RoofPitch(const DesignElement* roof) { return roof->penWidth; }
inline int32_t RoofStyleOf(const DesignElement* roof) { return static_cast<int32_t>(roof->material); }
inline float RoofPanelDirection(const DesignElement* roof) { return roof->height; }
inline float RoofFramingFloat(const DesignElement* roof, int word) { return FramingFloat(roof, word); }

void LayOutRoofFraming(DesignElement* roof);
// position: 0 inside a run, 1 the first pair, 2 the last; kind names the two
// rafters (Chord for a bottom chord).
void LayOutRafterPair(const MemberPoint& S, const MemberPoint& T, float slope, const DesignElement* roof,
                      int16_t position, bool skip, bool webs, RoofMember kind = RoofMember::Common);
void AddRoofMemberLength(const MemberPoint& a, const MemberPoint& b, const DesignElement* roof, RoofMember kind);

// Lays the roof out and adds its rafter board row or its truss row.
void EstimateRoofFramingBoards(DesignElement* roof);
