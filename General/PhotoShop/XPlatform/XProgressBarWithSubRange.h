#ifndef XPROGRESSBARWITHSUBRANGE_H
#define XPROGRESSBARWITHSUBRANGE_H

#include <cstdint>

#include <boost/noncopyable.hpp>

// Progress over a number of steps, nested in the current step of an outer bar. The
// first bar created while no other is alive is the outermost one and covers [0, 1];
// every bar created while it lives hangs directly under it and covers the outermost
// bar's current step, however deeply its creators are nested. Only the outermost
// bar's quiet flag counts: a quiet outermost bar silences every bar under it.
class XProgressBarWithSubRange : private boost::noncopyable
{
public:
    XProgressBarWithSubRange(std::uint32_t stepCount, bool quiet);
    virtual ~XProgressBarWithSubRange();

    // Marks one step done and reports the overall fraction completed.
    void Step();

protected:
    virtual void ReportFraction(float fraction) = 0;

private:
    struct XRange
    {
        float low;
        float high;
    };

    XRange GetRange() const;
    XRange GetCurrentStepRange() const;
    bool IsReporting() const;

    XProgressBarWithSubRange* parent;
    bool quiet;
    std::uint32_t stepCount;
    std::uint32_t stepsDone;
};

#endif
