#ifndef XPSBROWSEURLTHROUGHHOST_H
#define XPSBROWSEURLTHROUGHHOST_H

#include <string>

// Asks the host to open the address in the user's browser through its GetFileList
// suite (version 4). The host's answer is not looked at; a host without the suite makes
// the acquisition throw XOSErrException.
void BrowseURLThroughHost(const std::string& url);

#endif
