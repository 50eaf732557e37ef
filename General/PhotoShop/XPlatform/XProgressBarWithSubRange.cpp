/*
 * Tracks nested progress. The outermost live bar sits in a file-scope pointer, each new bar takes
 * it as parent, and a step maps its count into the parent's current step range before reporting
 * through the subclass.
 */
#include "XProgressBarWithSubRange.h"

namespace
{
// The outermost bar alive, or null.
XProgressBarWithSubRange* currentBar = nullptr;
}

XProgressBarWithSubRange::XProgressBarWithSubRange(std::uint32_t stepCount, bool quiet)
    : parent(currentBar), quiet(quiet), stepCount(stepCount), stepsDone(0)
{
    if (parent == nullptr)
        currentBar = this;
}

XProgressBarWithSubRange::~XProgressBarWithSubRange()
{
    // Only the outermost bar clears the pointer; inner bars leave it.
    if (currentBar == this)
        currentBar = nullptr;
}

void XProgressBarWithSubRange::Step()
{
    // Counted before reporting, so the reported low is the fraction completed, reaching range.high
    // after the last step.
    ++stepsDone;
    if (IsReporting())
        ReportFraction(GetCurrentStepRange().low);
}

XProgressBarWithSubRange::XRange XProgressBarWithSubRange::GetRange() const
{
    if (parent == nullptr)
        return XRange{0.0f, 1.0f};
    return parent->GetCurrentStepRange();
}

XProgressBarWithSubRange::XRange XProgressBarWithSubRange::GetCurrentStepRange() const
{
    const XRange range = GetRange();
    // If the outer bar has 4 steps with 1 done, its current step is [0.25, 0.5). An inner 5-step
    // bar with 2 done reports 0.25 + 2 * 0.05 = 0.35.
    const float width = (range.high - range.low) / float(stepCount);
    const float low = range.low + float(stepsDone) * width;
    return XRange{low, low + width};
}

bool XProgressBarWithSubRange::IsReporting() const
{
    return parent == nullptr ? !quiet : parent->IsReporting();
}
