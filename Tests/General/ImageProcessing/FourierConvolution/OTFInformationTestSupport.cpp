/*
 * Supplies product parameters and a test environment for the OTF tests. ProductParameters
 * describes itself as nothing and clones by copying. The environment is registered once through
 * UseCameraFileBesideTheProgram. Before the tests it redirects application data to a temporary
 * folder, clears the last-camera key and writes the camera file; afterwards it undoes each step.
 */
#include "OTFInformationTestSupport.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationDataRedirection.h"

ProductParameters::ProductParameters(float amount) : XParametersThatCanProvideOTFInformation(amount)
{
}

boost::shared_ptr<XDataHolder> ProductParameters::Describe() const
{
    return boost::shared_ptr<XDataHolder>();
}

boost::shared_ptr<XSelfDescriber> ProductParameters::Clone() const
{
    return boost::shared_ptr<XSelfDescriber>(new ProductParameters(*this));
}

boost::shared_ptr<XSelfDescriber> ProductParameters::CreateFromDescription(const XDataHolder&) const
{
    // The description is ignored and a copy of this object is returned.
    return Clone();
}

namespace
{
std::string BesideTheProgram(const char* name)
{
    char path[MAX_PATH] = "";
    // The string takes the length GetModuleFileNameA reports. On failure that length is 0, rfind
    // gives npos, and npos + 1 wraps to 0, leaving only the name.
    const std::string file(path, GetModuleFileNameA(NULL, path, MAX_PATH));
    return file.substr(0, file.rfind('\\') + 1) + name;
}

class CameraFileEnvironment : public ::testing::Environment
{
public:
    explicit CameraFileEnvironment(const char* cameraFile) : cameraFile(cameraFile) {}

    void SetUp() override
    {
        applicationData = TemporaryFolderOfTheProcess("pellucin-otf-");
        redirection.reset(new ApplicationDataRedirection());
        redirection->RedirectTo(applicationData);
        DeleteLastCameraKey();
        // The old file is removed first, so a null camera file leaves none.
        std::remove(BesideTheProgram("cameradetails.xml").c_str());
        if (cameraFile != nullptr)
            std::ofstream(BesideTheProgram("cameradetails.xml").c_str()) << cameraFile;
    }

    void TearDown() override
    {
        // The redirection ends before its folder is deleted.
        redirection.reset();
        DeleteLastCameraKey();
        std::remove(BesideTheProgram("cameradetails.xml").c_str());
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(applicationData), ignored);
    }

private:
    const char* cameraFile;
    std::string applicationData;
    std::unique_ptr<ApplicationDataRedirection> redirection;
};
}

// Google Test takes ownership of the environment.
void UseCameraFileBesideTheProgram(const char* cameraFile)
{
    ::testing::AddGlobalTestEnvironment(new CameraFileEnvironment(cameraFile));
}
