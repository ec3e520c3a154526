#pragma once
// Scrolling of the image view through the document's scroll-bar controls.

// ScrollImageView, CentreLogicalOrigin, HoldPictureAcrossOriginMove and
// UpdateScrollBars, which the frame calls.
#include "framework/image_view_requests.h"
