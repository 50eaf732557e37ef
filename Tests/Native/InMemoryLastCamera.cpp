// The last camera kept in memory, for the native build where there is no registry.
#include "LastUsedCamera.h"

namespace
{
std::string make;
std::string model;
}

boost::shared_ptr<std::string> GetLastCameraMake()
{
    return boost::shared_ptr<std::string>(new std::string(make));
}

boost::shared_ptr<std::string> GetLastCameraModel()
{
    return boost::shared_ptr<std::string>(new std::string(model));
}

void SetLastCameraMake(const std::string& newMake)
{
    make = newMake;
}

void SetLastCameraModel(const std::string& newModel)
{
    model = newModel;
}
