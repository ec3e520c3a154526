// Cardinal-spline smoothing of outlines and clearing of their tangents. The
// two coordinates touched are those of the design's view plane; the third is
// never changed.
#pragma once

struct DesignObject;

// Gives every point the tangents tension x (next - previous); the end points
// of an open outline keep theirs. Needs the current document's settings.
void SmoothOutline(DesignObject* object);
// The same, writing only the selected points.
void SmoothSelectedPoints(DesignObject* object);
// Every point's tangents become zero, so every segment is straight.
void UnsmoothOutline(DesignObject* object);
void UnsmoothSelectedPoints(DesignObject* object);
// Smooth or unsmooth the path kinds; any other object is only deselected.
void SmoothPathOutline(DesignObject* object);
void UnsmoothPathOutline(DesignObject* object);
