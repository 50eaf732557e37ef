#ifndef TESTFILTERFIXTURE_H
#define TESTFILTERFIXTURE_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilterHost.h"
#include "HostDocument.h"
#include "PluginModule.h"

// Runs the test filter (TestFilter.8bf, built beside the tests) through the stand-in host
// on a small document. Its options and its saved parameters are cleared before and after
// each test.
class TestFilterFixture : public ::testing::Test
{
public:
    static std::string PluginPath();

protected:
    TestFilterFixture();
    ~TestFilterFixture() override;

    static void SetOption(const std::string& name, const std::string& value);
    static std::string GetOption(const std::string& name);
    // Whether the filter's parameters are saved, and the saved "invert" value.
    static bool HasSavedParameters();
    static bool SavedInvert();
    static void SaveInvert(bool invert);

    // A document of 5 x 4 pixels whose samples are x + 10 y + 50 plane.
    static HostDocument MakeDocument(int planes, int bytesPerSample);

    // "Could not complete the Inverter Test command because " + reason + "."
    static std::string FailureSentence(const std::string& reason);

    PluginModule plugin;
    HostDocument document;
};

#endif
