#ifndef PLUGINPROPERTIES_H
#define PLUGINPROPERTIES_H

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The plug-in property list of a filter, as a host reads it before it calls anything.
struct PluginProperties
{
    uint32_t kind = 0;
    std::string name;
    std::string category;
    uint32_t version = 0;             // major version in the high half
    std::string entryPoint;           // wx86: the exported entry point's name
    std::vector<uint8_t> modeFlags;   // mode: bit flags, first byte 0x80 bitmap ... 0x01 multichannel
    std::string enablingExpression;   // enbl; empty when absent
    std::vector<uint8_t> filterCases; // fici: 4 bytes per case
    std::vector<uint32_t> keys;       // every key in the order of the list

    bool Has(uint32_t key) const;
    // Whether a document of this image mode enables the filter: the enabling expression decides
    // when there is one, else the mode flags (which know only the 8-bit modes).
    bool Enables(int16_t imageMode) const;
    // Whether the host fills the destination with the source before the filter writes, in a filter
    // case numbered from 1: yes unless the case's flags say not to (or the list has no such case).
    bool CopiesSourceToDestination(int filterCase) const;
    // One "key: value" line per property, in the list's order, for the host's info command.
    std::vector<std::string> Describe() const;
};

// Parses a property list resource; throws HostError naming what is wrong with a damaged list.
PluginProperties ParsePluginPropertyList(const uint8_t* data, size_t size);

// The image modes named by an enabling expression of the form
// "in (PSHOP_ImageMode, GrayScaleMode, RGBMode, ...)"; throws HostError for any other form or an
// unknown mode name.
std::set<int16_t> ParseEnablingModes(const std::string& expression);

#endif
