/*
 * Windows tests of the preference-folder helpers. The fixture makes a temporary folder named after
 * the process and points the current user's AppData shell-folder value in the registry at a
 * subfolder of it. TearDown puts back the saved value, or deletes the value if there was none,
 * then removes the files placed beside the executable and the temporary folder. GetPluginInstance
 * is defined here to return the executable's own module, so the plug-in directory is the test
 * program's folder. The tests cover path splitting, existence checks, creating and failing to
 * create the maker and Common folders, file lookup, and the ordering of file candidates.
 */
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FileCandidates.h"
#include "XIOException.h"
#include "XPathUtilities.h"
#include "XPreferenceFolders.h"

// Stands in for the framework, which records the DLL's module handle: here the
// plug-in module is the test program itself, so "beside the plug-in" means
// beside the test executable.
HINSTANCE GetPluginInstance()
{
    // A null name gives the handle of the module that started the process, which is the test
    // executable.
    return GetModuleHandleA(NULL);
}

namespace
{
// This key sits under HKEY_CURRENT_USER. The fixture rewrites its AppData value for each test.
const char kUserShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

std::string TempFolder()
{
    // If GetTempPathA fails, the result stays empty. On success the path ends in a backslash, so
    // names can be appended directly.
    char path[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, path);
    return path;
}

std::string ExecutableFolder()
{
    char path[MAX_PATH] = "";
    const DWORD length = GetModuleFileNameA(NULL, path, MAX_PATH);
    const std::string file(path, length);
    // The result keeps everything up to and including the last backslash. If there is no
    // backslash, npos + 1 is 0 and the result is empty.
    return file.substr(0, file.rfind('\\') + 1);
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void WriteFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    // A failing ASSERT in a void helper returns from the helper only, and the calling test goes
    // on.
    ASSERT_NE(file, nullptr) << path;
    std::fputs("test", file);
    std::fclose(file);
}

bool IsEmptyFolder(const std::string& path)
{
    // This overload throws if the folder is missing rather than reporting false.
    return std::filesystem::is_empty(std::filesystem::path(path));
}

// Points the user's application-data folder at a folder of its own for the
// test's lifetime (through the shell's per-user folder setting) and removes
// whatever the test left there.
class PreferenceFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps two concurrent runs from sharing a folder.
        base = TempFolder() + "pellucin-folders-" + std::to_string(GetCurrentProcessId());
        applicationData = base + "\\appdata";
        ASSERT_TRUE(CreateDirectoryA(base.c_str(), NULL));
        ASSERT_TRUE(CreateDirectoryA(applicationData.c_str(), NULL));
        ASSERT_EQ(
            RegOpenKeyExA(HKEY_CURRENT_USER, kUserShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &shellFolders),
            ERROR_SUCCESS);
        // On success, RegQueryValueExA sets size to the number of bytes stored. Keeping exactly
        // those bytes and the value's type lets TearDown write back the same data.
        char saved[MAX_PATH * 2] = "";
        DWORD size = sizeof saved;
        hadApplicationData = RegQueryValueExA(shellFolders, "AppData", NULL, &savedType, reinterpret_cast<BYTE*>(saved),
                                              &size) == ERROR_SUCCESS;
        savedApplicationData.assign(saved, size);
        RedirectApplicationData(applicationData);
    }

    void TearDown() override
    {
        // A null key means SetUp stopped before the registry was opened, so there is no value to
        // restore.
        if (shellFolders == NULL)
            return;
        if (hadApplicationData)
            RegSetValueExA(shellFolders, "AppData", 0, savedType,
                           reinterpret_cast<const BYTE*>(savedApplicationData.data()),
                           static_cast<DWORD>(savedApplicationData.size()));
        else
            RegDeleteValueA(shellFolders, "AppData");
        RegCloseKey(shellFolders);
        // Files beside the executable lie outside base, so remove_all would not reach them.
        for (const std::string& file : filesBesidePlugin)
            DeleteFileA(file.c_str());
        std::error_code ignored;
        // The error_code overload keeps cleanup from throwing out of TearDown.
        std::filesystem::remove_all(std::filesystem::path(base), ignored);
    }

    void RedirectApplicationData(const std::string& folder)
    {
        // The size includes the terminating null, as the registry stores string values.
        ASSERT_EQ(RegSetValueExA(shellFolders, "AppData", 0, REG_EXPAND_SZ,
                                 reinterpret_cast<const BYTE*>(folder.c_str()), static_cast<DWORD>(folder.size() + 1)),
                  ERROR_SUCCESS);
    }

    // The expected Common folder path, with a trailing backslash.
    std::string CommonFolder() const { return applicationData + "\\Pellucine\\Common\\"; }

    // A uniquely named file beside the test program, removed after the test.
    std::string PutFileBesidePlugin(const std::string& name)
    {
        const std::string path = ExecutableFolder() + name;
        WriteFile(path);
        filesBesidePlugin.push_back(path);
        return path;
    }

    std::string PutFileInCommonFolder(const std::string& name)
    {
        // Passing true creates the maker and Common folders before the file is written into them.
        GetCommonPreferencesDirectoryIfAny(true);
        const std::string path = CommonFolder() + name;
        WriteFile(path);
        return path;
    }

    // The name is the same on every call within one process. The candidate test adds a "caseN-"
    // prefix to keep its files apart.
    std::string UniqueName() const { return "pellucin-candidate-" + std::to_string(GetCurrentProcessId()) + ".xml"; }

    std::string base;
    std::string applicationData;
    HKEY shellFolders = NULL;
    bool hadApplicationData = false;
    DWORD savedType = REG_EXPAND_SZ;
    std::string savedApplicationData;
    std::vector<std::string> filesBesidePlugin;
};

struct DirectoryCase
{
    const char* path;
    const char* directory;
};

TEST(DirectoryOfPathTest, KeepsTheTextBeforeTheLastBackslash)
{
    // Only backslashes separate. "C:/a/b.8bf" has none, so its directory is empty. A trailing
    // backslash drops only that backslash.
    const DirectoryCase cases[] = {
        {"C:\\a\\b.8bf", "C:\\a"}, {"b.8bf", ""}, {"C:\\a\\", "C:\\a"}, {"\\b.8bf", ""}, {"C:/a/b.8bf", ""}, {"", ""},
    };
    for (const DirectoryCase& test : cases)
        EXPECT_EQ(DirectoryOfPath(test.path), test.directory) << test.path;
}

TEST_F(PreferenceFoldersTest, PathExistsIgnoresOneTrailingBackslash)
{
    const std::string file = base + "\\file.txt";
    WriteFile(file);
    EXPECT_TRUE(PathExists(applicationData));
    // A missing path stays missing with or without a trailing backslash.
    EXPECT_TRUE(PathExists(applicationData + "\\"));
    EXPECT_TRUE(PathExists(file));
    EXPECT_FALSE(PathExists(base + "\\missing"));
    EXPECT_FALSE(PathExists(base + "\\missing\\"));
}

TEST_F(PreferenceFoldersTest, PreferencesDirectoryIsTheApplicationDataFolderWithABackslash)
{
    EXPECT_EQ(GetPreferencesDirectory(), applicationData + "\\");
}

TEST_F(PreferenceFoldersTest, MissingApplicationDataFolderCannotBeLocated)
{
    // The shell folder now names a folder that does not exist.
    RedirectApplicationData(base + "\\does-not-exist");
    try
    {
        GetPreferencesDirectory();
        FAIL() << "no exception";
    }
    catch (const XIOException& error)
    {
        EXPECT_EQ(error.GetDescription(), "Could not locate preferences directory.");
        EXPECT_FALSE(error.HasSourceLocation());
    }
    // The same failure comes through the IfAny form even when nothing is to be created.
    EXPECT_THROW(GetCommonPreferencesDirectoryIfAny(false), XIOException);
}

TEST_F(PreferenceFoldersTest, WithoutCreateAnEmptyApplicationDataFolderGivesNothingAndStaysEmpty)
{
    // Without create, the call returns an empty pointer and makes nothing, so the folder stays
    // empty.
    EXPECT_FALSE(GetCommonPreferencesDirectoryIfAny(false));
    EXPECT_FALSE(FindFileInCommonPreferences("cameradetails.xml"));
    EXPECT_TRUE(IsEmptyFolder(applicationData));
}

TEST_F(PreferenceFoldersTest, WithoutCreateAMakerFolderWithoutCommonGivesNothing)
{
    // The maker folder exists but has no Common folder inside it.
    ASSERT_TRUE(CreateDirectoryA((applicationData + "\\Pellucine").c_str(), NULL));
    EXPECT_FALSE(GetCommonPreferencesDirectoryIfAny(false));
    EXPECT_TRUE(IsEmptyFolder(applicationData + "\\Pellucine"));
}

TEST_F(PreferenceFoldersTest, CreateMakesTheMakerFolderAndItsCommonFolder)
{
    const boost::shared_ptr<std::string> common = GetCommonPreferencesDirectoryIfAny(true);
    ASSERT_TRUE(common);
    EXPECT_EQ(*common, CommonFolder());
    EXPECT_TRUE(FolderExists(applicationData + "\\Pellucine"));
    EXPECT_TRUE(FolderExists(CommonFolder()));

    // A second call finds what the first made, with or without create.
    EXPECT_EQ(GetCommonPreferencesDirectory(), CommonFolder());
    ASSERT_TRUE(GetCommonPreferencesDirectoryIfAny(false));
    EXPECT_EQ(*GetCommonPreferencesDirectoryIfAny(false), CommonFolder());
}

TEST_F(PreferenceFoldersTest, CommonFolderThatCannotBeCreatedNamesItsPath)
{
    // A file named like the maker's folder: the maker "folder" exists, but
    // nothing can be created inside it.
    WriteFile(applicationData + "\\Pellucine");
    try
    {
        GetCommonPreferencesDirectory();
        FAIL() << "no exception";
    }
    catch (const XIOException& error)
    {
        // This message names the Common path without a trailing backslash. The maker-folder
        // message below ends in one.
        EXPECT_EQ(error.GetDescription(), "Could not create directory " + applicationData +
                                              "\\Pellucine\\Common for writing. Please check file permissions");
        EXPECT_FALSE(error.HasSourceLocation());
    }
}

TEST_F(PreferenceFoldersTest, MakerFolderThatCannotBeCreatedNamesItsPath)
{
    // The application-data setting names a file: the maker's folder cannot be
    // made inside it.
    const std::string file = base + "\\not-a-folder";
    // AppData is pointed at a file, so no folder can be made beneath it.
    WriteFile(file);
    RedirectApplicationData(file);
    try
    {
        GetCommonPreferencesDirectoryIfAny(true);
        FAIL() << "no exception";
    }
    catch (const XIOException& error)
    {
        EXPECT_EQ(error.GetDescription(),
                  "Could not create directory " + file + "\\Pellucine\\ for writing. Please check file permissions");
    }
}

TEST_F(PreferenceFoldersTest, PluginDirectoryIsTheFolderOfThePluginModule)
{
    // This matches only because GetPluginInstance above returns the executable's module.
    EXPECT_EQ(GetPluginDirectory(), ExecutableFolder());
}

TEST_F(PreferenceFoldersTest, FileFindersGiveFullPathsOfExistingFilesOnly)
{
    const std::string name = UniqueName();
    // Before any file is placed, both finders give an empty pointer.
    EXPECT_FALSE(FindFileInPluginDirectory(name));
    EXPECT_FALSE(FindFileInCommonPreferences(name));

    const std::string besidePlugin = PutFileBesidePlugin(name);
    const std::string inCommon = PutFileInCommonFolder(name);
    ASSERT_TRUE(FindFileInPluginDirectory(name));
    EXPECT_EQ(*FindFileInPluginDirectory(name), besidePlugin);
    ASSERT_TRUE(FindFileInCommonPreferences(name));
    EXPECT_EQ(*FindFileInCommonPreferences(name), inCommon);
}

struct CandidateCase
{
    bool inCommon;
    bool besidePlugin;
    bool preferSecond;
    const char* preferred; // "common", "plugin" or "" for none
    const char* other;
};

TEST_F(PreferenceFoldersTest, CandidatesAreOrderedByPreferenceAndPresence)
{
    // Each row gives the file's presence in Common, its presence beside the plug-in, preferSecond,
    // and the expected order. An absent candidate never comes first. For example, row {true,
    // false, true} prefers the second place, but only the Common file exists, so it leads.
    const CandidateCase cases[] = {
        {true, true, false, "common", "plugin"}, {true, true, true, "plugin", "common"},
        {false, true, false, "plugin", ""},      {true, false, true, "common", ""},
        {true, false, false, "common", ""},      {false, true, true, "plugin", ""},
        {false, false, false, "", ""},
    };
    int index = 0;
    for (const CandidateCase& test : cases)
    {
        // A distinct name per row keeps files from earlier rows from being found in later ones.
        const std::string name = "case" + std::to_string(index++) + "-" + UniqueName();
        std::string common;
        std::string plugin;
        if (test.inCommon)
            common = PutFileInCommonFolder(name);
        if (test.besidePlugin)
            plugin = PutFileBesidePlugin(name);
        auto pathOf = [&](const std::string& place) -> std::string {
            if (place == "common")
                return common;
            return place == "plugin" ? plugin : "";
        };

        // first is the file in the Common folder and second is the file beside the plug-in,
        // whatever preferSecond says. Only Ordered applies the preference.
        const FileCandidates candidates(name, test.preferSecond);
        EXPECT_EQ(candidates.preferSecond, test.preferSecond);
        EXPECT_EQ(candidates.first ? *candidates.first : "", common) << name;
        EXPECT_EQ(candidates.second ? *candidates.second : "", plugin) << name;

        const std::pair<FileCandidates::Path, FileCandidates::Path> ordered = candidates.Ordered();
        EXPECT_EQ(ordered.first ? *ordered.first : "", pathOf(test.preferred)) << name;
        EXPECT_EQ(ordered.second ? *ordered.second : "", pathOf(test.other)) << name;
    }
}

TEST_F(PreferenceFoldersTest, CandidatesCreateNoFolder)
{
    // Looking for candidates must not create the maker folder, so AppData stays empty.
    const FileCandidates candidates(UniqueName(), false);
    EXPECT_FALSE(candidates.first);
    EXPECT_TRUE(IsEmptyFolder(applicationData));
}
}
