#ifndef HOSTCOMMANDLINE_H
#define HOSTCOMMANDLINE_H

#include <string>
#include <vector>

#include "FilterHost.h"

// The command line of pellucin-host.exe:
//   info PLUGIN
//   about PLUGIN [--interactive]
//   run PLUGIN INPUT OUTPUT [--dialog] [--set ID=POS]... [--cancel] [--select MASK]
//       [--filter-rect X0,Y0,X1,Y1] [--exif FILE] [--image-mode N] [--abort-after N] [--interactive]
//       [--no-strict]
struct HostCommandLine
{
    std::string command;
    std::string plugin;
    std::string input;
    std::string output;
    std::string selectionMask;
    std::string exifFile;
    bool interactive = false;
    HostRunOptions options;
};

// args: the arguments after the program's name. Throws HostError with the reason and the usage.
HostCommandLine ParseHostCommandLine(const std::vector<std::string>& args);

extern const char* const kHostUsage;

#endif
