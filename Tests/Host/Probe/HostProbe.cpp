// A minimal filter plug-in that exercises the host from the filter's side: it inverts the filter
// rectangle band by band through advanceState (or through Continue calls), reports progress and
// checks abort, shows a dialog with one trackbar after Parameters, and, as the environment
// variable HOST_PROBE asks, opens a message box or reads the document's EXIF property, or makes
// one of the mistakes a strict host must catch: "skip-sample" leaves the second sample of the
// filter rectangle's second row unwritten, "skip-band" never asks for the last band of rows,
// "dense-rows" takes every buffer as dense rows of
// interleaved pixels whatever the steps say, "stale-read" reads the first band's input buffer
// again after asking for the second. Each run starts from the inversion: only the dialog of the
// same run moves its amount, so that no run depends on the runs before it.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "AboutRecord.h"
#include "FilterRecord.h"
#include "HostCodes.h"
#include "PluginEntry.h"

namespace
{
HINSTANCE module = nullptr;
bool showDialog = false;
int amount = 0;
const int kBandRows = 16;

std::string Behaviour()
{
    char value[32] = {0};
    GetEnvironmentVariableA("HOST_PROBE", value, sizeof value);
    return value;
}

// What the dialog received from the person, for HOST_PROBE=log: shown in a message box at OK.
std::string received;

void Receive(const std::string& event)
{
    received += (received.empty() ? "" : "|") + event;
}

std::string Point(LPARAM lParam)
{
    return std::to_string(short(LOWORD(lParam))) + "," + std::to_string(short(HIWORD(lParam)));
}

INT_PTR CALLBACK ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, 11, TBM_SETRANGE, TRUE, MAKELONG(0, 1000));
        // "Alphabet" before "Alpha": a choice by the text's beginning would find the wrong one.
        for (const char* entry : {"Alphabet", "Alpha", "Beta"})
            SendDlgItemMessageA(dialog, 20, CB_ADDSTRING, 0, LPARAM(entry));
        SendDlgItemMessageA(dialog, 20, CB_SETCURSEL, 0, 0);
        SendDlgItemMessageA(dialog, 21, UDM_SETRANGE32, 0, 10);
        received.clear();
        return TRUE;
    case WM_NOTIFY:
    {
        const NMUPDOWN& arrows = *reinterpret_cast<const NMUPDOWN*>(lParam);
        if (arrows.hdr.code == UINT(UDN_DELTAPOS))
            Receive("delta " + std::to_string(arrows.hdr.idFrom) + " " + std::to_string(arrows.iDelta));
        if (arrows.hdr.code == UINT(NM_RELEASEDCAPTURE))
            Receive("released " + std::to_string(arrows.hdr.idFrom));
        return TRUE;
    }
    case WM_LBUTTONDOWN:
        Receive("down " + Point(lParam));
        return TRUE;
    case WM_MOUSEMOVE:
        Receive("move " + Point(lParam));
        return TRUE;
    case WM_LBUTTONUP:
        Receive("up " + Point(lParam));
        return TRUE;
    case WM_HSCROLL:
        amount = int(SendMessageA(HWND(lParam), TBM_GETPOS, 0, 0));
        Receive("scroll " + std::to_string(LOWORD(wParam)) + " " + std::to_string(amount));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == 20 && HIWORD(wParam) == CBN_SELCHANGE)
        {
            char entry[32] = {0};
            GetDlgItemTextA(dialog, 20, entry, sizeof entry);
            Receive(std::string("choose ") + entry);
            return TRUE;
        }
        if (LOWORD(wParam) == 23)
            Receive("clicked 23");
        if (LOWORD(wParam) == 3)
        {
            MessageBoxA(dialog, "Probe info", "Probe", MB_OK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        {
            if (Behaviour() == "log")
                MessageBoxA(dialog, received.c_str(), "Probe received", MB_OK);
            EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int MaximumSample(const FilterRecord& record)
{
    return record.imageMode == kPSModeGray16 || record.imageMode == kPSModeRGB48 ? kPS16BitMaximum : 255;
}

int BytesPerSample(const FilterRecord& record)
{
    return MaximumSample(record) == 255 ? 1 : 2;
}

void AskForBand(FilterRecord& record, int top)
{
    const int bottom = top + kBandRows < record.filterRect.bottom ? top + kBandRows : record.filterRect.bottom;
    const PSRect band = {int16_t(top), record.filterRect.left, int16_t(bottom), record.filterRect.right};
    record.inRect = band;
    record.outRect = band;
    record.inLoPlane = record.outLoPlane = 0;
    record.inHiPlane = record.outHiPlane = int16_t(record.planes - 1);
}

void EmptyRectangles(FilterRecord& record)
{
    record.inRect = record.outRect = record.filterRect = record.maskRect = PSRect{0, 0, 0, 0};
}

// Where sample (x, y, plane) of a buffer lies, from the record's steps (0 stands for the
// interleaved default) or, for the dense-rows mistake, as if the rows were dense.
struct Steps
{
    int row;
    int column;
    int plane;
};

Steps BufferSteps(const FilterRecord& record, const PSRect& rect, int rowBytes, int columnBytes, int planeBytes)
{
    const int size = BytesPerSample(record);
    const int pixel = record.planes * size;
    if (Behaviour() == "dense-rows")
        return Steps{(rect.right - rect.left) * pixel, pixel, size};
    return Steps{rowBytes, columnBytes != 0 ? columnBytes : pixel, planeBytes != 0 ? planeBytes : size};
}

// Writes the served band's result into the output buffer.
void ProcessBand(const FilterRecord& record)
{
    const int size = BytesPerSample(record);
    const int maximum = MaximumSample(record);
    const Steps in = BufferSteps(record, record.inRect, record.inRowBytes, record.inColumnBytes, record.inPlaneBytes);
    const Steps out =
        BufferSteps(record, record.outRect, record.outRowBytes, record.outColumnBytes, record.outPlaneBytes);
    const bool skipOne = Behaviour() == "skip-sample";
    for (int y = 0; y < record.inRect.bottom - record.inRect.top; ++y)
        for (int x = 0; x < record.inRect.right - record.inRect.left; ++x)
            for (int plane = 0; plane < record.planes; ++plane)
            {
                if (skipOne && plane == 0 && record.inRect.left + x == record.filterRect.left + 1 &&
                    record.inRect.top + y == record.filterRect.top + 1)
                    continue;
                const uint8_t* source =
                    static_cast<const uint8_t*>(record.inData) + y * in.row + x * in.column + plane * in.plane;
                uint8_t* target =
                    static_cast<uint8_t*>(record.outData) + y * out.row + x * out.column + plane * out.plane;
                uint16_t value = 0;
                std::memcpy(&value, source, size_t(size));
                value = uint16_t(amount > 0 ? amount * maximum / 1000 : maximum - value);
                std::memcpy(target, &value, size_t(size));
            }
}

void ShowExifAnswer(FilterRecord& record)
{
    intptr_t simple = 0;
    PSHandle block = nullptr;
    const PSOSErr error =
        record.propertyProcs->getPropertyProc(kPSDefaultHostSignature, kPSPropertyEXIF, 0, &simple, &block);
    char text[64];
    if (error != kPSNoErr)
        std::snprintf(text, sizeof text, "exif error %d", int(error));
    else if (block == nullptr)
        std::snprintf(text, sizeof text, "exif none");
    else
    {
        const char* bytes = record.handleProcs->lockProc(block, false);
        std::snprintf(text, sizeof text, "exif %d bytes, first %d", int(record.handleProcs->getSizeProc(block)),
                      int(bytes[0]));
        record.handleProcs->unlockProc(block);
        record.handleProcs->disposeProc(block);
    }
    MessageBoxA(nullptr, text, "Probe", MB_OK);
}

int16_t Start(FilterRecord& record)
{
    if (showDialog)
    {
        InitCommonControls();
        showDialog = false; // one dialog per Parameters call, so tests do not depend on their order
        if (DialogBoxParamA(module, "PROBEDIALOG", HWND(record.platformData->hwnd), ProbeDialogProc, 0) != 1)
            return kPSUserCanceledErr;
    }
    const std::string behaviour = Behaviour();
    if (behaviour == "message")
        MessageBoxA(nullptr, "Probe says\nhello", "Probe", MB_OK | MB_ICONINFORMATION);
    if (behaviour == "exif")
        ShowExifAnswer(record);
    if (behaviour == "continue")
    {
        AskForBand(record, record.filterRect.top);
        return kPSNoErr;
    }
    const int bands = (record.filterRect.bottom - record.filterRect.top + kBandRows - 1) / kBandRows;
    const volatile uint8_t* firstInput = nullptr;
    for (int band = 0; band < bands; ++band)
    {
        if (behaviour == "skip-band" && band == bands - 1)
            break;
        AskForBand(record, record.filterRect.top + band * kBandRows);
        const PSOSErr error = record.advanceState();
        if (error == kPSUserCanceledErr)
            return kPSReportedFailure;
        if (error != kPSNoErr)
            return error;
        if (band == 0)
            firstInput = static_cast<const volatile uint8_t*>(record.inData);
        else if (behaviour == "stale-read")
            amount = *firstInput;
        ProcessBand(record);
        record.progressProc(band + 1, bands);
        if (record.abortProc())
            return kPSReportedFailure;
    }
    EmptyRectangles(record);
    return kPSNoErr;
}

int16_t Continue(FilterRecord& record)
{
    ProcessBand(record);
    if (record.inRect.bottom < record.filterRect.bottom)
        AskForBand(record, record.inRect.bottom);
    else
        EmptyRectangles(record);
    return kPSNoErr;
}

int16_t About(AboutRecord& record)
{
    MessageBoxA(nullptr, "About the probe", "Probe", MB_OK);
    const void* suite = nullptr;
    if (record.sSPBasic->AcquireSuite(kPSGetFileListSuiteName, kPSGetFileListSuiteVersion4, &suite) != kSPNoError)
        return kPSParamErr;
    static_cast<const PSGetFileListSuite4*>(suite)->browseUrl("http://probe.invalid/");
    record.sSPBasic->ReleaseSuite(kPSGetFileListSuiteName, kPSGetFileListSuiteVersion4);
    return kPSNoErr;
}
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    module = instance;
    return TRUE;
}

extern "C" __declspec(dllexport) void PS_PLUGIN_ENTRY
    PluginMain(int16_t selector, void* record, intptr_t*, int16_t* result)
{
    FilterRecord& filterRecord = *static_cast<FilterRecord*>(record);
    switch (selector)
    {
    case kPSSelectorAbout:
        *result = About(*static_cast<AboutRecord*>(record));
        break;
    case kPSSelectorParameters:
        showDialog = true;
        *result = kPSNoErr;
        break;
    case kPSSelectorStart:
        *result = Start(filterRecord);
        break;
    case kPSSelectorContinue:
        *result = Continue(filterRecord);
        break;
    case kPSSelectorPrepare:
        amount = 0;
        *result = kPSNoErr;
        break;
    case kPSSelectorFinish:
        *result = kPSNoErr;
        break;
    default:
        *result = kPSFilterBadParameters;
        break;
    }
}
