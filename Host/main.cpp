// pellucin-host.exe: the stand-in photo editor's command line (see HostCommandLine.h and README.md).
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "HostCodes.h"
#include "HostCommandLine.h"
#include "HostError.h"
#include "HostProgram.h"
#include "PluginModule.h"

int main(int argc, char** argv)
{
    try
    {
        // argv[0], the program's own name, is left out of the parsed arguments.
        const HostCommandLine line = ParseHostCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.command == "info")
        {
            // Reads the property list without running the plug-in's code, and prints one line per
            // property.
            for (const std::string& property : ReadPluginProperties(line.plugin).Describe())
                std::printf("%s\n", property.c_str());
            return 0;
        }
        const PSOSErr result = RunHostCommand(line);
        std::printf("result: %d\n", int(result));
        // Exits with 0 only when the command returned kPSNoErr, with 1 for any other result, and
        // with 2 when an exception escaped.
        return result == kPSNoErr ? 0 : 1;
    }
    catch (const HostError& error)
    {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
    catch (const std::bad_alloc&)
    {
        // This handler comes before the std::exception one, which would otherwise catch bad_alloc
        // and print its less clear message.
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
