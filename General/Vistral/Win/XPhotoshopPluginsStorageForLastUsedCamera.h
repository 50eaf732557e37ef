#ifndef XPHOTOSHOPPLUGINSSTORAGEFORLASTUSEDCAMERA_H
#define XPHOTOSHOPPLUGINSSTORAGEFORLASTUSEDCAMERA_H

#include <string>

#include <boost/shared_ptr.hpp>

class XDataHolder;
class XPersistantDataReaderWriter;

// The last camera chosen, kept under the registry sub-key "LastCamera" that all the
// filters share: value "0" the manufacturer, value "1" the model. The registry is read
// once, when the store is made; each change writes both values at once.
class XPhotoshopPluginsStorageForLastUsedCamera
{
public:
    enum Key
    {
        kMake = 0,
        kModel = 1
    };

    // The store of the process, made at the first use.
    static XPhotoshopPluginsStorageForLastUsedCamera& Instance();

    // Reads the stored values. A value missing from the key (or damaged) keeps its empty
    // default; without the key both are empty.
    XPhotoshopPluginsStorageForLastUsedCamera();

    // The holder of the two texts, made with empty texts when nothing was loaded.
    boost::shared_ptr<XDataHolder> GetHolder();
    // The stored text of the key, or empty when the holder lacks it.
    boost::shared_ptr<std::string> Get(int key);
    // Stores the text and saves both values, creating the key when needed.
    void Set(int key, const std::string& text);

private:
    boost::shared_ptr<XDataHolder> holder;
    boost::shared_ptr<XPersistantDataReaderWriter> store;
};

#endif
