// The known cameras of the process, the user's camera selection and the last camera kept
// in the registry, on Windows (Wine): the folders where the camera file is looked for, the
// "LastCamera" key, and a selection remembered from one selection to the next.

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationDataRedirection.h"
#include "CameraPlaceholders.h"
#include "LastUsedCamera.h"
#include "WPersistantDataReaderWriterUsingRegistry.h"
#include "XKnownCameraCollection.h"
#include "XPhotoshopPluginsStorageForLastUsedCamera.h"
#include "XPixelSizeFromUserCameraSelection.h"

// Stands in for the framework, which records the DLL's module handle: the test program is
// the plug-in here, so "beside the plug-in" means beside the test executable.
HINSTANCE GetPluginInstance()
{
    return GetModuleHandleA(NULL);
}

namespace
{
const char kCameraFile[] = "cameradetails.xml";
const char kCameras[] = "<manufacturer><name>Zeta</name>"
                        "<camera><model>Z1</model><pixelsize>8.47e-6</pixelsize></camera></manufacturer>"
                        "<manufacturer><name>Alpha</name>"
                        "<camera><model>A7</model><pixelsize>6.4e-6</pixelsize></camera></manufacturer>";

std::string ExecutableFolder()
{
    char path[MAX_PATH] = "";
    // GetModuleFileNameA returns the number of characters it copied, so the string holds just the
    // path and not the rest of the buffer.
    const std::string file(path, GetModuleFileNameA(NULL, path, MAX_PATH));
    return file.substr(0, file.rfind('\\') + 1);
}

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode writes the text with no newline translation; the temporary stream is flushed and
    // closed at the end of the statement.
    std::ofstream(path.c_str(), std::ios::binary) << text;
}

std::string RegistryRoot()
{
    // Uses the same reader-writer the code under test uses, so the tests look at the key it
    // writes; callers append "LastCamera" to this root.
    return WPersistantDataReaderWriterUsingRegistry("LastCamera").RootKeyPath();
}

// The stored value "0" or "1" of the LastCamera key; "(missing)" when absent.
std::string StoredValue(const char* name)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (RegistryRoot() + "LastCamera").c_str(), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return "(no key)";
    char value[256] = "";
    DWORD size = sizeof value;
    const LONG result = RegQueryValueExA(key, name, NULL, NULL, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::string(value) : "(missing)";
}

void StoreValue(const char* name, const std::string& text)
{
    HKEY key;
    // A fatal assertion here returns from StoreValue only, which is why this helper returns void.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, (RegistryRoot() + "LastCamera").c_str(), 0, NULL, 0,
                                             KEY_SET_VALUE, NULL, &key, NULL));
    // The length includes the terminating null, as REG_SZ data does.
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), DWORD(text.size() + 1));
    RegCloseKey(key);
}

std::string CommonFolderOf(const std::string& applicationData)
{
    // "C:\x\appdata" gives "C:\x\appdata\Pellucine\Common\"; the trailing backslash lets a file
    // name be appended.
    return applicationData + "\\Pellucine\\Common\\";
}

// Points the user's application-data folder at a new folder of the test program's own for
// the whole program, and puts everything back at the end. The process's collection is built
// once, at its first use: here, from a camera file listing kCameras, before any test runs, so
// that no test depends on which test came first.
class CameraEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        base = TemporaryFolderOfTheProcess("pellucin-cameras-");
        // The redirection object is created before any RedirectTo, so it records the user's real
        // AppData value and not the test folder.
        redirection.reset(new ApplicationDataRedirection());
        // RedirectTo creates base\appdata, whose parent was made by TemporaryFolderOfTheProcess;
        // the Pellucine\Common part below it is left to create_directories.
        const std::string common = CommonFolderOf(RedirectApplicationData(base + "\\appdata"));
        std::filesystem::create_directories(common);
        WriteText(common + kCameraFile, kCameras);
        // Runs after the camera file is written, so the process-wide collection is built from
        // kCameras and not from whatever file a test writes later.
        GetKnownCameraCollection();
    }

    void TearDown() override
    {
        // Resetting first runs the destructor, which puts the user's AppData value back before the
        // test files are removed.
        redirection.reset();
        DeleteLastCameraKey();
        // Removes any camera file a search test left beside the executable; when there is none,
        // remove just fails.
        std::remove((ExecutableFolder() + kCameraFile).c_str());
        std::error_code ignored;
        // The error_code overload keeps a failed delete from throwing during teardown.
        std::filesystem::remove_all(std::filesystem::path(base), ignored);
    }

    // Static so free TESTs can re-point AppData; it dereferences redirection, so SetUp must have
    // run first.
    static std::string RedirectApplicationData(const std::string& folder)
    {
        redirection->RedirectTo(folder);
        return folder;
    }

    static std::string base;

private:
    // Held through a pointer so that it is created in SetUp and destroyed in TearDown, not at
    // static initialisation.
    static std::unique_ptr<ApplicationDataRedirection> redirection;
};

std::string CameraEnvironment::base;
std::unique_ptr<ApplicationDataRedirection> CameraEnvironment::redirection;
// A namespace-scope initialiser registers the environment before RUN_ALL_TESTS, as gtest requires;
// gtest then owns the object.
const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new CameraEnvironment());

std::unique_ptr<XKnownCameraCollection> NewCollection()
{
    // The raw pointer from CreateKnownCameraCollection is owned by the unique_ptr, so each
    // collection a test builds is deleted when it goes out of scope.
    return std::unique_ptr<XKnownCameraCollection>(CreateKnownCameraCollection());
}

float HeldPixelSize(const XPixelSizeFromUserCameraSelection& selection)
{
    const boost::shared_ptr<float> value = selection.GetPixelSizeHolder()->GetValue();
    // -1 stands for "no value held", since no pixel size is negative.
    return value ? *value : -1.0f;
}

// Each selection test starts with no camera remembered.
class CameraSelection : public ::testing::Test
{
protected:
    // The LastCamera key is shared by the whole process, so clearing it keeps one test's choices
    // from reaching the next.
    void SetUp() override { DeleteLastCameraKey(); }
};
}

TEST_F(CameraSelection, StartsAtThePlaceholdersAndRemembersEachChoice)
{
    XPixelSizeFromUserCameraSelection first;
    // Already true before this test, because the environment built the collection in SetUp.
    EXPECT_TRUE(IsKnownCameraCollectionLoaded());
    EXPECT_EQ(" Manufacturer...", first.GetManufacturer());
    EXPECT_EQ(" Model...", first.GetModel());
    EXPECT_TRUE(first.IsModelPlaceholder());
    EXPECT_FALSE(first.GetPixelSizeHolder()->GetValue());
    EXPECT_EQ("(no key)", StoredValue("0")) << "nothing is stored before a choice";

    first.SetManufacturer(CameraMakePlaceholder(), true);
    EXPECT_EQ("(no key)", StoredValue("0")) << "the placeholder is never stored";

    first.SetManufacturer("Zeta", true);
    EXPECT_EQ("Zeta", StoredValue("0"));
    // Choosing a manufacturer also stores the model, here still the placeholder text.
    EXPECT_EQ(" Model...", StoredValue("1"));
    EXPECT_FALSE(first.GetPixelSizeHolder()->GetValue());
    first.SetModel("Z1");
    EXPECT_EQ("Z1", StoredValue("1"));
    EXPECT_EQ(8.47e-6f, HeldPixelSize(first));
    // Going back to the model placeholder drops the pixel size but leaves the last stored model in
    // place.
    first.SetModel(CameraModelPlaceholder());
    EXPECT_EQ("Z1", StoredValue("1")) << "the model placeholder is never stored";
    EXPECT_FALSE(first.GetPixelSizeHolder()->GetValue());
    first.SetModel("Z1");

    // A new selection reads its start from the registry, so it begins at the camera stored above.
    const XPixelSizeFromUserCameraSelection next;
    EXPECT_EQ("Zeta", next.GetManufacturer());
    EXPECT_EQ("Z1", next.GetModel());
    EXPECT_EQ(8.47e-6f, HeldPixelSize(next));

    const XPixelSizeFromUserCameraSelection copy(next);
    EXPECT_EQ("Z1", copy.GetModel());
    EXPECT_NE(next.GetPixelSizeHolder(), copy.GetPixelSizeHolder()) << "a copy has a holder of its own";
    EXPECT_EQ(8.47e-6f, HeldPixelSize(copy));
}

// Both test steps store a camera through one selection and check what a new selection makes of it.
TEST_F(CameraSelection, StoredCamerasTheFileDoesNotListGiveThePlaceholders)
{
    XPixelSizeFromUserCameraSelection selection;
    selection.SetManufacturer("Alpha", false);
    // Z1 belongs to Zeta in kCameras, so the pair Alpha/Z1 has no pixel size.
    selection.SetModel("Z1"); // a model of another maker
    EXPECT_EQ(-1.0f, HeldPixelSize(selection)) << "cameras are known by maker and model";
    // The stored maker is known, so it is kept, but its stored model is not one of its cameras and
    // falls back to the placeholder.
    const XPixelSizeFromUserCameraSelection otherMakersModel;
    EXPECT_EQ("Alpha", otherMakersModel.GetManufacturer());
    EXPECT_EQ(" Model...", otherMakersModel.GetModel());

    // "Gone" is not in kCameras, so a new selection shows both placeholders.
    selection.SetManufacturer("Gone", true);
    const XPixelSizeFromUserCameraSelection unknownMaker;
    EXPECT_EQ(" Manufacturer...", unknownMaker.GetManufacturer());
    EXPECT_EQ(" Model...", unknownMaker.GetModel());
}

TEST(LastCameraStore, FirstRunGivesEmptyTextsAndAChoiceWritesBothValues)
{
    DeleteLastCameraKey();
    XPhotoshopPluginsStorageForLastUsedCamera store;
    ASSERT_TRUE(store.Get(XPhotoshopPluginsStorageForLastUsedCamera::kMake));
    EXPECT_EQ("", *store.Get(XPhotoshopPluginsStorageForLastUsedCamera::kMake));
    EXPECT_EQ("", *store.Get(XPhotoshopPluginsStorageForLastUsedCamera::kModel));
    // 7 is neither kMake nor kModel, so Get returns nothing.
    EXPECT_FALSE(store.Get(7));
    store.Set(XPhotoshopPluginsStorageForLastUsedCamera::kMake, "Make1");
    EXPECT_EQ("Make1", StoredValue("0"));
    // Setting only the make still writes the model value, as an empty text.
    EXPECT_EQ("", StoredValue("1"));

    // A new store reads the registry again, so the value has been kept past the first store.
    XPhotoshopPluginsStorageForLastUsedCamera reread;
    EXPECT_EQ("Make1", *reread.Get(XPhotoshopPluginsStorageForLastUsedCamera::kMake));
}

TEST(LastCameraStore, KeyLackingAValueGivesItsDefault)
{
    DeleteLastCameraKey();
    // Each value is read on its own, so a key holding only "0" still gives an empty model.
    StoreValue("0", "Make1");
    XPhotoshopPluginsStorageForLastUsedCamera store;
    EXPECT_EQ("Make1", *store.Get(XPhotoshopPluginsStorageForLastUsedCamera::kMake));
    EXPECT_EQ("", *store.Get(XPhotoshopPluginsStorageForLastUsedCamera::kModel));

    DeleteLastCameraKey();
    StoreValue("1", "Model1");
    XPhotoshopPluginsStorageForLastUsedCamera modelOnly;
    EXPECT_EQ("", *modelOnly.Get(XPhotoshopPluginsStorageForLastUsedCamera::kMake));
    EXPECT_EQ("Model1", *modelOnly.Get(XPhotoshopPluginsStorageForLastUsedCamera::kModel));
}

TEST(KnownCameraCollectionSearch, CommonFolderFirstThenBesideThePlugin)
{
    // A fresh AppData folder for this test, so the common file written in SetUp is not found.
    const std::string applicationData =
        CameraEnvironment::RedirectApplicationData(CameraEnvironment::base + "\\search");
    const std::string common = CommonFolderOf(applicationData);
    const std::string besidePlugin = ExecutableFolder() + kCameraFile;
    std::filesystem::create_directories(common);

    // Written beside the executable, which GetPluginInstance makes the plug-in folder.
    WriteText(besidePlugin, "<manufacturer><name>Beside</name><camera><m>B</m><p>2e-6</p></camera></manufacturer>");
    EXPECT_TRUE(NewCollection()->IsKnownManufacturer("Beside")) << "no file in the common folder";

    WriteText(common + kCameraFile, kCameras);
    // When both files exist, the one in the common folder wins.
    std::unique_ptr<XKnownCameraCollection> collection = NewCollection();
    EXPECT_TRUE(collection->IsKnownManufacturer("Zeta"));
    EXPECT_FALSE(collection->IsKnownManufacturer("Beside"));

    // A common file that does not parse is passed over for the one beside the plug-in.
    WriteText(common + kCameraFile, "<manufacturer><name>Broken");
    EXPECT_TRUE(NewCollection()->IsKnownManufacturer("Beside")) << "a malformed common file";
    // Removed so later tests again find no file beside the plug-in.
    std::remove(besidePlugin.c_str());
}

TEST(KnownCameraCollectionSearch, WithoutAFileTheCommonFolderIsMadeForTheNextRun)
{
    const std::string applicationData = CameraEnvironment::RedirectApplicationData(CameraEnvironment::base + "\\none");
    std::unique_ptr<XKnownCameraCollection> collection = NewCollection();
    EXPECT_FALSE(collection->IsLoaded());
    // With no file, the collection still lists one manufacturer.
    EXPECT_EQ(1u, collection->GetManufacturers()->size());
    // The search creates the missing common folder, so a file can be put there before the next
    // run.
    EXPECT_TRUE(std::filesystem::is_directory(CommonFolderOf(applicationData)));

    // An application-data "folder" that is a file: the common folder cannot be made, and
    // the filter goes on with the placeholders.
    const std::string blocked = CameraEnvironment::base + "\\blocked";
    WriteText(blocked, "a file");
    // CreateDirectoryA fails because a file already has that name, but the registry value still
    // points at it.
    CameraEnvironment::RedirectApplicationData(blocked);
    EXPECT_NO_THROW(collection = NewCollection());
    EXPECT_FALSE(collection->IsLoaded());
}
