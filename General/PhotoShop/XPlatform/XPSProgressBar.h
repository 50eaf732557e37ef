#ifndef XPSPROGRESSBAR_H
#define XPSPROGRESSBAR_H

#include "XProgressBarWithSubRange.h"

// Progress shown in the host's progress bar, in thousandths. After each report the
// host is asked whether the user cancelled; a cancel throws the quiet XPSException.
class XPSProgressBar : public XProgressBarWithSubRange
{
public:
    XPSProgressBar(std::uint32_t stepCount, bool quiet);

protected:
    void ReportFraction(float fraction) override;
};

#endif
