#ifndef FILTERRUNTIMING_H
#define FILTERRUNTIMING_H

#include "HostDocument.h"
#include "HostTypes.h"

// One whole run of a filter through the stand-in host (Prepare, Start, Continue, Finish, as a
// Start without a dialog runs it) with the strict checks off, timed with the performance counter.
struct FilterRunTiming
{
    PSOSErr result;
    double seconds;

    double MegapixelsPerSecond(const HostDocument& document) const
    {
        return double(document.Width()) * document.Height() / 1e6 / seconds;
    }
};

FilterRunTiming TimeFilterRun(const char* pluginPath, HostDocument& document);

#endif
