/*
 * Tests WRegistryKey directly. Its constructor takes a root, a path and flags for writable, create
 * and persistent. The tests cover opening a missing key without creating it, typed writes checked
 * against the raw registry and read back, writes through a key opened read-only, and creating a
 * persistent key under a volatile one. Registry failures are checked through
 * ExpectRegistryFailure, which takes a plain function pointer, so the lambdas cannot capture; each
 * test keeps its path in a function-local static that they can reach.
 */
#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "RegistryTestKey.h"
#include "WRegistryException.h"
#include "WRegistryKey.h"
#include "XAssertionFailedException.h"

namespace
{
typedef RegistryTestKey WRegistryKeyTest;

// Fails the test unless action raises WRegistryException with the given code and basic text, and a
// description located in WRegistryKey.cpp.
void ExpectRegistryFailure(void (*action)(), long code, const char* text)
{
    try
    {
        action();
        FAIL() << "no exception";
    }
    catch (const WRegistryException& error)
    {
        EXPECT_EQ(error.GetCode(), code);
        EXPECT_EQ(error.GetBasicDescription(), text);
        EXPECT_TRUE(IsLocatedText(error.GetDescription(), error.GetBasicDescription(), "WRegistryKey.cpp"));
    }
}

TEST_F(WRegistryKeyTest, OpeningAMissingKeyLeavesItClosedWithoutError)
{
    // Opening without create does not raise even when the key is missing: the key stays closed,
    // GetHandle fails an assertion, FindString reports false and ReadString raises code 2.
    const WRegistryKey key(HKEY_CURRENT_USER, StorePath(), false /*writable*/, false /*create*/, true);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_THROW(key.GetHandle(), XAssertionFailedException);
    EXPECT_FALSE(key.FindString(0));
    try
    {
        key.ReadString(0);
        FAIL() << "no exception";
    }
    catch (const WRegistryException& error)
    {
        EXPECT_EQ(error.GetCode(), 2);
    }
    EXPECT_FALSE(StoreKeyExists());
}

TEST_F(WRegistryKeyTest, TypedValuesRoundTrip)
{
    {
        // The writing key goes out of scope before the raw values are read.
        WRegistryKey key(HKEY_CURRENT_USER, StorePath(), true /*writable*/, true /*create*/, true /*persistent*/);
        key.WriteUnsignedLong(0, 4294967295ul);
        key.WriteLong(1, -2147483647L - 1);
        key.WriteDouble(2, 1.0 / 3.0);
        key.WriteFloat(3, 2.5f);
        key.WriteString(4, "text");
        key.WriteBool(5, false);
        key.WriteDword(6, 0xdeadbeef);
    }
    // The lengths count the terminator: "4294967295" is ten characters plus the zero.
    EXPECT_EQ(GetValue("0").data, std::string("4294967295", 11));
    EXPECT_EQ(GetValue("1").data, std::string("-2147483648", 12));
    EXPECT_EQ(GetValue("2").data, std::string("0.333333", 9));
    EXPECT_EQ(GetValue("5").type, static_cast<DWORD>(REG_DWORD));

    const WRegistryKey key(HKEY_CURRENT_USER, StorePath(), false /*writable*/, false /*create*/, true);
    ASSERT_TRUE(key.IsOpen());
    EXPECT_EQ(key.ReadUnsignedLong(0), 4294967295ul);
    EXPECT_EQ(key.ReadLong(1), -2147483647L - 1);
    // The double was stored as six-digit text, so 1/3 comes back as 0.333333.
    EXPECT_EQ(key.ReadDouble(2), 0.333333);
    EXPECT_EQ(key.ReadFloat(3), 2.5f);
    EXPECT_EQ(key.ReadString(4), "text");
    EXPECT_FALSE(key.ReadBool(5));
    EXPECT_EQ(key.ReadDword(6), 0xdeadbeefu);
    // Reading with the wrong type fails an assertion rather than raising WRegistryException.
    EXPECT_THROW(key.ReadDword(4), XAssertionFailedException);
    EXPECT_THROW(key.ReadString(5), XAssertionFailedException);
}

TEST_F(WRegistryKeyTest, WritingThroughAKeyOpenedForReadingRaisesCodeFour)
{
    CreateStoreKey();
    // Static so the capture-less lambdas can use it.
    static std::string path;
    path = StorePath();
    ExpectRegistryFailure(
        [] {
            WRegistryKey key(HKEY_CURRENT_USER, path, false /*writable*/, false /*create*/, true);
            ASSERT_TRUE(key.IsOpen());
            key.WriteString(0, "denied");
        },
        4, "a write error occurred while reading settings from Windows");
    ExpectRegistryFailure(
        [] {
            WRegistryKey key(HKEY_CURRENT_USER, path, false /*writable*/, false /*create*/, true);
            key.WriteBool(0, true);
        },
        4, "a write error occurred while reading settings from Windows");
    // Neither denied write left a value behind.
    EXPECT_FALSE(GetValue("0").found);
}

TEST_F(WRegistryKeyTest, PersistentKeyUnderAVolatileOneCannotBeCreated)
{
    static std::string path;
    path = StorePath();
    // A volatile key cannot hold persistent sub-keys, so creating one raises code 6, while a
    // volatile child succeeds.
    const WRegistryKey volatileKey(HKEY_CURRENT_USER, path, true /*writable*/, true /*create*/, false /*persistent*/);
    ASSERT_TRUE(volatileKey.IsOpen());
    ExpectRegistryFailure(
        [] { WRegistryKey child(HKEY_CURRENT_USER, path + "\\child", true, true /*create*/, true /*persistent*/); }, 6,
        "there was a problem creating a location for saving or loading settings (Windows)");
    // A volatile child is allowed.
    const WRegistryKey volatileChild(HKEY_CURRENT_USER, path + "\\child", true, true /*create*/, false);
    EXPECT_TRUE(volatileChild.IsOpen());
}
} // namespace
