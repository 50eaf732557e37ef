#ifndef XDATAHOLDER_H
#define XDATAHOLDER_H

#include <string>
#include <typeinfo>

#include <boost/shared_ptr.hpp>

class XDataHolderSchema;

// A small typed key-value store: a parameter object describes itself into one,
// a storage back end writes and reads it, and a new parameter object is built
// back from it.
//
// Getters take the value out as exactly the stored type; no conversion is made.
// They raise XDataHolderException code 1 for an absent key and code 2 for a
// value of another type (both located, so reported as internal faults).
class XDataHolder
{
public:
    virtual ~XDataHolder();

    virtual bool HasKey(int key) const = 0;
    // Whether every key from first to last is present; true when first > last.
    virtual bool HasKeys(int first, int last) const;

    virtual unsigned long GetUnsignedLong(int key) const = 0;
    virtual long GetLong(int key) const = 0;
    virtual double GetDouble(int key) const = 0;
    virtual float GetFloat(int key) const = 0;
    virtual std::string GetString(int key) const = 0;
    virtual bool GetBool(int key) const = 0;

    // Setters insert the key or replace its value, type included.
    virtual void SetUnsignedLong(int key, const unsigned long& value) = 0;
    virtual void SetLong(int key, const long& value) = 0;
    virtual void SetDouble(int key, const double& value) = 0;
    virtual void SetFloat(int key, const float& value) = 0;
    virtual void SetString(int key, const std::string& value) = 0;
    virtual void SetBool(int key, const bool& value) = 0;

    // Erases the key when present.
    virtual void Remove(int key) = 0;

    virtual boost::shared_ptr<XDataHolder> CloneHolder() const = 0;

    // The type of the key's value (void for an empty value); code 1 when absent.
    virtual const std::type_info& GetTypeOf(int key) const = 0;

    // A schema bound to this holder; the holder must outlive it and its
    // iterators.
    virtual boost::shared_ptr<XDataHolderSchema> GetSchema() const = 0;
};

#endif
