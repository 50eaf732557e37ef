#ifndef FILTERDIALOGRUN_H
#define FILTERDIALOGRUN_H

#include <string>
#include <vector>

#include "FilterHost.h"

// What one run of a filter's dialog, driven by the stand-in host, left behind: the run's
// result, the dialog's controls and pixels after the actions, the other windows met and
// the actions that could not be done.
struct DialogRun
{
    PSOSErr result = 0;
    std::vector<ControlState> controls;
    DialogPixels pixels;
    std::vector<CapturedWindow> windows;
    std::vector<std::string> scriptErrors;

    // The control with this id; throws when the dialog has none.
    const ControlState& Control(int id) const;
};

// Runs the filter with its dialog on the document: the actions, then the inspection, then
// Cancel (or OK). The options give the rest of the run; `propertyError` makes the host's
// EXIF property answer that error.
DialogRun RunFilterDialog(PluginModule& plugin, HostDocument& document, const std::vector<DialogAction>& actions,
                          bool ok = false, HostRunOptions options = HostRunOptions(), PSOSErr propertyError = 0);

#endif
