// A current document with default design settings and a saved-and-restored view camera,
// for tests of the routines that read CurrentDocument and the camera globals.
#pragma once
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "base/design_settings.h"
#include "framework/document.h"
#include "model/view_projection.h"

class CurrentDesignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document_ = NewDocumentRecord();
        ASSERT_NE(document_, nullptr);
        document_->settings = NewDesignSettings();
        ASSERT_NE(document_->settings, nullptr);
        CurrentDocument = document_;
        saved_ = {ViewTilt, ViewHeading, ViewOrigin, PerspectiveOn, PerspectiveScale,
                  ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, PicturePlane};
    }

    void TearDown() override
    {
        CurrentDocument = nullptr;
        FreeDocumentRecord(document_);
        ViewTilt = saved_.tilt;
        ViewHeading = saved_.heading;
        ViewOrigin = saved_.origin;
        PerspectiveOn = saved_.perspective;
        PerspectiveScale = saved_.scale;
        ViewCosTilt = saved_.cosTilt;
        ViewSinTilt = saved_.sinTilt;
        ViewCosHeading = saved_.cosHeading;
        ViewSinHeading = saved_.sinHeading;
        PicturePlane = saved_.plane;
    }

    DesignSettings* Settings() { return document_->settings; }

#ifdef _WIN32
    // A window with its own device context, as the image view has, so that a window
    // origin set on it stays.
    static HWND CreateOwnContextView(HWND parent, int width, int height)
    {
        WNDCLASSA wc{};
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "CurrentDesignTestView";
        RegisterClassA(&wc);
        return CreateWindowA("CurrentDesignTestView", "", parent ? WS_CHILD | WS_VISIBLE : WS_POPUP, 0, 0, width,
                             height, parent, nullptr, wc.hInstance, nullptr);
    }

    static POINT WindowOrigin(HWND view)
    {
        POINT p{};
        HDC dc = GetDC(view);
        GetWindowOrgEx(dc, &p);
        ReleaseDC(view, dc);
        return p;
    }
#endif

    // Caches the camera for the given angles, as the image view's paint does.
    void SetCamera(float tilt, float heading, Vector3 origin, uint8_t perspective)
    {
        ViewTilt = tilt;
        ViewHeading = heading;
        ViewOrigin = origin;
        PerspectiveOn = perspective;
        SetUpViewCamera(tilt, heading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, perspective);
    }

    DocumentRecord* document_ = nullptr;

private:
    struct Camera {
        float tilt, heading;
        Vector3 origin;
        uint8_t perspective;
        float scale, cosTilt, sinTilt, cosHeading, sinHeading;
        PlaneEquation plane;
    } saved_{};
};
