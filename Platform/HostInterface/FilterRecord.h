/*
 * Declares the record that the host passes to a filter: named fields at fixed byte offsets, with
 * char arrays filling the gaps between them. On 32-bit Windows, static_asserts pin the offset of
 * every named field. A change to a field's type or to a gap's size then fails the build instead of
 * moving a field the filter reads. Other builds check no offsets.
 */
#ifndef FILTERRECORD_H
#define FILTERRECORD_H

#include "HostProcs.h"
#include "HostSuites.h"
#include "HostTypes.h"

// What the host's platform data points to: the window that owns the filter's dialogs.
struct PSPlatformData
{
    // Holds the window handle as an untyped pointer.
    void* hwnd;
};

// The host's record of one filter call. Only the fields that the filters read or write are named;
// the gaps hold host fields that no filter here touches. Every named field sits at the byte
// offset of the host's published layout (pinned below for the 32-bit build).
struct FilterRecord
{
    // Each reserved array is named for the offset where it starts and sized to reach the next
    // named field. For example, reserved30 covers bytes 30 to 51, and inRect starts at 52.
    char reserved0[4];
    PSTestAbortProc abortProc;   // 4
    PSProgressProc progressProc; // 8
    char reserved12[4];
    PSPoint imageSize; // 16: {height, width}
    int16_t planes;    // 20
    // filterRect sits at an even offset that is not a multiple of 4 and takes 8 bytes, so PSRect
    // must have an alignment of at most 2 for the later offsets to hold.
    PSRect filterRect; // 22
    char reserved30[22];
    PSRect inRect;       // 52
    int16_t inLoPlane;   // 60
    int16_t inHiPlane;   // 62
    PSRect outRect;      // 64
    int16_t outLoPlane;  // 72
    int16_t outHiPlane;  // 74
    void* inData;        // 76
    int32_t inRowBytes;  // 80
    void* outData;       // 84
    int32_t outRowBytes; // 88
    // A single byte, so the one-byte haveMask lands at 93; the gap after it brings maskRect to 96.
    char reserved92[1];
    PSBoolean haveMask; // 93: the document has a selection
    char reserved94[2];
    PSRect maskRect;      // 96
    void* maskData;       // 104: null when the document has no selection
    int32_t maskRowBytes; // 108
    char reserved112[8];
    uint32_t hostSig; // 120
    char reserved124[4];
    int16_t imageMode; // 128
    char reserved130[58];
    PSPlatformData* platformData; // 188
    char reserved192[12];
    PSDisplayPixelsProc displayPixels; // 204
    PSHandleProcs* handleProcs;        // 208
    char reserved212[12];
    PSAdvanceStateProc advanceState; // 224
    char reserved228[20];
    // 16.16 fixed point: 65536 is 1.0, and 131072 halves the input in each direction.
    PSFixed inputRate; // 248
    PSFixed maskRate;  // 252
    char reserved256[44];
    int32_t inColumnBytes;  // 300: 0 means interleaved
    int32_t inPlaneBytes;   // 304: 0 means one sample
    int32_t outColumnBytes; // 308
    int32_t outPlaneBytes;  // 312
    char reserved316[4];
    PSPropertyProcs* propertyProcs; // 320
    char reserved324[48];
    SPBasicSuite* sSPBasic; // 372
};

#if defined(_WIN32) && !defined(_WIN64)
// Checked only where pointers take 4 bytes; on a 64-bit build the pointer fields grow and these
// offsets do not hold.
static_assert(offsetof(FilterRecord, abortProc) == 4, "FilterRecord layout");
static_assert(offsetof(FilterRecord, progressProc) == 8, "FilterRecord layout");
static_assert(offsetof(FilterRecord, imageSize) == 16, "FilterRecord layout");
static_assert(offsetof(FilterRecord, planes) == 20, "FilterRecord layout");
static_assert(offsetof(FilterRecord, filterRect) == 22, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inRect) == 52, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inLoPlane) == 60, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inHiPlane) == 62, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outRect) == 64, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outLoPlane) == 72, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outHiPlane) == 74, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inData) == 76, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inRowBytes) == 80, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outData) == 84, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outRowBytes) == 88, "FilterRecord layout");
static_assert(offsetof(FilterRecord, haveMask) == 93, "FilterRecord layout");
static_assert(offsetof(FilterRecord, maskRect) == 96, "FilterRecord layout");
static_assert(offsetof(FilterRecord, maskData) == 104, "FilterRecord layout");
static_assert(offsetof(FilterRecord, maskRowBytes) == 108, "FilterRecord layout");
static_assert(offsetof(FilterRecord, hostSig) == 120, "FilterRecord layout");
static_assert(offsetof(FilterRecord, imageMode) == 128, "FilterRecord layout");
static_assert(offsetof(FilterRecord, platformData) == 188, "FilterRecord layout");
static_assert(offsetof(FilterRecord, displayPixels) == 204, "FilterRecord layout");
static_assert(offsetof(FilterRecord, handleProcs) == 208, "FilterRecord layout");
static_assert(offsetof(FilterRecord, advanceState) == 224, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inputRate) == 248, "FilterRecord layout");
static_assert(offsetof(FilterRecord, maskRate) == 252, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inColumnBytes) == 300, "FilterRecord layout");
static_assert(offsetof(FilterRecord, inPlaneBytes) == 304, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outColumnBytes) == 308, "FilterRecord layout");
static_assert(offsetof(FilterRecord, outPlaneBytes) == 312, "FilterRecord layout");
static_assert(offsetof(FilterRecord, propertyProcs) == 320, "FilterRecord layout");
static_assert(offsetof(FilterRecord, sSPBasic) == 372, "FilterRecord layout");
#endif

#endif
