/*
 * The current document and its view, both null at first.
 */
#include "framework/document.h"

DocumentRecord* CurrentDocument = nullptr;
HWND__* ActiveImageView = nullptr;
