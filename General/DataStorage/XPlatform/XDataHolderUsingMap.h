/*
 * Declares the map-based holder: a std::map from int key to boost::any, with private Get and Set
 * templates that each typed getter and setter forwards to. GetValues exposes the map read-only so
 * the schema can hand its iterators to a schema iterator.
 */
#ifndef XDATAHOLDERUSINGMAP_H
#define XDATAHOLDERUSINGMAP_H

#include <map>

#include <boost/any.hpp>

#include "XDataHolder.h"

// The data holder of the program: an ordered map from key to value. Copies
// copy every value.
class XDataHolderUsingMap : public XDataHolder
{
public:
    typedef std::map<int, boost::any> ValueMap;

    bool HasKey(int key) const override;

    unsigned long GetUnsignedLong(int key) const override;
    long GetLong(int key) const override;
    double GetDouble(int key) const override;
    float GetFloat(int key) const override;
    std::string GetString(int key) const override;
    bool GetBool(int key) const override;

    void SetUnsignedLong(int key, const unsigned long& value) override;
    void SetLong(int key, const long& value) override;
    void SetDouble(int key, const double& value) override;
    void SetFloat(int key, const float& value) override;
    void SetString(int key, const std::string& value) override;
    void SetBool(int key, const bool& value) override;

    void Remove(int key) override;

    boost::shared_ptr<XDataHolder> CloneHolder() const override;
    const std::type_info& GetTypeOf(int key) const override;
    boost::shared_ptr<XDataHolderSchema> GetSchema() const override;

    const ValueMap& GetValues() const;

private:
    const boost::any& ValueOf(int key) const;

    template <typename Value>
    Value Get(int key) const;

    template <typename Value>
    void Set(int key, const Value& value);

    // Keys stay sorted by int, which gives schema iterators their ascending order.
    ValueMap values;
};

#endif
