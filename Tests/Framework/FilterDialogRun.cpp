/*
 * Runs the filter once with its dialog through a fresh FilterHost and gathers what the run left:
 * the result, the dialog's controls and pixels, the windows met and the script errors. Control
 * finds a control by id and throws when none matches.
 */
#include "FilterDialogRun.h"

#include <stdexcept>

const ControlState& DialogRun::Control(int id) const
{
    for (const ControlState& control : controls)
        if (control.id == id)
            return control;
    throw std::runtime_error("the dialog has no control " + std::to_string(id));
}

DialogRun RunFilterDialog(PluginModule& plugin, HostDocument& document, const std::vector<DialogAction>& actions,
                          bool ok, HostRunOptions options, PSOSErr propertyError)
{
    FilterHost host(plugin, document);
    host.SetPropertyError(propertyError);
    options.showDialog = true;
    options.actions = actions;
    // With ok false, the default, the run ends with Cancel.
    options.cancelDialog = !ok;
    options.captureDialog = true;
    DialogRun run;
    run.result = host.Run(options);
    run.controls = host.Driver()->FilterDialogControls();
    run.pixels = host.Driver()->FilterDialogPixels();
    run.windows = host.CapturedWindows();
    run.scriptErrors = host.Driver()->ScriptErrors();
    return run;
}
