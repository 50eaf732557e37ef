#ifndef XPREFERENCEFOLDERS_H
#define XPREFERENCEFOLDERS_H

#include <string>

#include <boost/shared_ptr.hpp>

// The folders where the filters keep files: the maker's folder "Pellucine"
// under the user's application-data folder with the sub-folder "Common" that
// all of the maker's filters share, and the folder of the plug-in file itself.
// Paths are narrow Windows paths; the folder texts returned end with a
// backslash. Failures raise XIOException without a source location, so the
// user sees its message. Nothing is cached: every call asks Windows again.

// Whether a file or folder exists at `path`; one trailing backslash is
// ignored, so a folder gives the same answer with and without it.
bool PathExists(const std::string& path);

// The user's application-data folder.
std::string GetPreferencesDirectory();

// The folder of the plug-in file.
std::string GetPluginDirectory();

// <application data>\Pellucine\Common\ when it exists. With `create`, the
// maker's folder and then its Common folder are created when missing;
// without, a missing folder gives an empty pointer and nothing is created.
boost::shared_ptr<std::string> GetCommonPreferencesDirectoryIfAny(bool create);

// The common folder, created when missing.
std::string GetCommonPreferencesDirectory();

// The full path of the file `name` in the plug-in's folder, or empty when it
// does not exist there.
boost::shared_ptr<std::string> FindFileInPluginDirectory(const std::string& name);

// The full path of the file `name` in the common folder, or empty when the
// folder or the file does not exist; never creates the folder.
boost::shared_ptr<std::string> FindFileInCommonPreferences(const std::string& name);

#endif
