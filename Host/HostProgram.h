#ifndef HOSTPROGRAM_H
#define HOSTPROGRAM_H

#include "HostCommandLine.h"
#include "HostTypes.h"

// What pellucin-host.exe does for an about or run command line (info needs no plug-in call): the
// filter's result. A run opens INPUT and writes OUTPUT only when the filter answers 0. Throws
// HostError (and std::bad_alloc) for failures of the host itself.
PSOSErr RunHostCommand(const HostCommandLine& line);

#endif
