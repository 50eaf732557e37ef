// Where the process's camera collection comes from: the camera file in the maker's common
// folder, else beside the plug-in.
#include "XKnownCameraCollection.h"

#include "FileCandidates.h"
#include "XIOException.h"
#include "XPreferenceFolders.h"

namespace
{
const char kCameraFileName[] = "cameradetails.xml";
}

XKnownCameraCollection* CreateKnownCameraCollection()
{
    const FileCandidates candidates(kCameraFileName, false /*preferSecond*/);
    XKnownCameraCollection* collection = new XKnownCameraCollection(candidates.first, candidates.second);
    if (!collection->IsLoaded())
    {
        // The place where the camera file belongs is made for the next run. Without it
        // the filters still work, with the placeholders alone.
        try
        {
            GetCommonPreferencesDirectory();
        }
        catch (const XIOException&)
        {
        }
    }
    return collection;
}

XKnownCameraCollection& XKnownCameraCollection::Instance()
{
    // Never destroyed: selections may still use it while the plug-in's statics go.
    static XKnownCameraCollection* const collection = CreateKnownCameraCollection();
    return *collection;
}

XKnownCameraCollection& GetKnownCameraCollection()
{
    return XKnownCameraCollection::Instance();
}

bool IsKnownCameraCollectionLoaded()
{
    return XKnownCameraCollection::Instance().IsLoaded();
}
