// The Targa reader on any bytes.
#include "image_fuzz.h"

IMAGE_FUZZ_TARGET(DecodeTga)
