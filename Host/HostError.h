#ifndef HOSTERROR_H
#define HOSTERROR_H

#include <stdexcept>
#include <string>

// A failure of the stand-in host itself (a file it cannot read, a plug-in it cannot load, a bad
// command line), as opposed to a result code that a filter answered.
class HostError : public std::runtime_error
{
public:
    explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

#endif
