/*
 * Splits the PELLUCIN_FILTER_PLUGINS macro at each '|' into the list of filter paths.
 */
#include "FilterPlugins.h"

#include <sstream>

std::vector<std::string> FilterPlugins()
{
    std::vector<std::string> plugins;
    std::istringstream list(PELLUCIN_FILTER_PLUGINS);
    std::string plugin;
    // Pieces left empty by leading or doubled bars are dropped, so an empty macro yields an empty
    // list.
    while (std::getline(list, plugin, '|'))
        if (!plugin.empty())
            plugins.push_back(plugin);
    return plugins;
}
