#ifndef XPATHUTILITIES_H
#define XPATHUTILITIES_H

#include <string>

// The folder part of a Windows path: the text before its last backslash, the
// backslash itself dropped ("C:\a\b.8bf" gives "C:\a"); an empty text for a
// path without one.
std::string DirectoryOfPath(const std::string& path);

#endif
