/*
 * Checks the data holder made by CreateDataHolder: one value per int key with a type code for its
 * type, a schema listed in ascending key order, replacement when a key is set with another type,
 * independent clones, and XDataHolderException codes 1 to 3 with their texts and source locations.
 * The codes seen are 1 unsigned long, 2 long, 3 double, 4 float, 5 string and 6 bool; XTypeNameMap
 * maps values and type ids to them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreateDataHolder.h"
#include "LocatedFailure.h"
#include "XDataHolderException.h"
#include "XDataHolderSchema.h"
#include "XSchemaIterator.h"
#include "XTypeNameMap.h"

namespace
{
// Each text must match the exception's basic description exactly.
const char* const kNoSuchKeyText = "information was requested with a key that has no corresponding storage entry";
const char* const kTypeMismatchText = "information requested did not match the type asked for";
const char* const kUnsupportedTypeText = "there was an attempt to retrieve an unsupported data type from storage";

// Runs the call and checks that it raises the data-holder error of the code,
// with its text and a location in the given source leaf.
template <class Call>
void ExpectDataHolderError(long code, const std::string& text, const std::string& leaf, Call call)
{
    try
    {
        // Only XDataHolderException is caught; any other exception leaves this helper and fails
        // the test.
        call();
        // ADD_FAILURE lets a test go on with its remaining calls.
        ADD_FAILURE() << "nothing thrown, expected code " << code;
    }
    catch (const XDataHolderException& caught)
    {
        EXPECT_EQ(code, caught.GetCode());
        // The basic description is the bare text, while the full description must also name the
        // source leaf.
        EXPECT_EQ(text, caught.GetBasicDescription());
        EXPECT_TRUE(caught.HasSourceLocation());
        EXPECT_TRUE(IsLocatedText(caught.GetDescription(), text, leaf));
    }
}

struct SchemaEntry
{
    int key;
    int typeCode;
    bool operator==(const SchemaEntry& other) const { return key == other.key && typeCode == other.typeCode; }
};

std::vector<SchemaEntry> SchemaOf(const XDataHolder& holder)
{
    std::vector<SchemaEntry> entries;
    const boost::shared_ptr<XDataHolderSchema> schema = holder.GetSchema();
    // Collects (key, type code) pairs in the iterator's order until it runs out.
    for (boost::shared_ptr<XSchemaIterator> it = schema->CreateIterator(); it->IsValid(); it->Advance())
        entries.push_back(SchemaEntry{it->Key(), it->TypeCode()});
    return entries;
}

class DataHolderTest : public ::testing::Test
{
protected:
    // Each test gets a new, empty holder.
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
};
}

TEST_F(DataHolderTest, EveryValueTypeRoundTripsUnderItsCode)
{
    // 4000000000 lies above the 32-bit signed range but fits an unsigned long.
    holder->SetUnsignedLong(0, 4000000000UL);
    holder->SetLong(1, -7L);
    holder->SetDouble(2, 0.3);
    holder->SetFloat(3, 0.123456789f);
    holder->SetString(4, "Brindlemar");
    holder->SetBool(5, true);

    EXPECT_EQ(4000000000UL, holder->GetUnsignedLong(0));
    EXPECT_EQ(-7L, holder->GetLong(1));
    EXPECT_EQ(0.3, holder->GetDouble(2));
    // Compared exactly, as the float must come back as stored.
    EXPECT_EQ(0.123456789f, holder->GetFloat(3));
    EXPECT_EQ("Brindlemar", holder->GetString(4));
    EXPECT_TRUE(holder->GetBool(5));
    EXPECT_EQ(typeid(float), holder->GetTypeOf(3));
    EXPECT_EQ((std::vector<SchemaEntry>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}), SchemaOf(*holder));
}

TEST_F(DataHolderTest, SchemaListsKeysInAscendingOrder)
{
    holder->SetLong(3, 1L);
    holder->SetDouble(0, 1.0);
    holder->SetString(1, "x");
    // Keys set as 3, 0, 1 list as 0, 1, 3 with codes double 3, string 5 and long 2.
    EXPECT_EQ((std::vector<SchemaEntry>{{0, 3}, {1, 5}, {3, 2}}), SchemaOf(*holder));
    EXPECT_TRUE(SchemaOf(*CreateDataHolder()).empty());
}

TEST_F(DataHolderTest, SettingAnotherTypeReplacesTheEntry)
{
    holder->SetFloat(2, 1.5f);
    holder->SetBool(2, false);
    // One entry remains, now of code 6.
    EXPECT_EQ((std::vector<SchemaEntry>{{2, 6}}), SchemaOf(*holder));
    EXPECT_FALSE(holder->GetBool(2));
}

TEST_F(DataHolderTest, AbsentKeyRaisesCodeOne)
{
    holder->SetLong(8, 1L);
    ExpectDataHolderError(1, kNoSuchKeyText, "XDataHolderUsingMap.cpp", [&] { holder->GetLong(9); });
    ExpectDataHolderError(1, kNoSuchKeyText, "XDataHolderUsingMap.cpp", [&] { holder->GetTypeOf(9); });
    // A negative key is just another absent key.
    ExpectDataHolderError(1, kNoSuchKeyText, "XDataHolderUsingMap.cpp", [&] { holder->GetString(-1); });
}

TEST_F(DataHolderTest, OtherTypeRaisesCodeTwoWithoutConversion)
{
    holder->SetFloat(0, 1.0f);
    holder->SetLong(1, 1L);
    holder->SetString(2, "1");
    // No conversion: a float is not widened to double, a long is not read as unsigned, and the
    // string "1" is not read as a bool.
    ExpectDataHolderError(2, kTypeMismatchText, "XDataHolderUsingMap.cpp", [&] { holder->GetDouble(0); });
    ExpectDataHolderError(2, kTypeMismatchText, "XDataHolderUsingMap.cpp", [&] { holder->GetUnsignedLong(1); });
    ExpectDataHolderError(2, kTypeMismatchText, "XDataHolderUsingMap.cpp", [&] { holder->GetBool(2); });
}

TEST_F(DataHolderTest, HasKeys)
{
    // A range whose first key lies above its last is true even on an empty holder.
    EXPECT_TRUE(holder->HasKeys(5, 3));
    EXPECT_FALSE(holder->HasKeys(0, 0));
    holder->SetBool(0, true);
    holder->SetBool(2, true);
    EXPECT_TRUE(holder->HasKeys(0, 0));
    // Keys 0 and 2 are present but 1 is not, so the range 0 to 2 fails until key 1 is set.
    EXPECT_FALSE(holder->HasKeys(0, 2));
    holder->SetBool(1, true);
    EXPECT_TRUE(holder->HasKeys(0, 2));
    // A range ending at the largest int answers false here without trouble.
    EXPECT_FALSE(holder->HasKeys(2147483646, 2147483647));
}

TEST_F(DataHolderTest, RemoveAndCloneAreIndependent)
{
    holder->SetLong(1, 10L);
    holder->SetLong(2, 20L);
    const boost::shared_ptr<XDataHolder> copy = holder->CloneHolder();
    copy->SetLong(1, 11L);
    copy->Remove(2);
    // Removing a key that was never set raises nothing.
    copy->Remove(99);
    EXPECT_EQ(10L, holder->GetLong(1));
    EXPECT_TRUE(holder->HasKey(2));
    EXPECT_EQ(11L, copy->GetLong(1));
    EXPECT_FALSE(copy->HasKey(2));
}

TEST(TypeNameMapTest, ForeignOrEmptyValuesRaiseCodeThree)
{
    const XTypeNameMap& map = XTypeNameMap::Instance();
    // Instance returns the same object on every call.
    EXPECT_EQ(&map, &XTypeNameMap::Instance());
    EXPECT_EQ(4, map.TypeCodeOf(boost::any(1.0f)));
    EXPECT_EQ(5, map.TypeCodeOf(typeid(std::string)));
    // Types without a code, and an empty any, raise code 3 located in XTypeNameMap.cpp.
    ExpectDataHolderError(3, kUnsupportedTypeText, "XTypeNameMap.cpp", [&] { map.TypeCodeOf(boost::any(1)); });
    ExpectDataHolderError(3, kUnsupportedTypeText, "XTypeNameMap.cpp", [&] { map.TypeCodeOf(boost::any()); });
    ExpectDataHolderError(3, kUnsupportedTypeText, "XTypeNameMap.cpp", [&] { map.TypeCodeOf(typeid(short)); });
}

TEST(DataHolderExceptionTest, TextsOfTheCodes)
{
    const struct
    {
        long code;
        const char* text;
    } cases[] = {
        {0, "there was a data storage error"},
        {1, kNoSuchKeyText},
        {2, kTypeMismatchText},
        {3, kUnsupportedTypeText},
        {4, "there was a data storage error"},
        {-1, "there was a data storage error"},
    };
    for (const auto& testCase : cases)
    {
        const XDataHolderException exception(testCase.code);
        EXPECT_EQ(testCase.text, exception.GetDescription()) << testCase.code;
        // An exception built from a code alone carries no source location.
        EXPECT_FALSE(exception.HasSourceLocation());
        const boost::shared_ptr<XException> clone = exception.Clone();
        // The clone keeps the derived type and its code.
        EXPECT_EQ(testCase.code, dynamic_cast<XDataHolderException&>(*clone).GetCode());
    }
}
