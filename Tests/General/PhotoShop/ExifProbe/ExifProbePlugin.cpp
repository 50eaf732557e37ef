// A filter that exists only for the tests of the EXIF optics: its Start reads the optics of
// the host's document as the focus-repair and blur-synthesis filters do, and shows them in a
// message box (caption "EXIF optics"), which the stand-in host records:
//   "f-number F; pixel size P; make M; model D" or "no EXIF optics"
// (F and P with nine significant digits, "none" for what is unknown).
#include <windows.h>

#include <cstdio>
#include <string>

#include "GetDocumentEXIFOptics.h"
#include "PluginWithoutFilter.h"

namespace
{
std::string Number(const boost::shared_ptr<XValueHolder<float>>& holder)
{
    const boost::shared_ptr<float> value = holder->GetValue();
    if (!value)
        return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(*value));
    return text;
}

std::string Text(const boost::shared_ptr<std::string>& text)
{
    return text ? *text : "none";
}

// The probe processes no pixels and shows no dialog of its own.
class ExifProbePlugin : public PluginWithoutFilter
{
public:
    ExifProbePlugin() : PluginWithoutFilter("Exif Probe", "0.1.0") {}

    bool Start() override
    {
        const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = GetDocumentEXIFOptics();
        const std::string report = !optics ? "no EXIF optics"
                                           : "f-number " + Number(optics->GetFStopHolder()) + "; pixel size " +
                                                 Number(optics->GetPixelSizeHolder()) + "; make " +
                                                 Text(optics->GetMake()) + "; model " + Text(optics->GetModel());
        MessageBoxA(NULL, report.c_str(), "EXIF optics", MB_OK);
        return true;
    }
};
}

boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new ExifProbePlugin());
}
