#ifndef CAMERAPLACEHOLDERS_H
#define CAMERAPLACEHOLDERS_H

#include <string>

// The first entries of the camera lists, standing for "nothing chosen yet". The leading
// blank sorts them before every manufacturer and model name.
std::string CameraMakePlaceholder();  // " Manufacturer..."
std::string CameraModelPlaceholder(); // " Model..."

#endif
