#include "HostProgram.h"

#include <utility>

#include "FilterHost.h"
#include "HostCodes.h"
#include "HostImageFile.h"
#include "PluginModule.h"

PSOSErr RunHostCommand(const HostCommandLine& line)
{
    PluginModule plugin(line.plugin);
    if (line.command == "about")
    {
        // About needs no document; the host still has one open, as an editor would.
        HostDocument document(1, 1, 3, 1);
        FilterHost host(plugin, document, line.interactive);
        return host.About();
    }
    HostDocument document = ReadImageFile(line.input);
    if (!line.selectionMask.empty())
        document.SetSelection(ReadSelectionMask(line.selectionMask, document.Width(), document.Height()));
    if (!line.exifFile.empty())
        document.SetEXIF(ReadEXIFFile(line.exifFile));
    PSOSErr result;
    {
        // The host's working copy of the document goes before the file is written.
        FilterHost host(plugin, document, line.interactive);
        if (line.noExifProperty)
            host.SetPropertyError(kPSPropertyUndefined);
        result = host.Run(line.options);
    }
    if (result == kPSNoErr)
        WriteImageFile(std::move(document), line.output);
    return result;
}
