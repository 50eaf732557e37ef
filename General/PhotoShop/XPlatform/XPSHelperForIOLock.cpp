/*
 * Reads and writes one rectangle-and-rate pair of the FilterRecord through raw pointers and
 * converts between rates and levels. It counts nested requests in one counter for the whole file,
 * so the host is advanced only when the outermost request ends. Request writes the level, the
 * rectangle and the plane range before its Begin/End pair, so the host sees a complete request.
 */
#include "XPSHelperForIOLock.h"

#include "XAssert.h"
#include "XPSFilterRecordLock.h"
#include "XPSHostRect.h"
#include "XPSUtility.h"
#include "XPointerManager.h"

namespace
{
// Level -15 is the lowest because 0x10000 << 15 = 2^31 is the largest power of two that an
// unsigned 32-bit word holds.
const int kLowestLevel = -15;
const std::uint32_t kRateOfLevelZero = 0x10000u;

// Shared by every helper instance: BeginRequest raises it and EndRequest lowers it.
unsigned pendingRequests = 0;
}

XPSHelperForIOLock::XPSHelperForIOLock(PSRect* rectField, std::uint32_t* rateField)
    : rectField(rectField), rateField(rateField)
{
}

XPSHelperForIOLock::~XPSHelperForIOLock()
{
}

std::uint32_t XPSHelperForIOLock::GetRate() const
{
    return *rateField;
}

void XPSHelperForIOLock::SetRate(std::uint32_t rate)
{
    *rateField = rate;
}

XMathRect XPSHelperForIOLock::GetRect() const
{
    return RectFromHostRect(*rectField);
}

void XPSHelperForIOLock::SetRect(const XMathRect& rectangle)
{
    *rectField = HostRectFromRect(rectangle);
}

int XPSHelperForIOLock::GetLevel() const
{
    const std::uint32_t rate = GetRate();
    XASSERT(rate >= kRateOfLevelZero);
    XASSERT((rate & (rate - 1)) == 0);
    // Counts up to the exponent. For example, rate 0x40000 = 2^18 gives exponent 18 and level 16 -
    // 18 = -2.
    int exponent = 0;
    while ((std::uint32_t(1) << exponent) != rate)
        ++exponent;
    return 16 - exponent;
}

void XPSHelperForIOLock::SetLevel(int level)
{
    SetRate(RateForLevel(level));
}

bool XPSHelperForIOLock::IsRateForLevel(int level) const
{
    return GetRate() == RateForLevel(level);
}

bool XPSHelperForIOLock::Covers(const XMathRect& r) const
{
    if (XMathRect::Rules::IsEmpty(r))
        return true;
    const XMathRect field = GetRect();
    return field.x0 <= r.x0 && field.y0 <= r.y0 && field.x1 >= r.x1 && field.y1 >= r.y1;
}

bool XPSHelperForIOLock::Serves(const XMathRect& r, int level) const
{
    return IsRateForLevel(level) && Covers(r);
}

void XPSHelperForIOLock::Request(const XMathRect& r, int level, std::int16_t* loPlane, std::int16_t* hiPlane)
{
    SetLevel(level);
    SetRect(r);
    // hiPlane is written whenever loPlane is given, so the two must be both null or both non-null.
    if (loPlane != nullptr)
    {
        *loPlane = 0;
        *hiPlane = std::int16_t(XPSFilterRecordLock::GetFilterRecord()->planes - 1);
    }
    // An immediate Begin/End pair: with no outer request pending, EndRequest advances the host at
    // once; inside an outer request the advance waits for the outermost end.
    BeginRequest();
    EndRequest();
}

void XPSHelperForIOLock::CheckLevel(int level)
{
    XASSERT(level <= 0);
    XASSERT(level >= kLowestLevel);
}

std::uint32_t XPSHelperForIOLock::RateForLevel(int level)
{
    CheckLevel(level);
    // For example, level -3 gives 0x10000 << 3 = 0x80000, which is 8.0 in 16.16 fixed point.
    return kRateOfLevelZero << -level;
}

void XPSHelperForIOLock::BeginRequest()
{
    ++pendingRequests;
}

void XPSHelperForIOLock::EndRequest()
{
    // An unmatched EndRequest is ignored, so the counter cannot wrap below zero.
    if (pendingRequests == 0)
        return;
    if (--pendingRequests != 0)
        return;
    AdvanceHostState();
    // The host may show a pointer of its own while it works.
    XPointerManager::UpdatePointerFromCurrentManager();
}

unsigned XPSHelperForIOLock::GetPendingRequests()
{
    return pendingRequests;
}

std::uint32_t* RateField(PSFixed& field)
{
    // Signed and unsigned forms of one integer type may alias each other.
    return reinterpret_cast<std::uint32_t*>(&field);
}
