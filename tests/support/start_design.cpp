/*
 * Sets up and clears the globals that reading a design relies on. BeginStartDesign and
 * EndStartDesign must be called in pairs, since a second begin would overwrite the pointers that
 * the end frees.
 */
#include "start_design.h"

#include <initializer_list>

#include "base/design_settings.h"
#include "base/message_box.h"
#include "framework/document.h"
#include "framework/startup.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "support/test_window.h"

namespace {

void IgnoreBox(const char*, const char*, uint32_t) {}

// Compares addresses, not contents, over every object of each layer in CurrentDocument.
bool InSomeLayer(const DesignObject* object)
{
    for (LayerRecord* l = CurrentDocument->firstLayer; l; l = l->next)
        for (DesignObject* o = l->firstObject; o; o = o->next)
            if (o == object)
                return true;
    return false;
}

} // namespace

void BeginStartDesign()
{
    // Stays in place until EndStartDesign, so boxes raised during the reads in between go to the
    // empty function.
    MessageBoxRecorder = IgnoreBox;
    SetViewFontDefaults();
    CurrentDocument = NewDocumentRecord();
    CurrentDocument->settings = NewDesignSettings();
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName})
        AppendLayerToDocument(CreateLayer(name, 1, 1, nullptr));
    ActiveImageView = CreatePlainTestWindow();
    ChosenPicture = nullptr;
    StartLayer = nullptr;
}

// The picture is checked first because InSomeLayer walks the document's layers, which must still
// exist then.
void EndStartDesign()
{
    // A picture the reader kept outside the layers is the caller's to free.
    if (ChosenPicture && !InSomeLayer(ChosenPicture))
        DeleteObject(ChosenPicture);
    ChosenPicture = nullptr;
    StartLayer = nullptr;
    FreeDocumentRecord(CurrentDocument);
    CurrentDocument = nullptr;
    DestroyPlainTestWindow(ActiveImageView);
    ActiveImageView = nullptr;
    MessageBoxRecorder = nullptr;
}
