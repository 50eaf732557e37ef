#ifndef XSYSTEMDESCRIPTION_H
#define XSYSTEMDESCRIPTION_H

#include <string>

#include <windows.h>

// The Windows edition and service pack as the bug report names them; "MS Windows" when
// describing fails.
std::string OperatingSystemDescription();

// The description of a version record. `extended` says whether the record's extended
// part (product type, suite mask) was filled by Windows.
std::string DescribeOperatingSystem(const OSVERSIONINFOEXA& version, bool extended);

// "RAM: <total>MB total, <physical>MB physical, <used>MB used." in MB of the virtual
// address space and of the physical memory.
std::string RAMDescription();
std::string DescribeMemory(const MEMORYSTATUS& status);

#endif
