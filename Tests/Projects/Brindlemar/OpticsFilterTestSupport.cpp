#include "OpticsFilterTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include <windows.h>

#include <gtest/gtest.h>

#include "HostImageFile.h"

namespace
{
std::string SettingsKey(const std::string& product)
{
    return "SOFTWARE\\Pellucine\\" + product;
}
}

void SaveOpticsSettings(const std::string& product, const std::string& amount, const std::string& threshold,
                        const std::string& secondAmount)
{
    HKEY key = 0;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CURRENT_USER, SettingsKey(product).c_str(), 0, 0, 0, KEY_WRITE, 0, &key, 0));
    const auto setText = [key](const char* name, const std::string& text) {
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), DWORD(text.size() + 1));
    };
    setText("0", amount);
    setText("1", threshold);
    setText("2", secondAmount);
    RegCloseKey(key);
}

void ForgetOpticsSettings(const std::string& product)
{
    RegDeleteKeyA(HKEY_CURRENT_USER, SettingsKey(product).c_str());
}

HostDocument ReadReferencePicture(const std::string& path, XExifSource exif)
{
    HostDocument document = ReadImageFile(path);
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

HostDocument RunFilter(PluginModule& plugin, const HostDocument& input, PSOSErr& result,
                       const HostRunOptions& options)
{
    HostDocument document = input;
    FilterHost host(plugin, document);
    result = host.Run(options);
    EXPECT_TRUE(host.CapturedWindows().empty()) << "the run opened a window";
    return document;
}

XSampleDifference CompareDocuments(const HostDocument& a, const HostDocument& b, const PSRect& r)
{
    XSampleDifference difference;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            for (int z = 0; z < a.Planes(); ++z)
            {
                const int d = std::abs(int(a.Sample(x, y, z)) - int(b.Sample(x, y, z)));
                difference.largest = std::max(difference.largest, d);
                difference.count += d != 0;
            }
    return difference;
}

PSRect WholeDocument(const HostDocument& document)
{
    return {0, 0, int16_t(document.Height()), int16_t(document.Width())};
}
