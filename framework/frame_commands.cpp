/*
 * Dispatches the frame's command ids and carries out the file commands: new documents, reading and
 * saving designs, choosing the picture, mask and color list files, help and closing.
 * HandleFrameCommand filters an id, ends a text tool and offers the id to one group of handlers
 * after another before the active document window gets it. Commands start other commands by
 * sending ids back to the frame, so a new document runs the start-up read and then the picture
 * command. The dialog commands share DialogFileName and DialogFileTitle, so each prepares them
 * before use.
 */
#include "framework/frame_commands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/app_globals.h"
#include "base/command_ids.h"
#include "base/design_settings.h"
#include "base/file_dialog.h"
#include "base/file_replacement.h"
#include "base/host_messages.h"
#include "base/html_help.h"
#include "base/language.h"
#include "base/math_wrappers.h"
#include "base/message_box.h"
#include "base/plane_geometry.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/document_window.h"
#include "framework/frame_edit_commands.h"
#include "framework/frame_mode_commands.h"
#include "framework/frame_requests.h"
#include "framework/frame_view_commands.h"
#include "framework/frame_window.h"
#include "framework/placeholders.h"
#include "framework/program_paths.h"
#include "framework/scene_requests.h"
#include "framework/tool_palettes.h"
#include "framework/view_helpers.h"
#include "model/color_list_file.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/exchange_read.h"
#include "model/exchange_write.h"
#include "model/layers.h"
#include "model/list_commands.h"
#include "model/mask_file_dialogs.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/selection_records.h"
#include "model/undo_ring.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

// NewDocument raises this after each window, so it reads 2 once the first document exists;
// IsUntouchedFirstDocument relies on that.
int32_t UntitledCounter = 1;
int16_t CascadeIndex = 0;
char DialogFileName[kDialogNameSize] = {};
char DialogFileTitle[kDialogNameSize] = {};

namespace {


// Ids that do nothing and never reach a document window.
constexpr uint16_t SwallowedIds[] = {
    IDM_SWALLOWED_6,    IDM_SWALLOWED_8,    IDM_SWALLOWED_9,    IDM_SWALLOWED_16,
    IDM_SWALLOWED_22,   IDM_SWALLOWED_30,   IDM_SWALLOWED_40,   IDM_SWALLOWED_42,
    IDM_SWALLOWED_5000, IDM_SWALLOWED_5001, IDM_SWALLOWED_5002, IDM_SWALLOWED_MEASURE,
    IDM_SWALLOWED_5012, IDM_SWALLOWED_5019, IDM_SWALLOWED_5021, IDM_SWALLOWED_5022,
    IDM_SWALLOWED_5027, IDM_SWALLOWED_5030, IDM_SWALLOWED_5034, IDM_SWALLOWED_5035,
    IDM_SWALLOWED_5044, IDM_SWALLOWED_ROTATE, IDM_SWALLOWED_GRID, IDM_SWALLOWED_5095,
    IDM_SWALLOWED_5112, IDM_SWALLOWED_5134, IDM_SWALLOWED_5137, IDM_SWALLOWED_5140,
    IDM_SWALLOWED_5141, IDM_SWALLOWED_5142, IDM_SWALLOWED_5143, IDM_SWALLOWED_5144,
    IDM_SWALLOWED_5147, IDM_SWALLOWED_5168, IDM_SWALLOWED_5169, IDM_SWALLOWED_5170,
    IDM_SWALLOWED_5171, IDM_SWALLOWED_5182, IDM_SWALLOWED_5183, IDM_SWALLOWED_5184,
    IDM_SWALLOWED_5185, IDM_SWALLOWED_5186, IDM_SWALLOWED_5187, IDM_SWALLOWED_5204,
    IDM_SWALLOWED_5207, IDM_SWALLOWED_5211, IDM_SWALLOWED_5263, IDM_SWALLOWED_5264,
    IDM_SWALLOWED_5265, IDM_SWALLOWED_5273, IDM_SWALLOWED_5297, IDM_SWALLOWED_5298,
    IDM_SWALLOWED_5308, IDM_AFTER_FIRST_DOCUMENT, IDM_SWALLOWED_5376,
};
// These ids go to EndToolOperation before the Run handlers are asked, so a case for one of them in
// those handlers is not reached through HandleFrameCommand.
constexpr uint16_t EndToolIds[] = {IDM_DUPLICATE,    IDM_END_TOOL_5007, IDM_DUPLICATE_MIRRORED_HORIZONTAL,
                                   IDM_END_TOOL_5014, IDM_END_TOOL_5016, IDM_DUPLICATE_MIRRORED_VERTICAL};
// Ids that run while no document is open.
constexpr uint16_t DocumentlessIds[] = {IDM_EXIT, IDM_NEW_DOCUMENT, IDM_OPEN_DRAWING, IDM_COMMAND_5221,
                                        IDM_COMMAND_5222, IDM_COMMAND_5223,
                                        IDM_RELOAD_DRAWING, IDM_STARTUP_READ, IDM_CLOSE_ALL};

template <size_t N>
bool Contains(const uint16_t (&ids)[N], uint16_t id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

void SetWaitCursor() { SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }
void SetArrowCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

// The MDI client returns the active child as the message result. Callers must expect null, both
// without a client window and without an active child.
HWND ActiveDocumentWindow()
{
    if (!MdiClientWindow)
        return nullptr;
    return reinterpret_cast<HWND>(SendMessageA(MdiClientWindow, WM_MDIGETACTIVE, 0, 0));
}

// The command has run to its end when this returns, so a caller can use its effects in the next
// line, as IDM_RELOAD_DRAWING does with the document it has just asked for.
void SendFrameCommand(uint16_t id)
{
    if (FrameWindow)
        SendMessageA(FrameWindow, WM_COMMAND, id, 0);
}

// Replaces the document's caption by a heap copy of text; false without memory.
bool SetDocumentCaption(DocumentRecord* document, const char* text)
{
    // The old caption is freed before text is read, so text must not point into it. Without memory
    // the caption stays null, which SaveDrawing takes as "no file name".
    std::free(document->caption);
    const size_t length = std::strlen(text);
    // The spare zeroed bytes end the string, because memcpy below copies the characters without
    // their terminator.
    document->caption = static_cast<char*>(std::calloc(length + 10, 1));
    if (!document->caption)
        return false;
    std::memcpy(document->caption, text, length);
    return true;
}

// Inverting twice restores the pixels, so the same call both marks and unmarks a button. The
// shifted rectangle leaves the button's top row and left column of pixels as they are.
void InvertButton(HWND button)
{
    HDC dc = GetDC(button);
    if (!dc)
        return;
    RECT r;
    GetClientRect(button, &r);
    OffsetRect(&r, 1, 1);
    InvertRect(dc, &r);
    ReleaseDC(button, dc);
}

// Switches back to the select tool, but only when the current tool is ToolEndsOnCommand and the
// select palette exists. HandleFrameCommand calls it for each id that passes the document test,
// including those it then swallows.
void EndTextTool(LayerRecord* firstLayer)
{
    if (!CurrentToolButton || CurrentToolId != ToolEndsOnCommand || !SelectToolPalette)
        return;
    HWND select = FindSelectButton();
    if (!select)
        return;
    // The mark moves by two inversions, one on the old button and one on the new. Both must run
    // before CurrentToolButton changes, or the old button would keep its mark.
    InvertButton(CurrentToolButton);
    InvertButton(select);
    CurrentToolButton = select;
    CurrentToolId = ToolSelect;
    // The cursor belongs to the window class, so this changes it for every window of the image
    // view's class, not just the active one.
    if (ActiveImageView)
        SetClassLongPtrA(ActiveImageView, GCLP_HCURSOR,
                         reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    RefreshTextWindows();
    ApplyCommandToLayers(firstLayer, 0, CommandRelayout, NoArgument());
}

void NewDocument()
{
    ModelAsks.FreeScene();
    if (!MdiClientWindow)
        return;
    RECT client;
    GetClientRect(MdiClientWindow, &client);
    // Each step shifts the window by four pixels and shrinks it by the same amount. At step 3 the
    // offset is 12: the window starts at 13, 13, and a client width of 800 gives a width of 786.
    const int offset = CascadeIndex * 4;
    MDICREATESTRUCTA create = {};
    create.szClass = "DocumentClass";
    create.szTitle = TranslateText("Untitled");
    create.hOwner = ProgramInstance;
    create.x = create.y = offset + 1;
    create.cx = client.right - 2 - offset;
    create.cy = client.bottom - 2 - offset;
    create.style = WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | MDIS_ALLCHILDSTYLES;
    HWND child = reinterpret_cast<HWND>(
        SendMessageA(MdiClientWindow, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    // The steps run 0, 1, 2, 3, 4 and then start again at 0, so the offset stays within 0 to 16.
    if (++CascadeIndex >= 5)
        CascadeIndex = 0;
    // WM_MDICREATE has finished by now, and CurrentDocument is taken to be the new window's
    // document. Its caption is set to null after the free so that a later SetDocumentCaption does
    // not free it twice.
    if (CurrentDocument) {
        std::free(CurrentDocument->caption);
        CurrentDocument->caption = nullptr;
    }
    if (child) {
        char title[300];
        std::snprintf(title, sizeof title, "%s%ld", TranslateText("Untitled"),
                      static_cast<long>(UntitledCounter));
        SetWindowTextA(child, title);
    }
    ++UntitledCounter;
    ResetUndoRing();
    AfterDocumentLoadHook();
    ApplyEditingModeCommand();
    // The read must come before the picture command, which tests ChosenPicture to decide between
    // the design's picture and the open dialog. IDM_OPEN_PICTURE is not in DocumentlessIds, so it
    // is dropped if the read left no document open.
    SendFrameCommand(IDM_STARTUP_READ_COMMAND);
    SendFrameCommand(IDM_OPEN_PICTURE_COMMAND);
}

void StartupRead()
{
    DocumentRecord* document = CurrentDocument;
    if (!ActiveImageView || !document)
        return;
    // The child window's title is emptied, while the document's own caption becomes the program's
    // name; the two texts are kept separately.
    SetWindowTextA(GetParent(ActiveImageView), "");
    SetDocumentCaption(document, ProgramCaption);
    SetWaitCursor();
    if (!ReadExchangeFile(ExchangeFilePath)) {
        DialogFileName[0] = '\0';
        DialogFileTitle[0] = '\0';
        ShowTaskModalBox(TranslateText("Scenograf Editor failed to start.  Please ensure that you launch "
                                       "this program from a Gizmoplex-enabled Quarl! product."),
                         TranslateText("Warning!"), MB_ICONWARNING);
        // Must be set before the send, because the whole close runs inside SendMessageA.
        CloseWithoutAsking = 1;
        SendMessageA(FrameWindow, WM_CLOSE, 0, 0);
        return;
    }
    // Reached only after a successful read, so the host gets no "opened" message for a design that
    // failed to load.
    PostHostMessage(HostMessages.opened);
    SetArrowCursor();
    if (DesignSettings* settings = document->settings) {
        if (settings->toolbarRedraw && document->toolbarWindow)
            InvalidateRect(document->toolbarWindow, nullptr, TRUE);
        InvalidateRect(FrameWindow, nullptr, TRUE);
        ModelAsks.SetSelectionOnAllLayers(document->firstLayer, kSelectOff, 0);
    }
    PlaceLookspanCamera();
    UpdateSlicePaneHook();
    AfterDocumentLoadHook();
    ApplyEditingModeCommand();
    // Comes after the load hooks and the mode command, so that undo starts from the finished
    // design and not from a state stored on the way.
    ResetUndoRing();
}

// The working bitmap in the tool's folder; false when the path does not fit.
bool WorkingBitmapPath(char* out, size_t size)
{
    return BuildProgramPath(ProgramFolder, kWorkingBitmapTail, out, size);
}

// The design brought its picture: show it from the working bitmap.
void OpenChosenPicture(DocumentRecord* document)
{
    // The Picture object's text holds the path of its image. An empty text, or a document without
    // settings, ends the command before a file is touched.
    CopyBoundedPath(DialogFileName, sizeof DialogFileName, ChosenPicture->text);
    if (!DialogFileName[0] || !document->settings)
        return;
    char working[kProgramPathSize];
    if (!WorkingBitmapPath(working, sizeof working))
        return;
    SetWaitCursor();
    // The image is converted into the working bitmap first, and no Picture object is created
    // unless that succeeds.
    if (!FrameAsks.ConvertImageToBitmap(DialogFileName, working)) {
        ShowPictureFileError();
        return;
    }
    DesignObject* picture = FrameAsks.CreatePictureObject();
    if (picture) {
        // Room for any working path the program folder gives.
        if (FrameAsks.SetPictureImagePath(picture, working, 265)) {
            // The two paths have different jobs: OriginalImagePath names the user's file,
            // PictureBitmapPath the converted copy on screen. Both change only once the object has
            // accepted its path.
            CopyBoundedPath(OriginalImagePath, sizeof OriginalImagePath, DialogFileName);
            CopyBoundedPath(PictureBitmapPath, sizeof PictureBitmapPath, working);
            SetFrameTitle(DialogFileName);
        }
        LoadPictureFile(picture, document->settings);
    }
    StoreUndoState(TranslateText("Scenograf Editor Image"));
}

// Cuts the extension of a dialog title as the title bar shows it.
void CutTitleExtension(char* title)
{
    // Drops the last four characters whatever they are, so "plan.bmp" becomes "plan". A title of
    // four characters or fewer stays whole, which also keeps the index from going below zero.
    const size_t length = std::strlen(title);
    if (length > 4)
        title[length - 4] = '\0';
}

// No picture in the design: the user chooses an image.
void ChoosePicture(DocumentRecord* document)
{
    FrameAsks.InitOpenImageDialog(FrameWindow);
    // Emptied after the dialog is prepared, so that it opens without a name left by an earlier
    // command.
    DialogFileName[0] = '\0';
    if (!FrameAsks.RunOpenImageDialog(FrameWindow, DialogFileName, DialogFileTitle)) {
        // The document's close tells the host, once.
        CloseWithoutAsking = 1;
        SendMessageA(FrameWindow, WM_CLOSE, 0, 0);
        SetArrowCursor();
        return;
    }
    SetWaitCursor();
    char working[kProgramPathSize];
    // The path is built first, and || stops there when it does not fit, so the conversion never
    // gets an unfinished path. Either failure leaves the document without a new picture.
    if (!WorkingBitmapPath(working, sizeof working) || !FrameAsks.ConvertImageToBitmap(DialogFileName, working)) {
        SetArrowCursor();
        ShowPictureFileError();
        return;
    }
    if (document->settings) {
        CopyBoundedPath(OriginalImagePath, sizeof OriginalImagePath, DialogFileName);
        // Sent and not posted, so the view has been reset before the Picture object is created.
        SendFrameCommand(IDM_RESET_VIEW_COMMAND);
        DesignObject* picture = FrameAsks.CreatePictureObject();
        if (picture && working[0]) {
            if (FrameAsks.SetPictureImagePath(picture, working, std::strlen(working) + 5)) {
                CopyBoundedPath(PictureBitmapPath, sizeof PictureBitmapPath, working);
                SetFrameTitle(DialogFileName);
                CutTitleExtension(DialogFileTitle);
                ChosenPicture = picture;
            }
            LoadPictureFile(picture, document->settings);
        } else if (!picture && ChosenPicture) {
            // Reached when no object was created but ChosenPicture is set. It was null when
            // OpenDesignPicture picked this path, so one of the calls above must have set it; that
            // object then gets the working bitmap.
            SetPictureFile(working);
            SetFrameTitle(DialogFileName);
            CutTitleExtension(DialogFileTitle);
        }
    }
    // The ring is emptied and then given one state, so the design with its new picture is where
    // undo begins.
    ResetUndoRing();
    StoreUndoState(" ");
    SetArrowCursor();
}

void OpenDesignPicture()
{
    DocumentRecord* document = CurrentDocument;
    if (!document)
        return;
    if (ChosenPicture)
        OpenChosenPicture(document);
    else
        ChoosePicture(document);
}

void SaveToExchangeFile()
{
    if (!CurrentDocument || !ActiveImageView)
        return;
    SetWaitCursor();
    if (!SaveExchangeFile(ExchangeFilePath))
        MessageBeep(0);
    SetArrowCursor();
}

// Loads a drawing through the drawing loader into the active document.
void LoadDrawingInto(const char* title, const char* caption, const char* path)
{
    DocumentRecord* document = CurrentDocument;
    if (!ActiveImageView || !document)
        return;
    SetWindowTextA(GetParent(ActiveImageView), title);
    // A caption that cannot be stored costs only a beep; the drawing is still loaded.
    if (!SetDocumentCaption(document, caption))
        MessageBeep(0);
    SetWaitCursor();
    if (!LoadDrawingFile(path)) {
        // Cleared only after the loader has returned, because path can be DialogFileName itself,
        // as it is in the call from OpenDrawing.
        DialogFileName[0] = '\0';
        DialogFileTitle[0] = '\0';
        MessageBeep(0);
    }
}

// True only when one document has been created, its three floor layers all exist and none holds an
// object. OpenDrawing then loads into that document instead of creating another. A missing layer
// counts as touched.
bool IsUntouchedFirstDocument()
{
    const LayerRecord* first = FindLayer(kFirstFloorName);
    const LayerRecord* second = FindLayer(kSecondFloorName);
    const LayerRecord* third = FindLayer(kThirdFloorName);
    return first && second && third && !first->firstObject && !second->firstObject &&
           !third->firstObject && UntitledCounter == 2;
}

void OpenDrawing()
{
    PrepareDrawingOpenDialog(FrameWindow);
    // The buffer goes into the dialog holding the wildcard patterns and comes back holding the
    // chosen path.
    CopyBoundedPath(DialogFileName, sizeof DialogFileName, "*.QRO;*.QHB;*.QSH");
    if (!ChooseFileToOpen(FrameWindow, DialogFileName, DialogFileTitle))
        return;
    if (!IsUntouchedFirstDocument())
        SendFrameCommand(IDM_NEW_DOCUMENT_COMMAND);
    // The path is passed as the caption too, because SaveDrawing writes to the file that the
    // caption names.
    LoadDrawingInto(DialogFileTitle, DialogFileName, DialogFileName);
}

void SaveDrawing()
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !ActiveImageView)
        return;
    // The caption doubles as the save path. A document without one goes back to the exchange file
    // instead.
    if (!document->caption) {
        SaveToExchangeFile();
        return;
    }
    CopyBoundedPath(DialogFileName, sizeof DialogFileName, document->caption);
    SetWaitCursor();
    if (!SaveDrawingFile(DialogFileName))
        SetArrowCursor();
}

void SaveImageAsBitmap()
{
    DocumentRecord* document = CurrentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !FrameWindow)
        return;
    PrepareOpenBitmapDialog(FrameWindow);
    // The name left by the last dialog is offered again with its extension changed, so "plan.qro"
    // is proposed as "plan.BMP". Both buffers are changed to keep path and title in step.
    ReplaceFileExtension(DialogFileName, sizeof DialogFileName, "BMP");
    ReplaceFileExtension(DialogFileTitle, sizeof DialogFileTitle, "BMP");
    if (!ChooseBitmapToSave(FrameWindow, DialogFileName, DialogFileTitle))
        return;
    // The export has its own target; the original image stays the source of backups.
    CopyBoundedPath(ExportedImagePath, sizeof ExportedImagePath, DialogFileName);
    SetWaitCursor();
    SelectAllObjects(0);
    settings->zoom = 0.5f;
    CenterViewOnDesign();
    settings->planZoom = 0.5f;
    // Set after the centring, so that x holds the value saved when the picture was loaded while
    // the export runs. The centring after the export then places the view anew.
    ViewOrigin.x = SavedViewOrigin[0];
    FrameAsks.ExportRenderedImage(ExportedImagePath,
                        document->currentLayer ? document->currentLayer->firstObject : nullptr);
    CenterViewOnDesign();
    SetArrowCursor();
}

// Others may read the file while it is open but not write to it. A failure returns
// INVALID_HANDLE_VALUE, not null, and that is what callers must test.
HANDLE OpenSideFile(const char* path)
{
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void ShowSideFileError(const char* text)
{
    ShowTaskModalBox(TranslateText(text), TranslateText("Warning!"), MB_ICONERROR);
}

// Writes a side file beside the chosen one and puts it in its place; the old
// file stays as it was when any step fails. False after the error box.
bool SaveSideFile(const char* path, bool (*write)(HANDLE), const char* error)
{
    FileReplacement side;
    // If the replacement cannot begin, && stops before write gets a handle. Once it has begun,
    // FinishFileReplacement runs whether write succeeded or not and receives its result, so a
    // failed write is also brought to an end.
    const bool saved = BeginFileReplacement(&side, path) && FinishFileReplacement(&side, write(LongToHandle(side.file)));
    if (!saved)
        ShowSideFileError(error);
    return saved;
}

// Joins the two writers into the single function that SaveSideFile takes. The header goes first,
// because OpenOverlayMask reads it first to learn how many objects follow.
bool WriteMaskFile(HANDLE file)
{
    return WriteMaskHeader(file) && WriteMaskObjects(file);
}

void OpenOverlayMask()
{
    if (CurrentDesignSettings() && FrameWindow) {
        PrepareMaskOpenDialog(FrameWindow);
        DialogFileName[0] = '\0';
        if (ChooseMaskToOpen(FrameWindow, DialogFileName, DialogFileTitle)) {
            HANDLE file = OpenSideFile(DialogFileName);
            if (file == INVALID_HANDLE_VALUE) {
                ShowSideFileError("Error opening overlay file!");
            } else {
                const int32_t count = ReadMaskHeader(file);
                // A negative count means the header gave nothing usable, so the objects are left
                // unread. The handle is closed either way.
                if (count >= 0)
                    ReadMaskObjects(file, count);
                CloseHandle(file);
            }
        }
    }
    ModelAsks.InvalidateImageView();
    StoreUndoState(TranslateText("Apply Overlay Mask"));
}

void SaveOverlayMask()
{
    if (!CurrentDesignSettings() || !FrameWindow)
        return;
    PrepareMaskSaveDialog(FrameWindow);
    CopyBoundedPath(DialogFileName, sizeof DialogFileName, MaskFileName);
    if (!ChooseMaskToSave(FrameWindow, DialogFileName, DialogFileTitle))
        return;
    // A mask the disk did not take is not saved: the next save offers the old name.
    if (!SaveSideFile(DialogFileName, WriteMaskFile, "Error creating overlay file!"))
        return;
    CopyBoundedPath(MaskFileName, sizeof MaskFileName, DialogFileName);
}

void OpenColorList()
{
    PrepareColorListOpenDialog(FrameWindow);
    DialogFileName[0] = '\0';
    if (!ChooseColorListToOpen(FrameWindow, DialogFileName, DialogFileTitle))
        return;
    HANDLE file = OpenSideFile(DialogFileName);
    if (file == INVALID_HANDLE_VALUE) {
        ShowSideFileError("Error opening color list file!");
        return;
    }
    ReadColorListFile(file);
    // ReadColorListFile leaves the handle open; closing it is this function's job.
    CloseHandle(file);
}

void SaveColorList()
{
    PrepareColorListSaveDialog(FrameWindow);
    CopyBoundedPath(DialogFileName, sizeof DialogFileName, ColorListFileName);
    if (!ChooseColorListToSave(FrameWindow, DialogFileName, DialogFileTitle))
        return;
    // A list the disk did not take is not saved: the next save offers the old name.
    if (!SaveSideFile(DialogFileName, WriteColorListFile, "Error creating color list file!"))
        return;
    CopyBoundedPath(ColorListFileName, sizeof ColorListFileName, DialogFileName);
}

void ShowWinHelp(LPARAM context)
{
    // With a path of four or more characters, the command's lParam picks the help topic. A shorter
    // path asks for the index and ignores the topic number.
    if (std::strlen(HelpFilePath) > 3)
        WinHelpA(FrameWindow, HelpFilePath, HELP_CONTEXT, static_cast<ULONG_PTR>(context));
    else
        WinHelpA(FrameWindow, HelpFilePath, HELP_INDEX, 0);
}

void ShowAbout()
{
    // The box has no owner window, so MB_TASKMODAL is what blocks the program's other top-level
    // windows while it is open.
    MessageBoxA(nullptr, TranslateText("Quarl! Scenograf Editor 1.0\n\nCopyright Quarl. All rights reserved."),
                ProgramCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

} // namespace

// The select button of the select palette: its last child is tool 202,
// two before it tool 200.
HWND FindSelectButton()
{
    if (!SelectToolPalette)
        return nullptr;
    // GW_CHILD gives the first child, and GW_HWNDLAST jumps from it to its last sibling. The loop
    // then steps backwards by control id, so a palette without a matching button ends in null.
    HWND button = GetWindow(SelectToolPalette, GW_CHILD);
    button = button ? GetWindow(button, GW_HWNDLAST) : nullptr;
    while (button && GetDlgCtrlID(button) != ToolSelect)
        button = GetWindow(button, GW_HWNDPREV);
    return button;
}


void PlaceLookspanCamera()
{
    if (!CurrentDesignSettings())
        return;
    AimLookspanCamera();
    // This only marks the window as needing paint; the drawing follows with a later WM_PAINT.
    if (RenderWindow)
        RedrawWindow(RenderWindow, nullptr, nullptr, RDW_INVALIDATE);
}

void AimLookspanCamera()
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings)
        return;
    // The heading is turned by a quarter circle before the conversion: heading 0 becomes 90
    // degrees, about 1.571 radians, and heading 90 becomes 180 degrees, about 3.142.
    const float angle = static_cast<float>((settings->cameraHeading + 90.0f) * kRadiansPerDegreeFloat);
    float a = 0.0f;
    float b = 0.0f;
    ComputePolarOffset(angle, 1000.0f, &a, &b);
    // Target and eye both get a negated z, so a design camera at z 50 has its eye at -50. The two
    // signs must change together, or the view would point the wrong way.
    FrameAsks.SetCameraTarget(a, 0.0f, -b);
    FrameAsks.SetCameraEye(settings->cameraX, CameraEyeHeight, -settings->cameraZ);
}

bool RunFileCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam)
{
    switch (id) {
    case IDM_EXIT:
        NoteUndoPosition(-1);
        SendMessageA(frame, WM_CLOSE, 0, 0);
        return true;
    case IDM_NEW_DOCUMENT:
        NewDocument();
        return true;
    case IDM_OPEN_DRAWING:
        OpenDrawing();
        return true;
    case IDM_CLOSE_DOCUMENT: {
        HWND child = ActiveDocumentWindow();
        // WM_QUERYENDSESSION serves as a question to the document: zero keeps it open, another
        // answer lets it go. The destroy request goes to the MDI client, which has to update its
        // own list of children.
        if (child && SendMessageA(child, WM_QUERYENDSESSION, 0, 0))
            SendMessageA(MdiClientWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
        return true;
    }
    case IDM_SAVE:
        SaveDrawing();
        return true;
    case IDM_RELOAD_DRAWING:
        // The new document comes first, so the exchange file's drawing is loaded into it and not
        // over the one that was active.
        SendFrameCommand(IDM_NEW_DOCUMENT_COMMAND);
        LoadDrawingInto("", ProgramCaption, ExchangeFilePath);
        return true;
    case IDM_OPEN_PICTURE:
        OpenDesignPicture();
        return true;
    case IDM_STARTUP_READ:
        StartupRead();
        return true;
    case IDM_SAVE_EXCHANGE:
        SaveToExchangeFile();
        return true;
    case IDM_CLOSE_ALL:
        NoteUndoPosition(-1);
        // EnumChildWindows also visits the windows inside each document, so the callback is called
        // for more than the MDI children.
        if (MdiClientWindow)
            EnumChildWindows(MdiClientWindow, CloseAllDocuments, 0);
        return true;
    case IDM_SAVE_IMAGE_BMP:
        SaveImageAsBitmap();
        return true;
    case IDM_SAVE_MASK:
        SaveOverlayMask();
        return true;
    case IDM_OPEN_MASK:
        OpenOverlayMask();
        return true;
    case IDM_OPEN_COLOR_LIST:
        OpenColorList();
        return true;
    case IDM_SAVE_COLOR_LIST:
        SaveColorList();
        return true;
    case IDM_CONTENTS:
        ShowHtmlHelp(FrameWindow, HelpFilePath, 1);
        return true;
    case IDM_INDEX:
        ShowHtmlHelp(FrameWindow, HelpFilePath, 2);
        return true;
    case IDM_WINHELP:
        ShowWinHelp(lParam);
        return true;
    case IDM_ABOUT:
        ShowAbout();
        return true;
    case IDM_COMMAND_5383:
        Command5383Hook();
        return true;
    default:
        // False tells HandleFrameCommand to try the next group of handlers.
        return false;
    }
}

bool HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam)
{
    if (!frame)
        return false;
    // The high word only tells where the command came from, such as a menu or an accelerator, and
    // is left out of the comparison.
    const uint16_t id = LOWORD(wParam);
    // Both a document and an active image view are needed, except for the ids in DocumentlessIds.
    // For those, the code below must cope with a null CurrentDocument and a null firstLayer.
    if ((!CurrentDocument || !ActiveImageView) && !Contains(DocumentlessIds, id))
        return false;
    LayerRecord* firstLayer = CurrentDocument ? CurrentDocument->firstLayer : nullptr;
    EndTextTool(firstLayer);
    if (Contains(SwallowedIds, id))
        return true;
    if (Contains(EndToolIds, id)) {
        EndToolOperation();
        return true;
    }
    // The groups are asked in this order and || stops at the first that answers true, so an id
    // known to two of them goes to the earlier one.
    if (RunFileCommand(frame, id, wParam, lParam) || FrameAsks.RunMaterialCommand(frame, id) ||
        RunEditCommand(frame, id, wParam, lParam) ||
        RunModeCommand(frame, id, wParam, lParam) || RunViewCommand(frame, id, wParam, lParam))
        return true;
    // Ids that no group handled go to the active document window. The result is still false
    // afterwards, so the frame does not count the command as handled.
    if (id != 0) {
        HWND child = ActiveDocumentWindow();
        if (child && IsWindow(child))
            SendMessageA(child, WM_COMMAND, wParam, lParam);
    }
    return false;
}
