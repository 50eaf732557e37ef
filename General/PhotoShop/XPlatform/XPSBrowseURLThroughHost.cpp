/*
 * Opens a URL in the user's browser by acquiring the host's GetFileList suite and calling its
 * browseUrl.
 */
#include "XPSBrowseURLThroughHost.h"

#include "HostSuites.h"
#include "XPSSuiteHolder.h"

void BrowseURLThroughHost(const std::string& url)
{
    XPSSuiteHolder holder(kPSGetFileListSuiteName, kPSGetFileListSuiteVersion4);
    holder.Acquire();
    static_cast<const PSGetFileListSuite4*>(holder.GetSuite())->browseUrl(url.c_str());
}
