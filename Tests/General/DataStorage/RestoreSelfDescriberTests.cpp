#include <gtest/gtest.h>

#include "CreateDataHolder.h"
#include "RestoreSelfDescriber.h"
#include "XDataHolder.h"
#include "XDataHolderException.h"
#include "XDataHolderSchema.h"
#include "XExceptionWithString.h"
#include "XSchemaIterator.h"

namespace
{
// A parameter object with two persistent values.
class Parameters : public XSelfDescriber
{
public:
    // amount is stored as a float under key 0 and radius as a long under key 1.
    Parameters(float amount, long radius) : amount(amount), radius(radius) {}

    boost::shared_ptr<XDataHolder> Describe() const override
    {
        boost::shared_ptr<XDataHolder> description = CreateDataHolder();
        description->SetFloat(0, amount);
        description->SetLong(1, radius);
        return description;
    }

    boost::shared_ptr<XSelfDescriber> Clone() const override
    {
        return boost::shared_ptr<XSelfDescriber>(new Parameters(*this));
    }

    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& description) const override
    {
        // Reading a key of another type raises the holder's type-mismatch exception, which the
        // last test relies on.
        return boost::shared_ptr<XSelfDescriber>(new Parameters(description.GetFloat(0), description.GetLong(1)));
    }

    float amount;
    long radius;
};

// Answers LoadLike with a prepared holder and remembers the keys it was asked
// for.
class FakeReader : public XPersistantDataReader
{
public:
    explicit FakeReader(const boost::shared_ptr<XDataHolder>& stored) : stored(stored) {}

    boost::shared_ptr<XDataHolder> Load(boost::shared_ptr<XDataHolderSchema> schema) override
    {
        for (boost::shared_ptr<XSchemaIterator> it = schema->CreateIterator(); it->IsValid(); it->Advance())
            askedKeys.push_back(it->Key() * 10 + it->TypeCode());
        // The prepared holder comes back whatever was asked; a null one stands for nothing stored.
        return stored;
    }

    boost::shared_ptr<XDataHolder> LoadLike(boost::shared_ptr<XDataHolder> like) override
    {
        // Goes through Load, so requests are recorded by either entry point.
        return Load(like->GetSchema());
    }

    boost::shared_ptr<XDataHolder> stored;
    std::vector<int> askedKeys;
};

class FailingReader : public XPersistantDataReader
{
public:
    boost::shared_ptr<XDataHolder> Load(boost::shared_ptr<XDataHolderSchema>) override
    {
        // Both entry points throw, whichever one the restore uses.
        throw XExceptionWithString("storage failed");
    }

    boost::shared_ptr<XDataHolder> LoadLike(boost::shared_ptr<XDataHolder>) override
    {
        throw XExceptionWithString("storage failed");
    }
};

const Parameters& AsParameters(const boost::shared_ptr<XSelfDescriber>& object)
{
    // A reference dynamic_cast throws std::bad_cast if the restored object is not Parameters.
    return dynamic_cast<const Parameters&>(*object);
}
}

TEST(RestoreSelfDescriberTest, WithoutReaderGivesACopyOfTheDefaults)
{
    const Parameters defaults(0.5f, 3);
    const boost::shared_ptr<XSelfDescriber> restored = RestoreSelfDescriber(defaults, 0);
    // A separate object, not the defaults themselves.
    EXPECT_NE(&defaults, restored.get());
    EXPECT_EQ(0.5f, AsParameters(restored).amount);
}

TEST(RestoreSelfDescriberTest, NothingStoredGivesACopyOfTheDefaults)
{
    const Parameters defaults(0.5f, 3);
    // The extra parentheses keep this from being parsed as a function declaration; the reader
    // holds a null holder.
    FakeReader reader((boost::shared_ptr<XDataHolder>()));
    const boost::shared_ptr<XSelfDescriber> restored = RestoreSelfDescriber(defaults, &reader);
    EXPECT_NE(&defaults, restored.get());
    EXPECT_EQ(3L, AsParameters(restored).radius);
    // The reader was asked for key 0 as float and key 1 as long, even though it had nothing to
    // return.
    EXPECT_EQ((std::vector<int>{4, 12}), reader.askedKeys);
}

TEST(RestoreSelfDescriberTest, StoredValuesBuildTheObject)
{
    const Parameters defaults(0.5f, 3);
    const boost::shared_ptr<XDataHolder> stored = CreateDataHolder();
    stored->SetFloat(0, 0.25f);
    stored->SetLong(1, 9L);
    FakeReader reader(stored);
    const boost::shared_ptr<XSelfDescriber> restored = RestoreSelfDescriber(defaults, &reader);
    EXPECT_EQ(0.25f, AsParameters(restored).amount);
    EXPECT_EQ(9L, AsParameters(restored).radius);
}

TEST(RestoreSelfDescriberTest, StorageAndHolderErrorsPassThrough)
{
    const Parameters defaults(0.5f, 3);
    FailingReader failing;
    // The reader's exception is not replaced by a copy of the defaults.
    EXPECT_THROW(RestoreSelfDescriber(defaults, &failing), XExceptionWithString);

    const boost::shared_ptr<XDataHolder> wrongType = CreateDataHolder();
    // A double under key 0 where Parameters reads a float makes GetFloat raise the type mismatch.
    wrongType->SetDouble(0, 0.25);
    wrongType->SetLong(1, 9L);
    FakeReader reader(wrongType);
    EXPECT_THROW(RestoreSelfDescriber(defaults, &reader), XDataHolderException);
}
