/*
 * Looks up a named file in the common preferences folder and beside the plug-in, and orders the
 * two results by preference, falling back when the preferred one is missing.
 */
#include "FileCandidates.h"

#include "XPreferenceFolders.h"

FileCandidates::FileCandidates(const std::string& name, bool preferSecondCandidate)
    : preferSecond(preferSecondCandidate), first(FindFileInCommonPreferences(name)),
      second(FindFileInPluginDirectory(name))
{
}

std::pair<FileCandidates::Path, FileCandidates::Path> FileCandidates::Ordered() const
{
    const Path& preferred = preferSecond ? second : first;
    const Path& other = preferSecond ? first : second;
    if (preferred)
        return std::make_pair(preferred, other);
    // When both are missing, both paths in the pair are empty.
    return std::make_pair(other, preferred);
}
