// Fuzz target of the camera-file reader: any text is read without a fault or an exception,
// and every camera it keeps is listed under its maker with a finite pixel size above zero.
#include <cmath>
#include <cstdlib>
#include <string>

#include "XException.h"
#include "XKnownCameraCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try
    {
        XKnownCameraCollection collection((XKnownCameraCollection::Path()), XKnownCameraCollection::Path());
        collection.LoadText(text);
        const boost::shared_ptr<std::vector<std::string>> makes = collection.GetManufacturers();
        for (const std::string& make : *makes)
        {
            const boost::shared_ptr<std::vector<std::string>> models = collection.GetModels(make);
            for (const std::string& model : *models)
            {
                if (!collection.IsKnownCamera(make, model))
                    std::abort();
                const boost::shared_ptr<XCameraModelDetails> details = collection.FindDetails(make, model);
                if (details && !(std::isfinite(details->GetPixelSize()) && details->GetPixelSize() > 0))
                    std::abort();
            }
        }
    }
    catch (const XException&)
    {
        std::abort();
    }
    return 0;
}
