/*
 * Splits at the last backslash only; forward slashes are not treated as separators.
 */
#include "XPathUtilities.h"

std::string DirectoryOfPath(const std::string& path)
{
    const std::string::size_type lastBackslash = path.rfind('\\');
    if (lastBackslash == std::string::npos)
        return std::string();
    return path.substr(0, lastBackslash);
}
