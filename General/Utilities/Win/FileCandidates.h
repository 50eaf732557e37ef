#ifndef FILECANDIDATES_H
#define FILECANDIDATES_H

#include <string>
#include <utility>

#include <boost/shared_ptr.hpp>

// The two places a shared file may be found: `first` in the maker's common
// folder, `second` beside the plug-in file; each empty when the file is not
// there. `preferSecond` decides which of the two present files wins.
struct FileCandidates
{
    typedef boost::shared_ptr<std::string> Path;

    // Looks for `name` in both places; creates no folder.
    FileCandidates(const std::string& name, bool preferSecond);

    // (preferred, other): the preferred candidate when it exists, followed by
    // the other; otherwise the other, followed by the missing preferred one.
    std::pair<Path, Path> Ordered() const;

    bool preferSecond;
    Path first;
    Path second;
};

#endif
