// OTF parameters from the document's EXIF data or the user's camera: the model per level,
// the camera selection, the status texts and the EXIF suggestion, over a fake host's EXIF
// property and a camera file beside the test program.

#include <gtest/gtest.h>

#include <string>

#include "ExifTestSupport.h"
#include "FakeEXIFHost.h"
#include "HostCodes.h"
#include "OTFInformationTestSupport.h"
#include "XAssertionFailedException.h"
#include "XPixelSizeFromUserCameraSelection.h"
#include "XStoksethOTFParameters.h"

namespace
{
// EXIF tag numbers the test blocks carry: make and model as text, f-number and resolution as
// rationals, the unit as a short.
const int kMake = 271;
const int kModel = 272;
const int kFNumber = 33437;
const int kResolution = 41486;
const int kUnit = 41488;

// The comma expression registers the camera-file environment during static initialisation, before
// any test runs. The file offers manufacturer Zeta with model Z1 at a pixel size of 8.47e-6.
const bool cameraFileInstalled =
    (UseCameraFileBesideTheProgram("<manufacturer><name>Zeta</name>"
                                   "<camera><model>Z1</model><pixelsize>8.47e-6</pixelsize></camera>"
                                   "</manufacturer>"),
     true);

// f/2.8 on pixels of 8.47 micrometres.
Bytes CompleteOptics()
{
    ExifBlockBuilder b(false);
    // 28/10 gives f/2.8 and 847/100 gives the 8.47 resolution figure.
    return b.ExifRational(kFNumber, 28, 10).ExifRational(kResolution, 847, 100).ExifShort(kUnit, 5).Build();
}

// A null make or model leaves that tag out, which the suggestion test relies on.
Bytes FNumberOnly(const char* make, const char* model)
{
    ExifBlockBuilder b(true);
    b.ExifRational(kFNumber, 28, 10);
    if (make != nullptr)
        b.ExifText(kMake, make);
    if (model != nullptr)
        b.ExifText(kModel, model);
    return b.Build();
}

// Each test starts from a reset EXIF answer, so one test's block or error does not reach the next.
class OTFInformation : public ::testing::Test
{
protected:
    void SetUp() override { ResetEXIFAnswer(); }
};

// ASSERT_TRUE returns from the helper on failure, so the dynamic_cast, which throws on a
// mismatched reference, is only reached for a Stokseth model. Pixel size is compared with a float
// tolerance because it is scaled per level.
void ExpectStokseth(const XOTFParameters& parameters, float radius, float fNumber, float pixelSize)
{
    ASSERT_TRUE(parameters.IsStokseth());
    const XStoksethOTFParameters& stokseth = dynamic_cast<const XStoksethOTFParameters&>(parameters);
    EXPECT_EQ(radius, stokseth.Radius());
    EXPECT_EQ(fNumber, stokseth.FNumber());
    EXPECT_FLOAT_EQ(pixelSize, stokseth.PixelSize());
}
}

// With no EXIF the model is the disc: level -1 halves the radius from 3.25 to 1.625, and there is
// no camera selection to query.
TEST_F(OTFInformation, WithoutEXIFTheDiscOfTheScaledAmount)
{
    // The call object is created before the parameters, which read the fake host while they are
    // constructed.
    FakeEXIFHostCall call;
    const ProductParameters parameters(3.25f);
    EXPECT_FALSE(parameters.HasCameraSelection());
    EXPECT_THROW(parameters.GetCameraSelection(), XAssertionFailedException);
    EXPECT_THROW(parameters.GetPixelSize(), XAssertionFailedException);
    const boost::shared_ptr<XOTFParameters> otf = parameters.GetOTFParametersForLevel(-1);
    EXPECT_FALSE(otf->IsStokseth());
    EXPECT_EQ(1.625f, otf->Radius());
    EXPECT_EQ(3.25f, parameters.GetOTFParameters()->Radius());
    EXPECT_EQ("Not enough info present for modelling.", parameters.GetCameraStatusMessage(true));
    EXPECT_EQ("", parameters.GetEXIFSuggestion());
    EXPECT_FALSE(CameraSelectionActive(parameters));
}

TEST_F(OTFInformation, HostWithoutTheEXIFPropertySaysSo)
{
    // The error wins over the complete block it comes with, so the model stays the disc.
    EXIFAnswer().error = kPSPropertyUndefined;
    EXIFAnswer().block = CompleteOptics();
    FakeEXIFHostCall call;
    const ProductParameters parameters(3.25f);
    EXPECT_FALSE(parameters.GetOTFParameters()->IsStokseth());
    EXPECT_EQ("This host application does not provide access to the information Vistral requires.",
              parameters.GetCameraStatusMessage(true));
}

TEST_F(OTFInformation, CompleteEXIFOpticsGiveTheStoksethModelPerLevel)
{
    EXIFAnswer().block = CompleteOptics();
    FakeEXIFHostCall call;
    const ProductParameters parameters(3.25f);
    EXPECT_FALSE(parameters.HasCameraSelection());
    EXPECT_TRUE(CameraSelectionActive(parameters));
    // Each level down halves the radius and doubles the pixel size: level -2 gives 3.25 / 4 =
    // 0.8125 and 8.47e-6 * 4 = 3.388e-5.
    ExpectStokseth(*parameters.GetOTFParametersForLevel(0), 3.25f, 2.8f, 8.47e-6f);
    ExpectStokseth(*parameters.GetOTFParametersForLevel(-2), 0.8125f, 2.8f, 3.388e-5f);
    EXPECT_EQ("Camera information has been supplied by EXIF data from the image.",
              parameters.GetCameraStatusMessage(true));
    // The block has no make or model, so there is nothing to suggest.
    EXPECT_EQ("   (No camera suggestion from EXIF)", parameters.GetEXIFSuggestion());
}

TEST_F(OTFInformation, FNumberOnlyAsksForACameraAndUsesItsPixelSize)
{
    EXIFAnswer().block = FNumberOnly("Make1", "Z1");
    FakeEXIFHostCall call;
    ProductParameters parameters(3.25f);
    ASSERT_TRUE(parameters.HasCameraSelection());
    EXPECT_TRUE(parameters.CameraSelectionApplies());
    EXPECT_TRUE(parameters.IsCameraPlaceholderSelected());
    EXPECT_FALSE(parameters.HasValidCameraSelection());
    EXPECT_FALSE(parameters.GetOTFParameters()->IsStokseth()) << "no model chosen yet";
    // With true the status adds the EXIF suggestion; with false it does not.
    EXPECT_EQ("Please select a camera from the list.   (EXIF suggests Make1 Z1)",
              parameters.GetCameraStatusMessage(true));
    EXPECT_EQ("Please select a camera from the list.", parameters.GetCameraStatusMessage(false));

    // Picks the camera from the file installed above.
    parameters.GetCameraSelection()->SetManufacturer("Zeta", true);
    parameters.GetCameraSelection()->SetModel("Z1");
    EXPECT_TRUE(parameters.HasValidCameraSelection());
    EXPECT_EQ(8.47e-6f, parameters.GetPixelSize()) << "the camera file's figure as it stands";
    // Level -1 gives radius 1.625 and pixel size 2 * 8.47e-6.
    ExpectStokseth(*parameters.GetOTFParametersForLevel(-1), 1.625f, 2.8f, 16.94e-6f);
    EXPECT_EQ("Using camera chosen below.   (EXIF suggests Make1 Z1)", parameters.GetCameraStatusMessage(true));

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
    const ProductParameters copy(parameters);
    ASSERT_TRUE(copy.HasCameraSelection());
    // The copy has its own camera selection: changing the original's model to " Model..." leaves
    // the copy valid.
    EXPECT_NE(parameters.GetCameraSelection(), copy.GetCameraSelection()) << "a deep copy";
    EXPECT_EQ("Z1", copy.GetCameraSelection()->GetModel());
    parameters.GetCameraSelection()->SetModel(" Model...");
    EXPECT_TRUE(copy.HasValidCameraSelection());
    EXPECT_FALSE(parameters.HasValidCameraSelection());

    // New parameters start at the camera chosen last.
    parameters.GetCameraSelection()->SetModel("Z1");
    // The call from the start of this test is still alive, so next also gets an f-number-only
    // block and a selection, which starts at the camera chosen last.
    const ProductParameters next(1.0f);
    EXPECT_EQ("Zeta", next.GetCameraSelection()->GetManufacturer());
    EXPECT_TRUE(next.HasValidCameraSelection());
}

TEST_F(OTFInformation, SuggestionWithAMakeButNoModelHasAnEmptyModel)
{
    {
        // A make without a model gives an empty model before the closing bracket, while a model
        // without a make gives no suggestion. The inner scope ends the first call before the
        // second block is set.
        EXIFAnswer().block = FNumberOnly("Make1", nullptr);
        FakeEXIFHostCall call;
        EXPECT_EQ("   (EXIF suggests Make1 )", ProductParameters(1.0f).GetEXIFSuggestion());
    }
    EXIFAnswer().block = FNumberOnly(nullptr, "Z1");
    FakeEXIFHostCall call;
    EXPECT_EQ("   (No camera suggestion from EXIF)", ProductParameters(1.0f).GetEXIFSuggestion());
}

TEST_F(OTFInformation, SelectionIsDecidedWhenTheParametersAreMade)
{
    // Parameters built with complete optics still have no selection after the host's answer
    // changes. Their model stays the disc and their status is empty.
    boost::shared_ptr<ProductParameters> withoutSelection;
    {
        EXIFAnswer().block = CompleteOptics();
        FakeEXIFHostCall call;
        withoutSelection.reset(new ProductParameters(2.0f));
    }
    // The next run's document gives the f-number only: the old parameters have no
    // selection, so they use the disc.
    EXIFAnswer().block = FNumberOnly("Make1", "Z1");
    FakeEXIFHostCall call;
    EXPECT_FALSE(withoutSelection->HasCameraSelection());
    EXPECT_FALSE(withoutSelection->GetOTFParameters()->IsStokseth());
    EXPECT_EQ("", withoutSelection->GetCameraStatusMessage(true));
}
