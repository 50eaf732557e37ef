/*
 * Provides path, number and replacement helpers; both number conversions share one stream-based
 * formatter.
 */
#include "XStringUtilities.h"

#include <sstream>

namespace
{
template <typename Number>
std::string DecimalText(Number value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
}

std::string LeafOfPath(const std::string& path)
{
    // The compiler's __FILE__ uses '\' on a Windows build machine and '/' on a
    // cross build; the leaf is the same either way.
    const std::string::size_type lastSeparator = path.find_last_of("\\/");
    if (lastSeparator == std::string::npos)
        return path;
    return path.substr(lastSeparator + 1);
}

std::string IntToString(int value)
{
    return DecimalText(value);
}

std::string LongToString(long value)
{
    return DecimalText(value);
}

std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement)
{
    // An empty pattern would match at every position without advancing, so the text is returned
    // unchanged.
    if (pattern.empty())
        return text;
    std::string result;
    std::string::size_type start = 0;
    // Example: text "aaa", pattern "aa", replacement "b": the match at 0 moves start to 2, the
    // next search from 2 finds nothing, and the result is "ba".
    for (std::string::size_type found = text.find(pattern); found != std::string::npos;
         found = text.find(pattern, start))
    {
        result.append(text, start, found - start).append(replacement);
        start = found + pattern.size();
    }
    return result.append(text, start, std::string::npos);
}
