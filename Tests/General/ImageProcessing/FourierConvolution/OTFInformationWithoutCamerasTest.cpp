// The status text when the user is to choose a camera and no camera file was found.

#include <gtest/gtest.h>

#include "ExifTestSupport.h"
#include "FakeEXIFHost.h"
#include "OTFInformationTestSupport.h"

namespace
{
const bool noCameraFile = (UseCameraFileBesideTheProgram(nullptr), true);
}

TEST(OTFInformationWithoutCameras, StatusAsksToContactSupport)
{
    ResetEXIFAnswer();
    ExifBlockBuilder b(false);
    EXIFAnswer().block = b.ExifRational(33437, 4, 1).Build();
    FakeEXIFHostCall call;
    const ProductParameters parameters(1.0f);
    ASSERT_TRUE(parameters.HasCameraSelection());
    EXPECT_EQ("NO CAMERA PROFILES LOADED - contact support@pellucine.com for assistance.",
              parameters.GetCameraStatusMessage(true));
    EXPECT_FALSE(parameters.GetOTFParameters()->IsStokseth());
}
