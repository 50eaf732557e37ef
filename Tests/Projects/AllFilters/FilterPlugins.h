#ifndef FILTERPLUGINS_H
#define FILTERPLUGINS_H

#include <string>
#include <vector>

// The paths of every filter deliverable of the build, as the build hands them to the tests of
// this folder.
std::vector<std::string> FilterPlugins();

#endif
