#ifndef XPSHELPERFORIOLOCK_H
#define XPSHELPERFORIOLOCK_H

#include <cstdint>

#include "HostTypes.h"
#include "XMathRect.h"

// One request channel of the FilterRecord: a rectangle field and its sampling rate.
// The rate of level L (0 = full resolution, -1 = half, ... down to -15) is 2^(16 - L)
// in 16.16 fixed point. Level -15 gives 2^31, which does not fit a signed 32-bit
// value, so rates are handled as unsigned words throughout.
class XPSHelperForIOLock
{
public:
    XPSHelperForIOLock(PSRect* rectField, std::uint32_t* rateField);
    virtual ~XPSHelperForIOLock();

    virtual std::uint32_t GetRate() const;
    virtual void SetRate(std::uint32_t rate);
    virtual XMathRect GetRect() const;
    virtual void SetRect(const XMathRect& rectangle);

    // The level of the current rate; a rate below 1.0 or not a power of two fails an
    // assertion.
    int GetLevel() const;
    // Writes the rate of the level; a level above 0 or below -15 fails an assertion.
    void SetLevel(int level);
    bool IsRateForLevel(int level) const;
    // The field's rectangle contains r. An empty r is contained in any rectangle: asking
    // for no pixels needs no host call.
    bool Covers(const XMathRect& r) const;
    // The host's current buffer already holds r at the level.
    bool Serves(const XMathRect& r, int level) const;
    // Writes r and the level's rate, and all planes into the plane range when one is given,
    // then has the host deliver at once.
    void Request(const XMathRect& r, int level, std::int16_t* loPlane, std::int16_t* hiPlane);

    static std::uint32_t RateForLevel(int level);
    static void CheckLevel(int level);

    // Requests to the host may nest; the host is called when the outermost one ends.
    static void BeginRequest();
    static void EndRequest();
    static unsigned GetPendingRequests();

private:
    PSRect* rectField;
    std::uint32_t* rateField;
};

// The rate field of the FilterRecord as the unsigned word the helper reads and writes.
std::uint32_t* RateField(PSFixed& field);

#endif
