/*
 * The fixed texts heading the camera lists, each with a leading blank.
 */
#include "CameraPlaceholders.h"

std::string CameraMakePlaceholder()
{
    return " Manufacturer...";
}

std::string CameraModelPlaceholder()
{
    return " Model...";
}
