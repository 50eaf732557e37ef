#ifndef REGISTRYTESTKEY_H
#define REGISTRYTESTKEY_H

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

// The store root under HKEY_CURRENT_USER, as the program writes it.
const char kStoreRoot[] = "SOFTWARE\\Pellucine\\";

// A registry value as the plain registry API reports it.
struct RawValue
{
    bool found;
    DWORD type;
    std::string data;
};

// Gives each test a store sub-key of its own under the program's root and
// removes it afterwards (and the root too, when the test created it), so the
// tests leave the user's registry as they found it.
class RegistryTestKey : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // HKEY_CURRENT_USER\SOFTWARE\Pellucine\<subKey>
    std::string StorePath() const;

    // Creates the store's key, as a previous run of the program would have.
    void CreateStoreKey();
    void PutValue(const std::string& name, DWORD type, const std::string& data);
    void PutText(const std::string& name, const std::string& text);
    void PutDword(const std::string& name, DWORD value);
    RawValue GetValue(const std::string& name) const;
    bool StoreKeyExists() const;

    std::string subKey;

private:
    bool rootExisted = false;
};

#endif
