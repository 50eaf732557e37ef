/*
 * Helpers shared by the through-host optics tests. Settings are saved as text under the keys "0",
 * "1" and "2", and reference pictures are read with an optional EXIF block attached. Uniform
 * documents are filled sample by sample. RunFilter filters a copy of its input through a
 * FilterHost.
 */
#include "OpticsFilterTestSupport.h"

#include <gtest/gtest.h>

#include "FilterDialogRun.h"
#include "HostImageFile.h"

void SaveOpticsSettings(const std::string& product, const std::string& amount, const std::string& threshold,
                        const std::string& secondAmount)
{
    SaveSettings(product, {{"0", amount}, {"1", threshold}, {"2", secondAmount}});
}

void ForgetOpticsSettings(const std::string& product)
{
    ForgetSettings(product);
}

HostDocument ReadReferencePicture(const std::string& path, XExifSource exif)
{
    HostDocument document = ReadImageFile(path);
    // kNone attaches nothing, so the document keeps what ReadImageFile gave it.
    if (exif == XExifSource::kBlock)
        document.SetEXIF(ReadEXIFFile(std::string(OPTICS_REFERENCE_DIR) + "/exif_f28_3000dpi.tif"));
    else if (exif == XExifSource::kPhotograph)
        document.SetEXIF(ReadEXIFFile(EXIF_PHOTOGRAPH));
    return document;
}

HostDocument UniformDocument(int width, int height, int planes, int bytesPerSample, uint16_t value)
{
    HostDocument document(width, height, planes, bytesPerSample);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < planes; ++plane)
                document.SetSample(x, y, plane, value);
    return document;
}

HostDocument RunFilter(PluginModule& plugin, const HostDocument& input, PSOSErr& result, const HostRunOptions& options)
{
    // The host is handed this copy, so the caller's const input is left as it was.
    HostDocument document = input;
    FilterHost host(plugin, document);
    result = host.Run(options);
    // A captured window fails the test, but the filtered document is still returned.
    EXPECT_TRUE(host.CapturedWindows().empty()) << "the run opened a window";
    return document;
}
