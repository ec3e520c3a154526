/*
 * Draws lines, text, rectangles and arcs for the image view and answers its questions about mouse,
 * keys and messages. Most window output borrows a context through WithWindowContext, while text at
 * the pen, arcs and dashes go to the copy's metafile during recording. A dashed line is projected
 * to the view, clipped, then cut into pieces by DrawDashRun. Its DashPattern holds the phase
 * between calls, so SetDashPattern must come first and the segments of one path must follow in
 * order. The context's own pen position is shared in the same way by the move, line and text
 * routines.
 */
#include "model/draw_utils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "base/plane_geometry.h"
#include "model/document_record.h"
#include "model/drawing_units.h"
#include "model/gdi_wrappers.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

// Set and cleared together with CopyRecording by RecordCopyPicture, which also closes the context;
// the drawing code here only borrows it.
HDC CopyRecordingContext = nullptr;

namespace {


// Only the first count entries belong to the style; the zeros after them are filler.
struct DashStyle {
    int16_t style;
    int16_t count;
    float entries[6];
};

constexpr DashStyle kDashStyles[] = {
    {7, 4, {60, 6, 7, 6, 0, 0}},
    {8, 6, {60, 6, 7, 6, 7, 6}},
    {9, 2, {20, 6, 0, 0, 0, 0}},
    {10, 2, {8, 6, 0, 0, 0, 0}},
    {11, 4, {8, 6, 8, 12, 0, 0}},
};

// The cut to 16 bits is the reason DashClipBox keeps recorded pieces within 32000.
int16_t Round16(float v) { return CutTo16(RoundHalfUp(v)); }

// Needs both the flag and a context. Callers that test CopyRecording alone still end in
// MoveCopyPen or LineToCopy, which draw nothing when the context is missing.
bool Recording() { return CopyRecording && CopyRecordingContext; }

// Runs the drawing on a window's own context; nothing when GetDC fails.
template <typename Draw>
void WithWindowContext(HWND window, Draw draw)
{
    if (!window)
        return;
    HDC context = GetDC(window);
    if (!context)
        return;
    draw(context);
    ReleaseDC(window, context);
}

// Both alignments passed in contain TA_UPDATECP, so TextOutA ignores the 0, 0, starts at the pen
// and moves the pen past the text. Successive calls therefore continue on one line.
void OutputTextWithAlignment(HWND window, const char* text, UINT alignment)
{
    if (!text)
        return;
    if (Recording()) {
        // The background mode is not set here because RecordCopyPicture already made the metafile
        // transparent.
        const UINT previous = SetTextAlign(CopyRecordingContext, alignment);
        TextOutA(CopyRecordingContext, 0, 0, text, static_cast<int>(std::strlen(text)));
        SetTextAlign(CopyRecordingContext, previous);
        return;
    }
    WithWindowContext(window, [&](HDC context) {
        const UINT previousAlign = SetTextAlign(context, alignment);
        const int previousMode = SetBkMode(context, TRANSPARENT);
        TextOutA(context, 0, 0, text, static_cast<int>(std::strlen(text)));
        SetTextAlign(context, previousAlign);
        SetBkMode(context, previousMode);
    });
}

bool IsOneOf(UINT message, std::initializer_list<UINT> kinds)
{
    return std::find(kinds.begin(), kinds.end(), message) != kinds.end();
}

// False does not mean the queue was empty: a message of another kind has been taken off too, and
// the caller's structure then holds the only copy of it.
bool PeekRemoving(MSG* message, std::initializer_list<UINT> kinds)
{
    if (!message || !PeekMessageA(message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD))
        return false;
    return IsOneOf(message->message, kinds);
}

// Looks only at the next message. One of the wanted kinds waiting behind another message is not
// found until that one has been removed.
bool PeekKeeping(MSG* message, std::initializer_list<UINT> kinds)
{
    if (!message || !PeekMessageA(message, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD))
        return false;
    return IsOneOf(message->message, kinds);
}

// The high bit says the key is down now; the low bit, about presses since an earlier call, is
// masked out.
bool KeyHeld(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

// Pen widths reach this far past a line on either side (with a pixel to spare).
double PenReach(HDC context)
{
    HGDIOBJ pen = GetCurrentObject(context, OBJ_PEN);
    // With a null buffer GetObjectA returns the size of the pen's data, which tells a plain pen
    // from an extended one. A plain pen 5 wide gives 2.5 + 2 = 4.5.
    const int size = pen ? GetObjectA(pen, 0, nullptr) : 0;
    if (size == static_cast<int>(sizeof(LOGPEN))) {
        LOGPEN logical{};
        if (GetObjectA(pen, sizeof logical, &logical))
            return std::abs(logical.lopnWidth.x) / 2.0 + 2.0;
    } else if (size >= static_cast<int>(offsetof(EXTLOGPEN, elpNumEntries))) {
        // An extended pen: its style entries follow the fixed part.
        std::vector<uint8_t> bytes(std::max(static_cast<size_t>(size), sizeof(EXTLOGPEN)));
        if (GetObjectA(pen, size, bytes.data())) {
            EXTLOGPEN extended{};
            // The buffer is at least as large as EXTLOGPEN, so this copy stays inside it even when
            // a pen without style entries reports a smaller size.
            std::memcpy(&extended, bytes.data(), sizeof extended);
            return extended.elpWidth / 2.0 + 2.0;
        }
    }
    return 2.0;
}

struct ClipBox {
    double left, top, right, bottom;
};

// Where a dash piece can show: the context's clip box widened by the pen. A
// copy being recorded keeps what lies outside the window, so there it is
// the range of the 16-bit pen positions the recording is cut to, kept a
// little inside it: a piece ending past 32767 would wrap round and draw a
// line across the whole copy.
ClipBox DashClipBox(HDC context)
{
    RECT clip{};
    // When GetClipBox fails, the recording range below serves as the box as well.
    if (!CopyRecording && GetClipBox(context, &clip) != ERROR) {
        const double reach = PenReach(context);
        return {clip.left - reach, clip.top - reach, clip.right + reach, clip.bottom + reach};
    }
    // The limit is divided by the scale because the pen is multiplied by it later: scale 2 gives
    // 16000. The floor of 0.001 prevents a division by zero and caps the range at 32,000,000.
    const auto range = [](float scale) {
        const double s = std::fabs(static_cast<double>(scale));
        return s > 1e-3 ? 32000.0 / s : 32000.0 / 1e-3;
    };
    const double across = range(CopyRecordingScale[0]);
    const double down = range(CopyRecordingScale[1]);
    return {-across, -down, across, down};
}

// The stretch of the segment from (x, y) by (dx, dy) that lies in the box, as
// fractions t0 <= t1 of the segment; false when none of it does.
bool ClipToBox(double x, double y, double dx, double dy, const ClipBox& box, double* t0, double* t1)
{
    // Each side of the box is a condition towards * t <= room. Sides being entered raise low,
    // sides being left lower high. From x = -50 with dx = 200 and a box from 0 to 100, the left
    // side gives -50 / -200 = 0.25 and the right 150 / 200 = 0.75, so the middle half shows.
    const double towards[4] = {-dx, dx, -dy, dy};
    const double room[4] = {x - box.left, box.right - x, y - box.top, box.bottom - y};
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side never crosses it, so it is either wholly outside or not
        // limited by it; dividing would fail here.
        if (towards[i] == 0.0) {
            if (room[i] < 0.0)
                return false;
            continue;
        }
        const double t = room[i] / towards[i];
        if (towards[i] < 0.0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
    }
    if (low > high)
        return false;
    *t0 = low;
    *t1 = high;
    return true;
}

// Moves the rhythm on by a distance without drawing (in double precision,
// so that a length far beyond the pattern still lands on the right entry).
void AdvanceDashPhase(DashPattern* pattern, int16_t count, double distance)
{
    // The entries must add up to more than zero, since the sum is the divisor of fmod; callers
    // check the cycle first. With entries 20 and 6, current 1 and used 2, the position is 22. A
    // distance of 31 leaves 5, and 27 wraps to 1: one unit into the first dash.
    double span = 0.0;
    double at = pattern->used;
    for (int16_t i = 0; i < count; ++i) {
        const double entry = std::max(pattern->entries[i], 0.0f);
        span += entry;
        if (i < pattern->current)
            at += entry;
    }
    at = std::fmod(at + std::fmod(distance, span), span);
    for (int16_t i = 0; i < count; ++i) {
        const double entry = std::max(pattern->entries[i], 0.0f);
        if (at < entry) {
            pattern->current = i;
            pattern->used = static_cast<float>(at);
            return;
        }
        at -= entry;
    }
    // Reached when rounding leaves the position at or past the end of the last entry, which is the
    // same as the start of the pattern.
    pattern->current = 0;
    pattern->used = 0.0f;
}

// During recording the window's context is ignored, so pen moves and dashes both land in the copy.
void MoveDashPen(HDC context, float x, float y)
{
    if (CopyRecording)
        MoveCopyPen(x, y);
    else
        MovePenRounded(context, x, y);
}

// A pattern finer than this many cycles over the visible line could not show
// its dashes anyway; it is drawn solid.
constexpr float kMostDashCycles = 65536.0f;

// The pieces of a run that lies in the view.
void DrawDashRun(HDC context, float length, float angle, float* penX, float* penY, DashPattern* pattern,
                 int16_t count, float cycle)
{
    // A pattern of no length (zoom 0, never set) would never use up the line.
    if (cycle <= 0.0f) {
        // The current entry alone decides here: an even one draws the whole line, an odd one only
        // moves the pen. The phase stays as it was.
        DrawDashPiece(context, length, angle, penX, penY, pattern->current);
        return;
    }
    if (length > cycle * kMostDashCycles) {
        // Entry 0 is passed because even entries draw. The phase is still moved on, so the next
        // segment continues as if the dashes had been cut.
        DrawDashPiece(context, length, angle, penX, penY, 0);
        AdvanceDashPhase(pattern, count, length);
        return;
    }
    // With entries 20 and 6 and a length of 50, this draws 20, skips 6, draws 20 and skips 4. It
    // stops with current 1 and used 4, and the next segment begins with the 2 units left of the
    // gap.
    while (length > 0.0f) {
        const float rest = pattern->entries[pattern->current] - pattern->used;
        // When the rest equals the length the entry is finished below, so the next segment starts
        // on a fresh entry instead of one with nothing left.
        if (rest > length) {
            DrawDashPiece(context, length, angle, penX, penY, pattern->current);
            pattern->used += length;
            return;
        }
        DrawDashPiece(context, rest, angle, penX, penY, pattern->current);
        pattern->current = static_cast<int16_t>((pattern->current + 1) % count);
        length -= rest;
        pattern->used = 0.0f;
    }
}

} // namespace

void SetDashPattern(int16_t style, DashPattern* pattern)
{
    if (!pattern)
        return;
    for (const DashStyle& dash : kDashStyles) {
        if (dash.style != style)
            continue;
        pattern->count = dash.count;
        // The zoom is fixed into the lengths here, so the pattern has to be set again after the
        // zoom changes. At zoom 2, style 9 becomes 40 and 12.
        for (int i = 0; i < 6; ++i)
            pattern->entries[i] = i < dash.count ? ApplyZoom(dash.entries[i]) : 0.0f;
        pattern->current = 0;
        pattern->used = 0.0f;
        return;
    }
}

void MovePenRounded(HDC context, float x, float y)
{
    if (context)
        MoveToEx(context, Round16(x), Round16(y), nullptr);
}

void LineToRounded(HDC context, float x, float y)
{
    if (context)
        LineTo(context, Round16(x), Round16(y));
}

// Takes view coordinates and scales each axis by its own factor: (10, 5) with scales 4 and 2 goes
// to (40, 10). Outside a recording it does nothing.
void MoveCopyPen(float x, float y)
{
    if (Recording())
        MovePenRounded(CopyRecordingContext, x * CopyRecordingScale[0], y * CopyRecordingScale[1]);
}

void LineToCopy(float x, float y)
{
    if (Recording())
        LineToRounded(CopyRecordingContext, x * CopyRecordingScale[0], y * CopyRecordingScale[1]);
}

void DrawDashPiece(HDC context, float length, float angle, float* penX, float* penY, int16_t entry)
{
    if (!context || length <= 0.0f || !penX || !penY)
        return;
    float du = 0.0f, dv = 0.0f;
    // The position is kept in floats and rounded only on output, so many short pieces do not add
    // up their rounding errors.
    ComputePolarOffset(angle, length, &du, &dv);
    *penX += du;
    *penY += dv;
    const bool draw = entry % 2 == 0;
    if (CopyRecording) {
        if (draw)
            LineToCopy(*penX, *penY);
        else
            MoveCopyPen(*penX, *penY);
    } else if (draw) {
        LineToRounded(context, *penX, *penY);
    } else {
        MovePenRounded(context, *penX, *penY);
    }
}

// continueLine only leaves out the first pen move, so the line joins where the pen already is. The
// phase carries on either way; SetDashPattern is what restarts it.
void DrawDashedLine(HDC context, float x1, float z1, float x2, float z2, DashPattern* pattern, uint8_t continueLine)
{
    if (!context || !pattern)
        return;
    float y1 = 0.0f, y2 = 0.0f;
    // The end points are replaced by their projected positions, so clipping, dash lengths and
    // phase are all measured in the view, not on the ground.
    ProjectSegmentToView(&x1, &y1, &z1, &x2, &y2, &z2, PerspectiveOn);
    // After the projection the view's x and y are in x and y.
    float length = 0.0f;
    const float angle = ComputeDirectionAngle(x1, y1, x2, y2, &length);
    // Damaged coordinates or a perspective divide near zero leave nothing to draw.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        !std::isfinite(length))
        return;
    if (!continueLine)
        MoveDashPen(context, x1, y1);
    // Keeps the index within the six entries and the modulo in DrawDashRun from dividing by zero
    // if the pattern was never set.
    const int16_t count = std::clamp<int16_t>(pattern->count, 1, 6);
    if (pattern->current < 0 || pattern->current >= count)
        pattern->current = 0;
    float cycle = 0.0f;
    for (int i = 0; i < count; ++i)
        cycle += pattern->entries[i];

    // Only the part of the line in the view is cut into pieces; the parts
    // before and after it move the rhythm on as if they had been drawn.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    double t0 = 0.0, t1 = 1.0;
    const bool shows = ClipToBox(x1, y1, dx, dy, DashClipBox(context), &t0, &t1);
    if (!shows) {
        if (cycle > 0.0f)
            AdvanceDashPhase(pattern, count, std::sqrt(dx * dx + dy * dy));
        // The pen still has to reach the end, or a following segment with continueLine would be
        // joined to the wrong point.
        MoveDashPen(context, x2, y2);
        return;
    }
    if (t0 == 0.0 && t1 == 1.0) {
        float penX = x1, penY = y1;
        DrawDashRun(context, length, angle, &penX, &penY, pattern, count, cycle);
        return;
    }
    // Far ends: the lengths in double precision, which single precision
    // would round by many dash units.
    const double whole = std::sqrt(dx * dx + dy * dy);
    if (t0 > 0.0 && cycle > 0.0f)
        AdvanceDashPhase(pattern, count, t0 * whole);
    float penX = static_cast<float>(x1 + t0 * dx);
    float penY = static_cast<float>(y1 + t0 * dy);
    // With the start in view the pen is left alone, since it was already placed above or is being
    // continued from the previous segment.
    if (t0 > 0.0)
        MoveDashPen(context, penX, penY);
    DrawDashRun(context, static_cast<float>((t1 - t0) * whole), angle, &penX, &penY, pattern, count,
                cycle);
    if (t1 < 1.0) {
        if (cycle > 0.0f)
            AdvanceDashPhase(pattern, count, (1.0 - t1) * whole);
        MoveDashPen(context, x2, y2);
    }
}

// Accepts any two opposite corners, so a rectangle dragged up or to the left comes out with left
// <= right and top <= bottom.
void NormalizeRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, RECT* rectangle)
{
    if (!rectangle)
        return;
    rectangle->left = std::min(x1, x2);
    rectangle->right = std::max(x1, x2);
    rectangle->top = std::min(y1, y2);
    rectangle->bottom = std::max(y1, y2);
}

// Only a single point, or null, counts. A rectangle 0 wide and 10 high is still a line and returns
// false.
bool IsRectDegenerate(const RECT* rectangle)
{
    return !rectangle || (rectangle->right == rectangle->left && rectangle->bottom == rectangle->top);
}

// LineTo leaves out its last pixel, but the next side starts there, so the corners are closed. The
// pen ends at the top left, and the inside is not filled.
void DrawRectOutlineOnContext(HDC context, const RECT* rectangle)
{
    if (!context || !rectangle)
        return;
    MovePenTo(context, rectangle->left, rectangle->top);
    LineTo(context, rectangle->right, rectangle->top);
    LineTo(context, rectangle->right, rectangle->bottom);
    LineTo(context, rectangle->left, rectangle->bottom);
    LineTo(context, rectangle->left, rectangle->top);
}

void DrawRectOutline(const RECT* rectangle)
{
    WithWindowContext(ActiveImageView, [&](HDC context) { DrawRectOutlineOnContext(context, rectangle); });
}

void EraseWindowRect(HWND window, const RECT* rectangle)
{
    if (!rectangle)
        return;
    WithWindowContext(window, [&](HDC context) {
        // The brush is never selected into the context, so it can be deleted straight after the
        // fill; without that, each call would leak a GDI handle.
        HBRUSH brush = CreateSolidBrush(GetBkColor(context));
        FillRect(context, rectangle, brush);
        DeleteObject(brush);
    });
}

void FillRectWithPreviewBackground(HDC context, const RECT* rectangle)
{
    if (!context || !rectangle || !CurrentDocument || !CurrentDocument->settings)
        return;
    const Rgb16& c = CurrentDocument->settings->liveBackgroundColor;
    // Dividing by 257 maps the 16-bit range exactly onto 8 bits: 65535 becomes 255 and 32896
    // becomes 128.
    HBRUSH brush = CreateSolidBrush(RGB(c.red / 257, c.green / 257, c.blue / 257));
    FillRect(context, rectangle, brush);
    DeleteObject(brush);
}

void DrawArcInRect(const RECT* rectangle, int32_t start, int32_t sweep)
{
    if (!rectangle)
        return;
    // Turns degrees clockwise from the top into the counterclockwise angle from the right that
    // sine and cosine use. Start 0 gives 450, the same as 90, the top; start 90 gives 360, the
    // right.
    const double a1 = (450 - start) * kRadiansPerDegree;
    const double a2 = a1 - sweep * kRadiansPerDegree;
    const float w = static_cast<float>(rectangle->right - rectangle->left);
    const float h = static_cast<float>(rectangle->bottom - rectangle->top);
    const float centreX = rectangle->left + w / 2.0f;
    const float centreY = rectangle->top + h / 2.0f;
    // The full longer side, not half of it, puts the two points outside the ellipse. Arc uses only
    // their direction from the centre, and the longer distance makes rounding to whole pixels
    // matter less. In a 200 by 100 rectangle, 45 degrees gives offsets of about 141 and 71.
    const float radius = std::max(w, h);
    // An ellipse: the shorter side squeezes its own offset.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (w < h && h > 0.0f)
        scaleX = w / h;
    else if (h < w && w > 0.0f)
        scaleY = h / w;
    const auto radial = [&](double a, int16_t* x, int16_t* y) {
        *x = Round16(centreX + radius * Cosine(static_cast<float>(a)) * scaleX);
        *y = Round16(centreY - radius * Sine(static_cast<float>(a)) * scaleY);
    };
    int16_t x1, y1, x2, y2;
    radial(a1, &x1, &y1);
    radial(a2, &x2, &y2);
    // Arc draws the whole ellipse when both points coincide, so a sweep too small to separate
    // them, 0 included, draws nothing.
    if (x1 == x2 && y1 == y2)
        return;
    const auto draw = [&](HDC context) {
        // Arc runs counterclockwise by default, so a clockwise sweep is drawn from its end back to
        // its start.
        if (sweep >= 0)
            Arc(context, rectangle->left, rectangle->top, rectangle->right, rectangle->bottom, x2, y2, x1, y1);
        else
            Arc(context, rectangle->left, rectangle->top, rectangle->right, rectangle->bottom, x1, y1, x2, y2);
    };
    if (Recording())
        draw(CopyRecordingContext);
    else
        WithWindowContext(ActiveImageView, draw);
}

// The context is released after each call, so the position lasts until the next line or text call
// only if the window's class keeps its context's state, as CS_OWNDC does.
void MoveWindowPen(HWND window, int16_t x, int16_t y)
{
    WithWindowContext(window, [&](HDC context) { MovePenTo(context, x, y); });
}

void MoveViewPen(int16_t x, int16_t y) { MoveWindowPen(ActiveImageView, x, y); }

void LineToInWindow(HWND window, int16_t x, int16_t y)
{
    WithWindowContext(window, [&](HDC context) { LineTo(context, x, y); });
}

void LineToInView(int16_t x, int16_t y) { LineToInWindow(ActiveImageView, x, y); }

void OutputTextAtPen(HWND window, const char* text) { OutputTextWithAlignment(window, text, TA_UPDATECP | TA_BASELINE); }

// TA_TOP places the top of the text cell at the pen, where OutputTextAtPen puts the baseline.
void OutputTextBelowPen(HWND window, const char* text) { OutputTextWithAlignment(window, text, TA_UPDATECP | TA_TOP); }

// Draws on the given context even during a recording; nothing is redirected to the copy.
void OutputTextAtPenOnContext(HDC context, const char* text)
{
    if (!context || !text)
        return;
    const UINT previousAlign = SetTextAlign(context, TA_UPDATECP | TA_BASELINE);
    const int previousMode = SetBkMode(context, TRANSPARENT);
    TextOutA(context, 0, 0, text, static_cast<int>(std::strlen(text)));
    SetTextAlign(context, previousAlign);
    SetBkMode(context, previousMode);
}

int32_t MeasureTextWidth(HDC context, const char* text)
{
    if (!context || !text)
        return 2;
    SIZE size{};
    GetTextExtentPoint32A(context, text, static_cast<int>(std::strlen(text)), &size);
    // The extent is cut to a signed 16-bit value before the 2 is added, so 40 gives 42. If
    // measuring fails the size stays zero and the result is 2.
    return static_cast<int16_t>(static_cast<uint16_t>(size.cx)) + 2;
}

int32_t MeasureViewTextWidth(const char* text)
{
    // Stands as the result when there is no view or its context cannot be had, because the drawing
    // function is then not run.
    int32_t width = 2;
    WithWindowContext(ActiveImageView, [&](HDC context) { width = MeasureTextWidth(context, text); });
    return width;
}

void GetContextTextMetrics(HDC context, TextMetricsSummary* summary)
{
    if (!summary)
        return;
    TEXTMETRICA metrics{};
    if (!context || !GetTextMetricsA(context, &metrics)) {
        *summary = {};
        return;
    }
    const auto low16 = [](LONG v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); };
    summary->ascent = low16(metrics.tmAscent);
    summary->descent = low16(metrics.tmDescent);
    summary->maxCharWidth = low16(metrics.tmMaxCharWidth);
    summary->externalLeading = low16(metrics.tmExternalLeading);
}

void GetViewTextMetrics(TextMetricsSummary* summary)
{
    if (!summary)
        return;
    *summary = {};
    // The summary is cleared beforehand because this call may not run at all without a view.
    WithWindowContext(ActiveImageView, [&](HDC context) { GetContextTextMetrics(context, summary); });
}

void SetMenuItemCheck(HMENU menu, UINT command, uint8_t checked)
{
    // MF_BYCOMMAND finds the item by its command id, in submenus too, so its position in the menu
    // may change freely.
    CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void EnableMenuCommand(HMENU menu, UINT command) { EnableMenuItem(menu, command, MF_BYCOMMAND | MF_ENABLED); }

void GrayMenuCommand(HMENU menu, UINT command) { EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED); }

int32_t GetDoubleClickSpeed() { return static_cast<int32_t>(GetProfileIntA("windows", "DoubleClickSpeed", 550)); }

void GetCursorLogicalPosition(HWND window, POINT* point)
{
    if (!window || !point)
        return;
    // The steps build on each other: screen pixels, then client pixels, then logical units, which
    // take the view's scrolling and mapping into account. Without a window the point is left
    // unchanged.
    GetCursorPos(point);
    ScreenToClient(window, point);
    ClientToLogical(window, point);
}

void ClientToLogical(HWND window, POINT* point)
{
    // If no context can be had, the point stays in client pixels.
    if (window && point)
        WithWindowContext(window, [&](HDC context) { DPtoLP(context, point, 1); });
}

void GetViewCursorPosition(POINT* point) { GetCursorLogicalPosition(ActiveImageView, point); }

bool GetMouseButtonState() { return KeyHeld(VK_LBUTTON) || KeyHeld(VK_RBUTTON); }

bool MouseButtonsStillHeld()
{
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    return GetMouseButtonState();
}

bool IsLeftButtonDown() { return KeyHeld(VK_LBUTTON); }

bool IsRightButtonDown()
{
    if (RenderWindow) {
        MSG message;
        // Takes one waiting press and one release off the render window's queue, so a click
        // noticed by this poll is not handled again later. The answer itself comes from the key
        // state, not from these messages.
        PeekMessageA(&message, RenderWindow, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE);
        PeekMessageA(&message, RenderWindow, WM_RBUTTONUP, WM_RBUTTONUP, PM_REMOVE);
    }
    return KeyHeld(VK_RBUTTON);
}

bool PeekClickOrKey(MSG* message)
{
    // A window class that asks for double clicks gets WM_LBUTTONDBLCLK in place of the second
    // press, so it has to be listed for that press to count.
    return PeekRemoving(message, {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_KEYDOWN});
}

bool PeekButtonOrKey(MSG* message) { return PeekRemoving(message, {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN}); }

bool PeekButtonDown(MSG* message)
{
    // Includes presses on title bars and borders, but no keys.
    return PeekRemoving(message, {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN});
}

bool TestButtonOrKey(MSG* message) { return PeekKeeping(message, {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN}); }

bool TestMouseOrKey(MSG* message)
{
    // Unlike the other tests this one also reports mouse movement and button releases, so a drag
    // loop can wake for them and then fetch the message itself.
    return PeekKeeping(message, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_NCLBUTTONUP, WM_MOUSEMOVE, WM_KEYDOWN,
                                 WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN});
}
