// pellucin-host.exe: the stand-in photo editor's command line (see HostCommandLine.h and README.md).
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "FilterHost.h"
#include "HostCodes.h"
#include "HostCommandLine.h"
#include "HostError.h"
#include "HostImageFile.h"
#include "PluginModule.h"

namespace
{
PSOSErr RunCommand(const HostCommandLine& line)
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
        // The host's copy of the document goes before the file is written.
        FilterHost host(plugin, document, line.interactive);
        result = host.Run(line.options);
    }
    if (result == kPSNoErr)
        WriteImageFile(std::move(document), line.output);
    return result;
}
}

int main(int argc, char** argv)
{
    try
    {
        const HostCommandLine line = ParseHostCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.command == "info")
        {
            for (const std::string& property : ReadPluginProperties(line.plugin).Describe())
                std::printf("%s\n", property.c_str());
            return 0;
        }
        const PSOSErr result = RunCommand(line);
        std::printf("result: %d\n", int(result));
        return result == kPSNoErr ? 0 : 1;
    }
    catch (const HostError& error)
    {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
    catch (const std::bad_alloc&)
    {
        std::fprintf(stderr, "error: the host ran out of memory\n");
        return 2;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
    catch (...)
    {
        std::fprintf(stderr, "error: the host failed\n");
        return 2;
    }
}
