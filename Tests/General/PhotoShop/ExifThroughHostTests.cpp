// The document's EXIF optics read by a filter through the stand-in host: real photographs'
// EXIF blocks from a Debian package against what exiftool reports for them, a block of a
// lens without electronic contacts, a host without the EXIF property, and a second run on
// another document while the filter stays loaded.

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ExifTestSupport.h"
#include "FilterHost.h"
#include "HostCodes.h"
#include "HostDocument.h"
#include "HostImageFile.h"
#include "PluginModule.h"

namespace
{
struct ExiftoolFigures
{
    const char* file;
    double fNumber;   // 0: none
    double pixelSize; // metres; 0: none
    const char* make;
    const char* model;
};

const ExiftoolFigures kPhotographs[] = {
#include "ExifProbe/ExiftoolFigures.inc"
};

std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    const std::string file(path, GetModuleFileNameA(NULL, path, MAX_PATH));
    return file.substr(0, file.rfind('\\') + 1);
}

// The folder of the photographs, extracted by the set-up script (a Unix path, reached
// through Wine's drive Z:).
std::string PhotographFolder()
{
    return std::string("Z:") + PELLUCIN_EXIF_SAMPLES + "/";
}

struct Report
{
    std::string fNumber, pixelSize, make, model;
};

// Parses "f-number F; pixel size P; make M; model D".
Report Parse(const std::string& text)
{
    Report report;
    const std::string keys[] = {"f-number ", "; pixel size ", "; make ", "; model "};
    std::string* fields[] = {&report.fNumber, &report.pixelSize, &report.make, &report.model};
    for (int i = 0; i < 4; ++i)
    {
        const std::size_t start = text.find(keys[i]);
        const std::size_t end = i < 3 ? text.find(keys[i + 1]) : text.size();
        if (start == std::string::npos || end == std::string::npos)
            return Report();
        *fields[i] = text.substr(start + keys[i].size(), end - start - keys[i].size());
    }
    return report;
}

std::string TrimmedRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

void ExpectNumber(double expected, const std::string& reported, const char* what)
{
    if (expected == 0)
    {
        EXPECT_EQ("none", reported) << what;
        return;
    }
    ASSERT_NE("none", reported) << what;
    // The filters keep single-precision values.
    EXPECT_NEAR(expected, std::atof(reported.c_str()), expected * 1e-6) << what;
}

class ExifThroughHost : public ::testing::Test
{
protected:
    ExifThroughHost() : plugin(ProgramFolder() + "ExifProbe.8bf"), document(4, 3, 3, 1) {}

    // Runs the probe on the document; the text of its message box.
    std::string RunProbe(PSOSErr propertyError = kPSNoErr)
    {
        FilterHost host(plugin, document);
        host.SetPropertyError(propertyError);
        // The probe writes no pixels, which the strict host would report as unwritten output.
        HostRunOptions options;
        options.strict = false;
        EXPECT_EQ(kPSNoErr, host.Run(options));
        const std::vector<CapturedWindow> windows = host.CapturedWindows();
        if (windows.size() != 1 || windows[0].caption != "EXIF optics")
            return "no report";
        return windows[0].text;
    }

    PluginModule plugin;
    HostDocument document;
};
}

TEST_F(ExifThroughHost, PhotographsAgreeWithExiftool)
{
    int withPixelSize = 0, withFNumber = 0, index = 0;
    for (const ExiftoolFigures& photograph : kPhotographs)
    {
        SCOPED_TRACE(photograph.file);
        const Bytes block = ReadEXIFFile(PhotographFolder() + photograph.file);
        SaveSeed("exif", "photograph-" + std::to_string(index++), block);
        document.SetEXIF(block);
        const std::string text = RunProbe();
        if (photograph.fNumber == 0)
        {
            EXPECT_EQ("no EXIF optics", text);
            continue;
        }
        const Report report = Parse(text);
        ExpectNumber(photograph.fNumber, report.fNumber, "f-number");
        ExpectNumber(photograph.pixelSize, report.pixelSize, "pixel size");
        EXPECT_EQ(photograph.make, TrimmedRight(report.make));
        EXPECT_EQ(photograph.model, TrimmedRight(report.model));
        ++withFNumber;
        withPixelSize += photograph.pixelSize != 0;
    }
    // The package holds both kinds; the table must not have lost them.
    EXPECT_GE(withFNumber, 30);
    EXPECT_GE(withPixelSize, 10);
}

TEST_F(ExifThroughHost, ManualLensJpegGivesNoFNumberAndNoError)
{
    ExifBlockBuilder b(false);
    const Bytes block = b.Ifd0Text(271, "Mk")
                            .Ifd0Text(272, "Manual")
                            .ExifRational(33437, 0, 0)
                            .ExifRational(41486, 4000, 1)
                            .ExifShort(41488, 2)
                            .Build();
    // A JPEG file of a start marker and the APP1 segment "Exif\0\0" + block, read as the host
    // reads its --exif files.
    Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE1};
    const std::size_t length = 2 + 6 + block.size();
    jpeg.push_back(Bytes::value_type(length >> 8));
    jpeg.push_back(Bytes::value_type(length & 0xFF));
    const char exifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    jpeg.insert(jpeg.end(), exifHeader, exifHeader + 6);
    jpeg.insert(jpeg.end(), block.begin(), block.end());
    jpeg.push_back(0xFF);
    jpeg.push_back(0xD9);
    const std::string path = ProgramFolder() + "manual-lens.jpg";
    std::ofstream(path.c_str(), std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    document.SetEXIF(ReadEXIFFile(path));
    std::remove(path.c_str());
    EXPECT_EQ(block, document.EXIF());
    EXPECT_EQ("no EXIF optics", RunProbe());
}

TEST_F(ExifThroughHost, HostWithoutTheEXIFPropertyRunsWithoutOptics)
{
    document.SetEXIF(ReadEXIFFile(PhotographFolder() + kPhotographs[1].file));
    EXPECT_EQ("no EXIF optics", RunProbe(kPSPropertyUndefined));
}

TEST_F(ExifThroughHost, EachRunReadsItsOwnDocument)
{
    ExifBlockBuilder first(false), second(true);
    document.SetEXIF(first.ExifRational(33437, 28, 10).ExifRational(41486, 4000, 1).ExifShort(41488, 2).Build());
    EXPECT_EQ("f-number 2.79999995; pixel size 6.35000015e-06; make none; model none", RunProbe());
    document.SetEXIF(second.ExifRational(33437, 56, 10).Build());
    EXPECT_EQ("f-number 5.5999999; pixel size none; make none; model none", RunProbe());
    document.SetEXIF(Bytes());
    EXPECT_EQ("no EXIF optics", RunProbe());
}
