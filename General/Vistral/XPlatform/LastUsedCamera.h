#ifndef LASTUSEDCAMERA_H
#define LASTUSEDCAMERA_H

#include <string>

#include <boost/shared_ptr.hpp>

// The camera the user last chose in any of the filters, kept per user. The texts are
// empty (never an empty pointer) before anything was stored; each Set saves at once.
boost::shared_ptr<std::string> GetLastCameraMake();
boost::shared_ptr<std::string> GetLastCameraModel();
void SetLastCameraMake(const std::string& make);
void SetLastCameraModel(const std::string& model);

#endif
