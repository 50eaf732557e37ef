#ifndef HOSTCOMMANDLINE_H
#define HOSTCOMMANDLINE_H

#include <string>
#include <vector>

#include "FilterHost.h"

// The command line of pellucin-host.exe:
//   info PLUGIN
//   about PLUGIN [--interactive]
//   run PLUGIN INPUT OUTPUT [--dialog] [--set ID=POS] [--nudge ID=N] [--choose ID=TEXT] [--click ID]
//       [--drag X0,Y0,X1,Y1] [--key ID=KEY[*N]]... [--cancel] [--dump-dialog] [--screenshot FILE] [--select MASK]
//       [--filter-rect X0,Y0,X1,Y1] [--exif FILE | --no-exif-property] [--image-mode N]
//       [--abort-after N] [--interactive] [--no-strict]
// The dialog actions (--set, --nudge, --choose, --click, --drag, --key) apply in the order given.
struct HostCommandLine
{
    std::string command;
    std::string plugin;
    std::string input;
    std::string output;
    std::string selectionMask;
    std::string exifFile;
    // The host offers no EXIF property at all: asking for it answers "no such property".
    bool noExifProperty = false;
    bool interactive = false;
    HostRunOptions options;
};

// args: the arguments after the program's name. Throws HostError with the reason and the usage.
HostCommandLine ParseHostCommandLine(const std::vector<std::string>& args);

extern const char* const kHostUsage;

#endif
