// The camera lines and lists of the test filter's dialog, driven through the stand-in host:
// what they show for each kind of EXIF data, and how choices in the lists change the
// camera selection, the texts and the remembered camera.

#include <gtest/gtest.h>

#include <windows.h>

#include "ApplicationDataRedirection.h"
#include "ExifTestSupport.h"
#include "FilterDialogRun.h"
#include "HostCodes.h"
#include "OTFInformationTestSupport.h"
#include "TestFilterFixture.h"

namespace
{
const int kStatusLine = 200;
const int kMessageLine = 201;
const int kMakeLabel = 202;
const int kMakeList = 203;
const int kModelLabel = 204;
const int kModelList = 205;

const int kMakeTag = 271;
const int kModelTag = 272;
const int kFNumberTag = 33437;
const int kResolutionTag = 41486;
const int kUnitTag = 41488;

// "Z70s" stands before "Z70": a list searched by the beginning of a text finds the wrong one.
const bool cameraFileInstalled =
    (UseCameraFileBesideTheProgram("<manufacturer><name>Zeta</name>"
                                   "<camera><model>Z70s</model><pixelsize>7.8e-6</pixelsize></camera>"
                                   "<camera><model>Z70</model><pixelsize>7.9e-6</pixelsize></camera>"
                                   "</manufacturer>"
                                   "<manufacturer><name>Alpha</name>"
                                   "<camera><model>A1</model><pixelsize>5e-6</pixelsize></camera>"
                                   "</manufacturer>"),
     true);

const char* const kSelectACamera = "Please select a camera from the list.";
const char* const kNoSuggestion = "   (No camera suggestion from EXIF)";

// f/2.8 on pixels of 8.47 micrometres.
std::vector<uint8_t> CompleteOptics()
{
    ExifBlockBuilder b(false);
    return b.ExifRational(kFNumberTag, 28, 10).ExifRational(kResolutionTag, 847, 100).ExifShort(kUnitTag, 5).Build();
}

std::vector<uint8_t> FNumberOnly(const char* make = nullptr, const char* model = nullptr)
{
    ExifBlockBuilder b(true);
    b.ExifRational(kFNumberTag, 28, 10);
    if (make != nullptr)
        b.ExifText(kMakeTag, make);
    if (model != nullptr)
        b.ExifText(kModelTag, model);
    return b.Build();
}

std::vector<uint8_t> NoFNumber()
{
    ExifBlockBuilder b(false);
    return b.ExifText(kMakeTag, "Zeta").Build();
}

std::string LastCamera(const char* value)
{
    char text[64] = "";
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\LastCamera", value, RRF_RT_REG_SZ, nullptr, text,
                     &size) != ERROR_SUCCESS)
        return "(none)";
    return text;
}

class CameraDialogTest : public TestFilterFixture
{
protected:
    CameraDialogTest() { DeleteLastCameraKey(); }
    ~CameraDialogTest() override { DeleteLastCameraKey(); }

    DialogRun Run(const std::vector<DialogAction>& actions = {}, PSOSErr propertyError = 0)
    {
        return RunFilterDialog(plugin, document, actions, false, HostRunOptions(), propertyError);
    }

    // The camera lines: status, message, and whether the lists and labels show.
    static void ExpectCameraLines(const DialogRun& run, const std::string& status, const std::string& message,
                                  bool listsShown)
    {
        EXPECT_EQ(status, run.Control(kStatusLine).text);
        EXPECT_EQ(message, run.Control(kMessageLine).text);
        for (int id : {kMakeLabel, kMakeList, kModelLabel, kModelList})
            EXPECT_EQ(listsShown, run.Control(id).visible) << "control " << id;
        EXPECT_TRUE(run.Control(kStatusLine).visible);
        EXPECT_TRUE(run.Control(kMessageLine).visible);
    }

    static void ExpectLists(const DialogRun& run, const std::string& make, const std::vector<std::string>& models,
                            const std::string& model)
    {
        EXPECT_EQ((std::vector<std::string>{" Manufacturer...", "Alpha", "Zeta"}), run.Control(kMakeList).entries);
        EXPECT_EQ(make, run.Control(kMakeList).text);
        EXPECT_EQ(models, run.Control(kModelList).entries);
        EXPECT_EQ(model, run.Control(kModelList).text);
    }
};
}

// The document's EXIF data are read once per load of the filter: one kind of EXIF data per test.

TEST_F(CameraDialogTest, HostWithoutEXIFAccessHidesTheLists)
{
    ExpectCameraLines(Run({}, kPSPropertyUndefined), "Vistral: off",
                      "This host application does not provide access to the information Vistral requires.", false);
}

TEST_F(CameraDialogTest, ImageWithoutFNumberHidesTheLists)
{
    document.SetEXIF(NoFNumber());
    ExpectCameraLines(Run(), "Vistral: off", "Not enough info present for modelling.", false);
}

TEST_F(CameraDialogTest, CompleteEXIFOpticsNeedNoCamera)
{
    document.SetEXIF(CompleteOptics());
    ExpectCameraLines(Run(), "Vistral: on", "Camera information has been supplied by EXIF data from the image.", false);
}

TEST_F(CameraDialogTest, FNumberOnlyAsksForACamera)
{
    document.SetEXIF(FNumberOnly("Zeta", "Z9"));
    const DialogRun run = Run();
    ExpectCameraLines(run, "Vistral: off", std::string(kSelectACamera) + "   (EXIF suggests Zeta Z9)", true);
    ExpectLists(run, " Manufacturer...", {" Model..."}, " Model...");
}

TEST_F(CameraDialogTest, ChoicesChangeTheSelectionAndAreRemembered)
{
    document.SetEXIF(FNumberOnly());
    const std::vector<std::string> zetaModels = {" Model...", "Z70s", "Z70"};

    // A make: its models with the placeholder chosen; still no camera.
    DialogRun run = Run({DialogAction::Choose(kMakeList, "Zeta")});
    ExpectCameraLines(run, "Vistral: off", std::string(kSelectACamera) + kNoSuggestion, true);
    ExpectLists(run, "Zeta", zetaModels, " Model...");
    EXPECT_EQ("Zeta", LastCamera("0"));
    EXPECT_EQ(" Model...", LastCamera("1"));

    // The next dialog starts with the remembered make; a model switches the lens model on.
    run = Run({DialogAction::Choose(kModelList, "Z70")});
    ExpectCameraLines(run, "Vistral: on", std::string("Using camera chosen below.") + kNoSuggestion, true);
    ExpectLists(run, "Zeta", zetaModels, "Z70");
    EXPECT_EQ("Z70", LastCamera("1"));

    // Back to the placeholder: off again, and nothing is written.
    run = Run({DialogAction::Choose(kModelList, " Model...")});
    ExpectCameraLines(run, "Vistral: off", std::string(kSelectACamera) + kNoSuggestion, true);
    EXPECT_EQ("Z70", LastCamera("1"));

    // A new dialog shows the remembered camera itself, not the first model that begins
    // with its name.
    run = Run();
    ExpectCameraLines(run, "Vistral: on", std::string("Using camera chosen below.") + kNoSuggestion, true);
    ExpectLists(run, "Zeta", zetaModels, "Z70");

    // Another make drops the model.
    run = Run({DialogAction::Choose(kMakeList, "Alpha")});
    ExpectLists(run, "Alpha", {" Model...", "A1"}, " Model...");
    EXPECT_EQ(" Model...", LastCamera("1"));
}

TEST_F(CameraDialogTest, ChoosingACameraRecomputesTheResultPane)
{
    document.SetEXIF(FNumberOnly());
    // The recomputation fails on purpose: the choice reached it.
    SetOption("HandlerFailure", "assertion");
    const DialogRun run = Run({DialogAction::Choose(kMakeList, "Alpha")});
    EXPECT_EQ(kPSReportedFailure, run.result);
    ASSERT_EQ(1u, run.windows.size());
    EXPECT_EQ("A problem has occured", run.windows[0].caption);
    EXPECT_EQ("Alpha", LastCamera("0")) << "remembered at the moment of the choice";
}
