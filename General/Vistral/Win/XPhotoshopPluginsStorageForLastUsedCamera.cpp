/*
 * Keeps the last chosen camera make and model in a process-wide store backed by the registry
 * sub-key "LastCamera". Instance builds the store on first use, and its constructor loads the
 * saved values over a holder of empty defaults. The four free functions map the make and the model
 * onto keys kMake and kModel. They read through Get and write through Set, which saves the whole
 * holder after every change.
 */
#include "XPhotoshopPluginsStorageForLastUsedCamera.h"

#include "CreateDataHolder.h"
#include "LastUsedCamera.h"
#include "WPersistantDataReaderWriterUsingRegistry.h"
#include "XAssert.h"

XPhotoshopPluginsStorageForLastUsedCamera& XPhotoshopPluginsStorageForLastUsedCamera::Instance()
{
    static boost::shared_ptr<XPhotoshopPluginsStorageForLastUsedCamera> instance(
        new XPhotoshopPluginsStorageForLastUsedCamera());
    return *instance;
}

XPhotoshopPluginsStorageForLastUsedCamera::XPhotoshopPluginsStorageForLastUsedCamera()
    : store(new WPersistantDataReaderWriterUsingRegistry("LastCamera"))
{
    // Loading like the defaults keeps a default for a value the key lacks, so a key
    // left half-written does not fail every later run.
    holder = store->LoadLike(GetHolder());
}

// The holder is made lazily: on the constructor's call it is still empty, so this builds the
// defaults that LoadLike is given.
boost::shared_ptr<XDataHolder> XPhotoshopPluginsStorageForLastUsedCamera::GetHolder()
{
    if (!holder)
    {
        holder = CreateDataHolder();
        XASSERT(holder);
        holder->SetString(kMake, "");
        holder->SetString(kModel, "");
    }
    return holder;
}

boost::shared_ptr<std::string> XPhotoshopPluginsStorageForLastUsedCamera::Get(int key)
{
    const boost::shared_ptr<XDataHolder> values = GetHolder();
    // A key the holder lacks gives an empty pointer rather than an empty text;
    // GetLastUsedManufacturer and GetLastUsedModel check for that.
    if (!values->HasKey(key))
        return boost::shared_ptr<std::string>();
    return boost::shared_ptr<std::string>(new std::string(values->GetString(key)));
}

void XPhotoshopPluginsStorageForLastUsedCamera::Set(int key, const std::string& text)
{
    GetHolder()->SetString(key, text);
    store->Save(GetHolder(), true);
}

boost::shared_ptr<std::string> GetLastCameraMake()
{
    return XPhotoshopPluginsStorageForLastUsedCamera::Instance().Get(XPhotoshopPluginsStorageForLastUsedCamera::kMake);
}

boost::shared_ptr<std::string> GetLastCameraModel()
{
    return XPhotoshopPluginsStorageForLastUsedCamera::Instance().Get(XPhotoshopPluginsStorageForLastUsedCamera::kModel);
}

void SetLastCameraMake(const std::string& make)
{
    XPhotoshopPluginsStorageForLastUsedCamera::Instance().Set(XPhotoshopPluginsStorageForLastUsedCamera::kMake, make);
}

void SetLastCameraModel(const std::string& model)
{
    XPhotoshopPluginsStorageForLastUsedCamera::Instance().Set(XPhotoshopPluginsStorageForLastUsedCamera::kModel, model);
}
