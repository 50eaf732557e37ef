/*
 * Tests WPersistantDataReaderWriterUsingRegistry, which saves a data holder as registry values
 * named by each entry's decimal key under a sub-key of its own, and reads them back. Each test
 * gets a fresh sub-key from the RegistryTestKey fixture. It writes either through the store or
 * through the raw helpers PutValue, PutText and PutDword, then checks the raw bytes with GetValue
 * or what Load and LoadLike return. Load works from a schema alone and raises on a missing or
 * unusable value, while LoadLike starts from a holder of defaults and keeps the default of any
 * entry it cannot read. A parameterised suite damages one entry at a time to check both
 * behaviours.
 */
#include <string>

#include <gtest/gtest.h>

#include "CreateDataHolder.h"
#include "LocatedFailure.h"
#include "RegistryTestKey.h"
#include "RestoreSelfDescriber.h"
#include "WPersistantDataReaderWriterUsingRegistry.h"
#include "WRegistryException.h"
#include "XAssertionFailedException.h"
#include "XBoostAssertionException.h"
#include "XDataHolder.h"
#include "XDataHolderSchema.h"
#include "XSelfDescriber.h"

namespace
{
// Entry keys double as registry value names: the entry at key 3 is stored as the value named "3",
// as the expected table in the first test shows.
enum EntryKey
{
    kUnsignedLongKey = 0,
    kLongKey = 1,
    kDoubleKey = 2,
    kFloatKey = 3,
    kStringKey = 4,
    kBoolKey = 5
};

// One entry of every type, with values that show the text forms.
boost::shared_ptr<XDataHolder> HolderOfEveryType()
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    // 4000000000 does not fit a signed 32-bit long but does fit an unsigned one, so this checks
    // the unsigned path; it is stored as the text "4000000000".
    holder->SetUnsignedLong(kUnsignedLongKey, 4000000000ul);
    holder->SetLong(kLongKey, -123456);
    holder->SetDouble(kDoubleKey, 0.3);
    // Written with six significant digits as "0.123457", so the float read back is 0.123457f
    // rather than this literal.
    holder->SetFloat(kFloatKey, 0.123456789f);
    holder->SetString(kStringKey, "Hello, world");
    holder->SetBool(kBoolKey, true);
    return holder;
}

// Defaults that differ from every value above, so a test sees which one won.
boost::shared_ptr<XDataHolder> DefaultsOfEveryType()
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    holder->SetUnsignedLong(kUnsignedLongKey, 7ul);
    holder->SetLong(kLongKey, 8);
    holder->SetDouble(kDoubleKey, 9.5);
    holder->SetFloat(kFloatKey, 10.25f);
    holder->SetString(kStringKey, "default");
    holder->SetBool(kBoolKey, false);
    return holder;
}

// REG_SZ data as the registry returns it includes the terminating zero, so expected bytes carry it
// too: Text("0.3") is four bytes.
std::string Text(const char* characters)
{
    return std::string(characters) + '\0';
}

// The DWORD's bytes in memory order, which is how the registry returns REG_DWORD data through
// RegQueryValueExA.
std::string Dword(DWORD value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

typedef RegistryTestKey RegistryStoreTest;

TEST_F(RegistryStoreTest, EveryTypeIsWrittenAsItsTextOrDwordAndReadBackByAnotherStore)
{
    // The temporary store saves with its second argument true, which creates the store key; the
    // key does not exist before this line.
    WPersistantDataReaderWriterUsingRegistry(subKey).Save(HolderOfEveryType(), true);

    // The registry holds the documented forms, as the plain API reads them.
    const struct
    {
        const char* name;
        DWORD type;
        std::string data;
    } expected[] = {
        {"0", REG_SZ, Text("4000000000")}, {"1", REG_SZ, Text("-123456")},      {"2", REG_SZ, Text("0.3")},
        {"3", REG_SZ, Text("0.123457")},   {"4", REG_SZ, Text("Hello, world")}, {"5", REG_DWORD, Dword(1)},
    };
    for (const auto& value : expected)
    {
        // GetValue reads through the plain registry API, so these checks do not depend on the
        // store's own reading code.
        const RawValue stored = GetValue(value.name);
        ASSERT_TRUE(stored.found) << value.name;
        EXPECT_EQ(stored.type, value.type) << value.name;
        EXPECT_EQ(stored.data, value.data) << value.name;
    }

    WPersistantDataReaderWriterUsingRegistry reader(subKey);
    const boost::shared_ptr<XDataHolder> defaults = DefaultsOfEveryType();
    // One loop checks both loading paths. Every entry exists, so each must give the saved value
    // and none of the defaults.
    for (const boost::shared_ptr<XDataHolder>& loaded : {reader.Load(defaults->GetSchema()), reader.LoadLike(defaults)})
    {
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetUnsignedLong(kUnsignedLongKey), 4000000000ul);
        EXPECT_EQ(loaded->GetLong(kLongKey), -123456);
        // Exact equality holds because the text "0.3" parses back to the nearest double to 0.3,
        // the same value as the literal.
        EXPECT_EQ(loaded->GetDouble(kDoubleKey), 0.3);
        // Six significant digits survive: 0.123456789 comes back as 0.123457.
        EXPECT_EQ(loaded->GetFloat(kFloatKey), 0.123457f);
        EXPECT_EQ(loaded->GetString(kStringKey), "Hello, world");
        EXPECT_TRUE(loaded->GetBool(kBoolKey));
    }
    // LoadLike works on a copy: the caller's defaults stay as they were.
    EXPECT_EQ(defaults->GetString(kStringKey), "default");
}

TEST_F(RegistryStoreTest, DoublesKeepSixSignificantDigitsInDefaultFormat)
{
    // Each row holds a value, the text the store must write for it and the double that text reads
    // back as; for example 1234567.0 becomes "1.23457e+06", which reads back as 1234570.0.
    const struct
    {
        double value;
        const char* text;
        double readBack;
    } cases[] = {
        {0.3, "0.3", 0.3},
        {60.0, "60", 60.0},
        {0.123456789, "0.123457", 0.123457},
        {1234567.0, "1.23457e+06", 1234570.0},
        {-0.0000123456789, "-1.23457e-05", -1.23457e-05},
        {0.0, "0", 0.0},
    };
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    // Key k holds cases[k], so value name "k" must hold cases[k].text.
    for (int key = 0; key < static_cast<int>(sizeof cases / sizeof cases[0]); ++key)
        holder->SetDouble(key, cases[key].value);
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    store.Save(holder, true);
    // LoadLike returns what the stored text parses to, so readBack and not the original value is
    // expected.
    const boost::shared_ptr<XDataHolder> loaded = store.LoadLike(holder);
    for (int key = 0; key < static_cast<int>(sizeof cases / sizeof cases[0]); ++key)
    {
        EXPECT_EQ(GetValue(std::to_string(key)).data, Text(cases[key].text)) << cases[key].text;
        EXPECT_EQ(loaded->GetDouble(key), cases[key].readBack) << cases[key].text;
    }
}

// Bools are stored as DWORDs, and only 1 reads as true: the value 2 reads as false although it is
// nonzero. Each default is the opposite of the expected result, so a test that passes shows all
// three values were actually read.
TEST_F(RegistryStoreTest, BoolIsTrueOnlyForTheNumberOne)
{
    PutDword("0", 2);
    PutDword("1", 1);
    PutDword("2", 0);
    boost::shared_ptr<XDataHolder> defaults = CreateDataHolder();
    defaults->SetBool(0, true);
    defaults->SetBool(1, false);
    defaults->SetBool(2, true);
    const boost::shared_ptr<XDataHolder> loaded = WPersistantDataReaderWriterUsingRegistry(subKey).LoadLike(defaults);
    EXPECT_FALSE(loaded->GetBool(0));
    EXPECT_TRUE(loaded->GetBool(1));
    EXPECT_FALSE(loaded->GetBool(2));
}

// Save writes only the holder's own entries. Values 0 and 1 are replaced even though value 1 held
// text of another meaning, and value 7 is left alone.
TEST_F(RegistryStoreTest, SaveOverwritesItsOwnKeysAndKeepsOthers)
{
    PutText("0", "old zero");
    PutText("1", "old one");
    PutText("7", "seven");
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    holder->SetString(0, "new zero");
    holder->SetLong(1, 11);
    WPersistantDataReaderWriterUsingRegistry(subKey).Save(holder, true);
    EXPECT_EQ(GetValue("0").data, Text("new zero"));
    EXPECT_EQ(GetValue("1").data, Text("11"));
    EXPECT_EQ(GetValue("7").data, Text("seven"));
}

// With no store key, both loaders return a null pointer rather than raising, and neither call
// creates the key.
TEST_F(RegistryStoreTest, MissingStoreLoadsNothingAndCreatesNothing)
{
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    const boost::shared_ptr<XDataHolder> defaults = DefaultsOfEveryType();
    EXPECT_FALSE(store.Load(defaults->GetSchema()));
    EXPECT_FALSE(store.LoadLike(defaults));
    EXPECT_FALSE(StoreKeyExists());
    EXPECT_FALSE(RegistryKeyExists(kStoreRoot, subKey));
}

// Strings near 260 characters, far beyond it and empty must all come back unchanged. The empty
// string is stored as a lone terminator.
TEST_F(RegistryStoreTest, StringsOfAnyLengthComeBackWhole)
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    holder->SetString(0, std::string(259, 'a'));
    holder->SetString(1, std::string(260, 'b'));
    holder->SetString(2, std::string(300, 'c'));
    holder->SetString(3, std::string(70000, 'd'));
    holder->SetString(4, "");
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    store.Save(holder, true);
    const boost::shared_ptr<XDataHolder> loaded = store.Load(holder->GetSchema());
    for (int key = 0; key <= 4; ++key)
        EXPECT_EQ(loaded->GetString(key), holder->GetString(key)) << key;
}

// Raw values test how reading ends: value 0 has no terminator, value 1 has a zero in the middle so
// only "ab" survives, and value 2 is 300 bytes long with no terminator and is read whole.
TEST_F(RegistryStoreTest, StringReadingStopsAtTheTerminatorOrTheEndOfTheData)
{
    PutValue("0", REG_SZ, "abc"); // written without a terminator
    PutValue("1", REG_SZ, std::string("ab\0cd\0", 6));
    PutValue("2", REG_SZ, std::string(300, 'x')); // no terminator, longer than 259
    boost::shared_ptr<XDataHolder> defaults = CreateDataHolder();
    defaults->SetString(0, "");
    defaults->SetString(1, "");
    defaults->SetString(2, "");
    const boost::shared_ptr<XDataHolder> loaded =
        WPersistantDataReaderWriterUsingRegistry(subKey).Load(defaults->GetSchema());
    EXPECT_EQ(loaded->GetString(0), "abc");
    EXPECT_EQ(loaded->GetString(1), "ab");
    EXPECT_EQ(loaded->GetString(2), std::string(300, 'x'));
}

// Leading blanks are skipped, trailing characters are ignored and text with no digits gives 0, all
// without an error. "-7" read as unsigned long gives 4294967289, which is 2^32 - 7. "4294967297",
// which is 2^32 + 1, gives 1 for both integer types. "1e3" gives 1 for the integer types but 1000
// for the double.
TEST_F(RegistryStoreTest, NumberTextsReadAsTheCLibraryReadsThem)
{
    const struct
    {
        const char* text;
        unsigned long asUnsignedLong;
        long asLong;
        double asDouble;
    } cases[] = {
        {"42", 42ul, 42, 42.0},
        {"  \t42abc", 42ul, 42, 42.0},
        {"-7", 4294967289ul, -7, -7.0},
        {"+5", 5ul, 5, 5.0},
        {"abc", 0ul, 0, 0.0},
        {"", 0ul, 0, 0.0},
        {"4294967297", 1ul, 1, 4294967297.0},
        {"2.5xyz", 2ul, 2, 2.5},
        {"1e3", 1ul, 1, 1000.0},
    };
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    for (const auto& test : cases)
    {
        // The same text goes into all three values so each type parses the same characters; each
        // pass overwrites the previous case.
        PutText("0", test.text);
        PutText("1", test.text);
        PutText("2", test.text);
        boost::shared_ptr<XDataHolder> defaults = CreateDataHolder();
        defaults->SetUnsignedLong(0, 99ul);
        defaults->SetLong(1, 99);
        defaults->SetDouble(2, 99.0);
        // Load raises when a value cannot be used, so these texts must parse without failing; the
        // defaults supply only the schema's types.
        const boost::shared_ptr<XDataHolder> loaded = store.Load(defaults->GetSchema());
        EXPECT_EQ(loaded->GetUnsignedLong(0), test.asUnsignedLong) << '"' << test.text << '"';
        EXPECT_EQ(loaded->GetLong(1), test.asLong) << '"' << test.text << '"';
        EXPECT_EQ(loaded->GetDouble(2), test.asDouble) << '"' << test.text << '"';
    }
}

// A damaged value of one entry, written with the plain registry API.
struct DamageCase
{
    // Used as the test instance's name once non-alphanumeric characters are replaced.
    const char* what;
    int key;
    // False means the value is deleted after the full save instead of being overwritten; type and
    // data are then unused.
    bool present;
    // Registry type written for the value; the mismatched types make the kWrongType cases.
    DWORD type;
    // Raw bytes written as they are; a terminator is present only when Text builds the data.
    std::string data;
    // What the strict Load without defaults raises for it.
    enum Failure
    {
        // Raises WRegistryException with code 2.
        kNotFound,
        // Fails an assertion with XAssertionFailedException instead of raising a registry
        // exception.
        kWrongType,
        // Raises WRegistryException with code 3: the value has the right type but its content
        // cannot be used.
        kUnusable
    } failure;
};

class DamagedValueTest : public RegistryStoreTest, public ::testing::WithParamInterface<DamageCase>
{
protected:
    // The base SetUp must run first because it chooses subKey and clears the key. The full save
    // makes every other entry valid, so only the damaged entry differs from the saved data.
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        WPersistantDataReaderWriterUsingRegistry(subKey).Save(HolderOfEveryType(), true);
        const DamageCase& damage = GetParam();
        if (damage.present)
            PutValue(std::to_string(damage.key), damage.type, damage.data);
        else
            ASSERT_EQ(DeleteValue(std::to_string(damage.key)), ERROR_SUCCESS);
    }

    // Returns the Win32 status rather than asserting, so SetUp can check it. The key is opened for
    // setting values only.
    LONG DeleteValue(const std::string& name)
    {
        HKEY key = NULL;
        LONG status = RegOpenKeyExA(HKEY_CURRENT_USER, StorePath().c_str(), 0, KEY_SET_VALUE, &key);
        if (status != ERROR_SUCCESS)
            return status;
        status = RegDeleteValueA(key, name.c_str());
        RegCloseKey(key);
        return status;
    }
};

TEST_P(DamagedValueTest, LoadLikeKeepsTheDefaultOfTheDamagedEntryOnly)
{
    const DamageCase& damage = GetParam();
    const boost::shared_ptr<XDataHolder> defaults = DefaultsOfEveryType();
    const boost::shared_ptr<XDataHolder> saved = HolderOfEveryType();
    // The float entry is compared with the six-digit value the registry text gives back, not the
    // original.
    saved->SetFloat(kFloatKey, 0.123457f); // as the registry gives it back

    boost::shared_ptr<XDataHolder> loaded;
    // LoadLike must not throw for any kind of damage.
    ASSERT_NO_THROW(loaded = WPersistantDataReaderWriterUsingRegistry(subKey).LoadLike(defaults));
    ASSERT_TRUE(loaded);

    // Every entry: the default for the damaged one, the saved value for the others.
    const boost::shared_ptr<XDataHolder> expected = saved->CloneHolder();
    // Only the damaged key takes its default; every other entry keeps the value from saved.
    switch (damage.key)
    {
    case kUnsignedLongKey:
        expected->SetUnsignedLong(kUnsignedLongKey, defaults->GetUnsignedLong(kUnsignedLongKey));
        break;
    case kLongKey:
        expected->SetLong(kLongKey, defaults->GetLong(kLongKey));
        break;
    case kDoubleKey:
        expected->SetDouble(kDoubleKey, defaults->GetDouble(kDoubleKey));
        break;
    case kFloatKey:
        expected->SetFloat(kFloatKey, defaults->GetFloat(kFloatKey));
        break;
    case kStringKey:
        expected->SetString(kStringKey, defaults->GetString(kStringKey));
        break;
    case kBoolKey:
        expected->SetBool(kBoolKey, defaults->GetBool(kBoolKey));
        break;
    }
    EXPECT_EQ(loaded->GetUnsignedLong(kUnsignedLongKey), expected->GetUnsignedLong(kUnsignedLongKey));
    EXPECT_EQ(loaded->GetLong(kLongKey), expected->GetLong(kLongKey));
    EXPECT_EQ(loaded->GetDouble(kDoubleKey), expected->GetDouble(kDoubleKey));
    EXPECT_EQ(loaded->GetFloat(kFloatKey), expected->GetFloat(kFloatKey));
    EXPECT_EQ(loaded->GetString(kStringKey), expected->GetString(kStringKey));
    EXPECT_EQ(loaded->GetBool(kBoolKey), expected->GetBool(kBoolKey));
}

TEST_P(DamagedValueTest, LoadWithoutDefaultsReportsTheDamage)
{
    const DamageCase& damage = GetParam();
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    // The schema refers to its holder, which must outlive it.
    const boost::shared_ptr<XDataHolder> defaults = DefaultsOfEveryType();
    const boost::shared_ptr<XDataHolderSchema> schema = defaults->GetSchema();
    // Missing values and unusable content raise WRegistryException with codes 2 and 3 and their
    // own texts, while a wrong registry type fails an assertion instead.
    switch (damage.failure)
    {
    case DamageCase::kNotFound:
    case DamageCase::kUnusable:
        try
        {
            store.Load(schema);
            FAIL() << "no exception";
        }
        catch (const WRegistryException& error)
        {
            const bool notFound = damage.failure == DamageCase::kNotFound;
            EXPECT_EQ(error.GetCode(), notFound ? 2 : 3);
            EXPECT_EQ(error.GetBasicDescription(), notFound
                                                       ? "the requested value could not be found (Windows)"
                                                       : "a read error occurred while reading settings from Windows");
            EXPECT_TRUE(IsLocatedText(error.GetDescription(), error.GetBasicDescription(), "WRegistryKey.cpp"));
        }
        break;
    case DamageCase::kWrongType:
        try
        {
            store.Load(schema);
            FAIL() << "no exception";
        }
        catch (const XAssertionFailedException& error)
        {
            EXPECT_TRUE(IsLocatedText(error.GetDescription(), "An assertion failed.", "WRegistryKey.cpp"));
        }
        break;
    }
}

// Every entry type has a missing case. Wrong types include a bool stored as REG_SZ text, since
// bools need REG_DWORD. Unusable content covers a two-byte DWORD, numbers beyond the double or
// float range, NaN forms and infinities; "1e39" and "-3.5e38" fit a double but not a float.
const DamageCase kDamages[] = {
    {"missing unsigned long", kUnsignedLongKey, false, REG_NONE, "", DamageCase::kNotFound},
    {"missing long", kLongKey, false, REG_NONE, "", DamageCase::kNotFound},
    {"missing double", kDoubleKey, false, REG_NONE, "", DamageCase::kNotFound},
    {"missing float", kFloatKey, false, REG_NONE, "", DamageCase::kNotFound},
    {"missing string", kStringKey, false, REG_NONE, "", DamageCase::kNotFound},
    {"missing bool", kBoolKey, false, REG_NONE, "", DamageCase::kNotFound},
    {"long as dword", kLongKey, true, REG_DWORD, Dword(5), DamageCase::kWrongType},
    {"string as dword", kStringKey, true, REG_DWORD, Dword(5), DamageCase::kWrongType},
    {"string as expandable text", kStringKey, true, REG_EXPAND_SZ, Text("x"), DamageCase::kWrongType},
    {"double as binary", kDoubleKey, true, REG_BINARY, "\x01\x02", DamageCase::kWrongType},
    {"bool as text", kBoolKey, true, REG_SZ, Text("1"), DamageCase::kWrongType},
    {"bool as short dword", kBoolKey, true, REG_DWORD, std::string("\x01\x00", 2), DamageCase::kUnusable},
    {"double beyond range", kDoubleKey, true, REG_SZ, Text("1e999"), DamageCase::kUnusable},
    {"double beyond negative range", kDoubleKey, true, REG_SZ, Text("-1e400"), DamageCase::kUnusable},
    {"float beyond float range", kFloatKey, true, REG_SZ, Text("1e39"), DamageCase::kUnusable},
    {"float beyond negative float range", kFloatKey, true, REG_SZ, Text("-3.5e38"), DamageCase::kUnusable},
    {"double not a number", kDoubleKey, true, REG_SZ, Text("nan"), DamageCase::kUnusable},
    {"double infinite", kDoubleKey, true, REG_SZ, Text(" -Infinity"), DamageCase::kUnusable},
    {"float not a number", kFloatKey, true, REG_SZ, Text("NaN(1)"), DamageCase::kUnusable},
    {"float infinite", kFloatKey, true, REG_SZ, Text("+inf"), DamageCase::kUnusable},
};

// Turns `what` into a gtest test name by replacing each non-alphanumeric character with an
// underscore, so "missing unsigned long" becomes "missing_unsigned_long". The cast to unsigned
// char keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedValueTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A parameter object of two settings, as a filter keeps them.
class TwoSettings : public XSelfDescriber
{
public:
    // Two settings whose description holds the float at key 0 and the string at key 1.
    TwoSettings(float amount, const std::string& name) : amount(amount), name(name) {}

    // CreateFromDescription reads keys 0 and 1 with the same types, so these two methods must
    // agree on the layout.
    boost::shared_ptr<XDataHolder> Describe() const override
    {
        boost::shared_ptr<XDataHolder> description = CreateDataHolder();
        description->SetFloat(0, amount);
        description->SetString(1, name);
        return description;
    }

    boost::shared_ptr<XSelfDescriber> Clone() const override
    {
        return boost::shared_ptr<XSelfDescriber>(new TwoSettings(*this));
    }

    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& description) const override
    {
        return boost::shared_ptr<XSelfDescriber>(new TwoSettings(description.GetFloat(0), description.GetString(1)));
    }

    float amount;
    std::string name;
};

TEST_F(RegistryStoreTest, RestoredSettingsTakeTheDefaultOfADamagedValueAndTheRestFromTheStore)
{
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    store.Save(TwoSettings(2.5f, "saved").Describe(), true);
    PutText("0", "1e39");

    const boost::shared_ptr<XSelfDescriber> restored = RestoreSelfDescriber(TwoSettings(1.0f, "default"), &store);
    // A reference dynamic_cast throws std::bad_cast if RestoreSelfDescriber returned another type.
    const TwoSettings& settings = dynamic_cast<const TwoSettings&>(*restored);
    EXPECT_EQ(settings.amount, 1.0f);
    EXPECT_EQ(settings.name, "saved");
}

TEST_F(RegistryStoreTest, LargestFloatStillFits)
{
    // The six-digit text of the largest float rounds down, so it stays in float range and must
    // load instead of counting as unusable.
    PutText("0", "3.40282e+38");
    boost::shared_ptr<XDataHolder> defaults = CreateDataHolder();
    defaults->SetFloat(0, 1.0f);
    EXPECT_EQ(WPersistantDataReaderWriterUsingRegistry(subKey).LoadLike(defaults)->GetFloat(0),
              static_cast<float>(3.40282e+38));
}

TEST_F(RegistryStoreTest, EntriesNotStoredKeepTheirDefaults)
{
    // A store written by an older version that knew fewer entries.
    PutText("0", "12");
    boost::shared_ptr<XDataHolder> defaults = CreateDataHolder();
    defaults->SetLong(0, 1);
    defaults->SetLong(1, 2);
    // Value 1 does not exist, so its default 2 stays while value 0 is read as 12.
    const boost::shared_ptr<XDataHolder> loaded = WPersistantDataReaderWriterUsingRegistry(subKey).LoadLike(defaults);
    EXPECT_EQ(loaded->GetLong(0), 12);
    EXPECT_EQ(loaded->GetLong(1), 2);
}

// With create set false and no store key, Save raises code 4 and creates nothing. Once the key
// exists, the same store object saves normally.
TEST_F(RegistryStoreTest, SaveWithoutCreatingNeedsTheStoreKey)
{
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    try
    {
        store.Save(HolderOfEveryType(), false);
        FAIL() << "no exception";
    }
    catch (const WRegistryException& error)
    {
        EXPECT_EQ(error.GetCode(), 4);
        EXPECT_EQ(error.GetBasicDescription(), "a write error occurred while reading settings from Windows");
        EXPECT_TRUE(error.HasSourceLocation());
    }
    EXPECT_FALSE(StoreKeyExists());

    CreateStoreKey();
    store.Save(HolderOfEveryType(), false);
    EXPECT_EQ(GetValue("4").data, Text("Hello, world"));
}

TEST_F(RegistryStoreTest, StoreKeyThatCannotBeCreatedRaisesCodeSix)
{
    // A key name longer than the registry allows cannot be created.
    subKey = std::string(300, 'k');
    try
    {
        // The sub-key is too long to create, so Save with create set true raises code 6 instead of
        // code 4.
        WPersistantDataReaderWriterUsingRegistry(subKey).Save(HolderOfEveryType(), true);
        FAIL() << "no exception";
    }
    catch (const WRegistryException& error)
    {
        EXPECT_EQ(error.GetCode(), 6);
        EXPECT_EQ(error.GetBasicDescription(),
                  "there was a problem creating a location for saving or loading settings (Windows)");
        EXPECT_TRUE(IsLocatedText(error.GetDescription(), error.GetBasicDescription(), "WRegistryKey.cpp"));
    }
}

// A null schema or holder fails a check before any registry access, so the store key is never
// created. LoadLike's check raises a different exception type from the other two.
TEST_F(RegistryStoreTest, MissingArgumentsFailTheirChecks)
{
    WPersistantDataReaderWriterUsingRegistry store(subKey);
    EXPECT_THROW(store.Load(boost::shared_ptr<XDataHolderSchema>()), XAssertionFailedException);
    EXPECT_THROW(store.LoadLike(boost::shared_ptr<XDataHolder>()), XBoostAssertionException);
    EXPECT_THROW(store.Save(boost::shared_ptr<XDataHolder>(), true), XAssertionFailedException);
    EXPECT_FALSE(StoreKeyExists());
}

// RegistryKeyExists and DeleteRegistryKey take the root path and the sub-key separately. Deleting
// a key that is already gone raises code 5.
TEST_F(RegistryStoreTest, KeysAreFoundAndDeletedUnderTheGivenRoot)
{
    EXPECT_FALSE(RegistryKeyExists(kStoreRoot, subKey));
    CreateStoreKey();
    EXPECT_TRUE(RegistryKeyExists(kStoreRoot, subKey));
    DeleteRegistryKey(kStoreRoot, subKey);
    EXPECT_FALSE(RegistryKeyExists(kStoreRoot, subKey));
    try
    {
        DeleteRegistryKey(kStoreRoot, subKey);
        FAIL() << "no exception";
    }
    catch (const WRegistryException& error)
    {
        EXPECT_EQ(error.GetCode(), 5);
        EXPECT_EQ(error.GetBasicDescription(), "the key specified could not be deleted (Windows)");
    }
}

TEST_F(RegistryStoreTest, RootKeyPathIsTheMakersSoftwareKey)
{
    // The root path matches kStoreRoot, trailing backslash included, so that the fixture's paths
    // name the same keys as the store.
    EXPECT_EQ(WPersistantDataReaderWriterUsingRegistry(subKey).RootKeyPath(), "SOFTWARE\\Pellucine\\");
}
} // namespace
