/*
 * Prepares each test-filter test by clearing the options key and the filter's saved-parameters
 * key, loading TestFilter.8bf from the test program's folder and building a 3-plane 8-bit
 * document; the destructor clears both keys again. Option access goes through TestFilterOptions,
 * while the saved invert flag is read and written directly as the DWORD value "0" under the
 * parameters key.
 */
#include "TestFilterFixture.h"

#include <windows.h>

#include "RecordedUrl.h"
#include "TestFilterOptions.h"

namespace
{
const char* const kParametersKey = "SOFTWARE\\Pellucine\\Inverter Test";

void ClearTestFilterKeys()
{
    // Return codes are ignored, so an absent key is no error; RegDeleteKeyA only removes a key
    // without subkeys.
    RegDeleteKeyA(HKEY_CURRENT_USER, kTestFilterOptionsKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kParametersKey);
}
}

// The comma operator clears the keys before PluginPath is evaluated and the module loads, so a
// test never starts with options or parameters left by an earlier one.
TestFilterFixture::TestFilterFixture() : plugin((ClearTestFilterKeys(), PluginPath())), document(MakeDocument(3, 1))
{
}

TestFilterFixture::~TestFilterFixture()
{
    ClearTestFilterKeys();
}

std::string TestFilterFixture::PluginPath()
{
    return TestProgramFolder() + "TestFilter.8bf";
}

void TestFilterFixture::SetOption(const std::string& name, const std::string& value)
{
    SetTestFilterOption(name, value);
}

std::string TestFilterFixture::GetOption(const std::string& name)
{
    return GetTestFilterOption(name);
}

bool TestFilterFixture::HasSavedParameters()
{
    HKEY key = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool TestFilterFixture::SavedInvert()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    HKEY key = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    // The result is not checked: a missing value leaves value at 0, which reads as false.
    RegQueryValueExA(key, "0", 0, 0, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // Only exactly 1 counts as true.
    return value == 1;
}

void TestFilterFixture::SaveInvert(bool invert)
{
    HKEY key = 0;
    // ASSERT_EQ returns from this function on failure, so nothing is written when the key cannot
    // be created.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, 0, 0, KEY_WRITE, 0, &key, 0));
    const DWORD value = invert ? 1 : 0;
    RegSetValueExA(key, "0", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
}

HostDocument TestFilterFixture::MakeDocument(int planes, int bytesPerSample)
{
    HostDocument made(5, 4, planes, bytesPerSample);
    for (int y = 0; y < made.Height(); ++y)
        for (int x = 0; x < made.Width(); ++x)
            for (int plane = 0; plane < planes; ++plane)
                made.SetSample(x, y, plane, static_cast<uint16_t>(x + 10 * y + 50 * plane));
    return made;
}

std::string TestFilterFixture::FailureSentence(const std::string& reason)
{
    return "Could not complete the Inverter Test command because " + reason + ".";
}
