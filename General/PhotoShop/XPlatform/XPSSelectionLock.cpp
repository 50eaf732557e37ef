/*
 * Locks the host's selection mask over a rectangle at a level and exposes it as a byte plane
 * addressed in image coordinates. The constructor clips the request to the filter rectangle at
 * that level and calls Request only when Serves returns false. The `live` flag allows one instance
 * at a time.
 */
#include "XPSSelectionLock.h"

#include "XAssert.h"
#include "XFloatRasterRegions.h"
#include "XPSFilterRecordLock.h"
#include "XPSGetStuffFromFilterRecord.h"

namespace
{
// Set by the constructor and cleared by the destructor to enforce the single-instance rule.
bool live = false;
// What every pixel reads when the document has no selection.
unsigned char fullySelected = 255;
}

XPSSelectionLock::XPSSelectionLock(const XMathRect& r, int level)
    : XPSHelperForIOLock(&XPSFilterRecordLock::GetFilterRecord()->maskRect,
                         RateField(XPSFilterRecordLock::GetFilterRecord()->maskRate))
{
    XASSERT(!live);
    XASSERT(level <= 0);
    XASSERT(level >= -15);
    const XMathRect clipped = IntersectRect(r, GetFilterRectAtLevel(level));
    if (!Serves(clipped, level))
        Request(clipped, level, nullptr, nullptr);
    // Set only after the request, so a throwing Request leaves no instance marked alive.
    live = true;
}

XPSSelectionLock::~XPSSelectionLock()
{
    live = false;
}

XBytePlane XPSSelectionLock::GetMask() const
{
    const FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
    const XMathRect r = GetRect();
    if (record->maskData == nullptr)
        return XBytePlane{&fullySelected, {0, 0}, {r.x0, r.y0}, {r.x1, r.y1}};
    const int rowBytes = record->maskRowBytes;
    // Shifted back so that At(r.x0, r.y0) lands on maskData. For example, with r = (10, 4) and
    // rowBytes 100, origin is maskData - 410.
    unsigned char* origin = static_cast<unsigned char*>(record->maskData) - (std::ptrdiff_t(r.y0) * rowBytes + r.x0);
    return XBytePlane{origin, {1, rowBytes}, {r.x0, r.y0}, {r.x1, r.y1}};
}
