/*
 * Replaces the used-megabytes figure of each memory line with "<used>", keeping both captured
 * parts around it.
 */
#include "ReportMemoryLine.h"

#include <regex>

std::string WithUsedMemoryHidden(const std::string& text)
{
    static const std::regex memoryLine("(RAM: [0-9]+MB total, [0-9]+MB physical, )[0-9]+(MB used\\.)");
    return std::regex_replace(text, memoryLine, "$1<used>$2");
}
