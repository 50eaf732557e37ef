#ifndef FILTERHOST_H
#define FILTERHOST_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AboutRecord.h"
#include "DialogDriver.h"
#include "FilterRecord.h"
#include "HostDocument.h"
#include "PixelExchange.h"
#include "PluginModule.h"

// How one run of a filter is to go.
struct HostRunOptions
{
    bool showDialog = false;           // send Parameters first, so that the filter shows its dialog
    std::vector<DialogAction> actions; // with showDialog: a person's actions in order, then OK
    bool cancelDialog = false;         // with showDialog: press Cancel instead of OK
    bool dumpDialog = false;           // with showDialog: the controls on standard error after the actions
    bool captureDialog = false;        // with showDialog: keep the dialog's pixels after the actions
    std::string screenshotFile;        // with showDialog: and write them into this PNG file
    int abortAfter = 0;                // answer the Nth abort check with yes (0: never)
    bool hasFilterRect = false;        // else the selection's bounds, or the whole image
    PSRect filterRect = {0, 0, 0, 0};
    int16_t imageMode = 0;                     // present the document with this mode (0: its own)
    std::vector<CaptionScript> captionScripts; // buttons to press in other dialogs, by caption
    // As strict as the strictest editor (see PixelExchangeRules): poisoned, padded and varying
    // buffers from fresh guarded memory, and after the run every sample that the filter had to
    // write checked (see FilterHost::ApplyResult). Off: dense buffers filled with the document's
    // pixels, for benchmarks.
    bool strict = true;
};

struct HostCounters
{
    std::map<int16_t, int> selectorCalls;
    int progressCalls = 0;
    int abortChecks = 0;
    int displayPixelsCalls = 0;
    int suiteAcquisitions = 0;
    int suiteReleases = 0;
};

struct DisplayPixelsCall
{
    PSVRect bounds;
    int32_t imageMode;
    PSVRect source;
    int32_t dstRow;
    int32_t dstCol;
    PSOSErr result;
};

// The stand-in photo editor's side of one loaded filter and one open document: it fills the
// filter record, calls PluginMain with the selectors in a host's order and serves every callback
// (progress, abort, advanceState, displayPixels, handles, the document's EXIF property, the basic
// suite with the GetFileList suite). Headless, it closes the windows the filter opens through a
// DialogDriver; interactive, a person does. One FilterHost is active at a time (the callbacks
// carry no context).
class FilterHost
{
public:
    FilterHost(PluginModule& plugin, HostDocument& document, bool interactive = false);
    ~FilterHost();
    FilterHost(const FilterHost&) = delete;
    FilterHost& operator=(const FilterHost&) = delete;

    // The About selector with the About record (only the options' caption scripts apply).
    PSOSErr About(const HostRunOptions& options = HostRunOptions());
    // Parameters (when asked), Prepare, Start, Continue while the filter asks for data, Finish.
    // On result 0 the document holds the filtered pixels, confined to the filter rectangle and
    // blended by the selection. Throws HostError when the plug-in's enabling expression does not
    // enable the document's mode (unless the options force a mode), when the options force a mode
    // other than the document's that the plug-in enables (the filter would work on pixels the
    // host does not hold), and as ApplyResult does.
    PSOSErr Run(const HostRunOptions& options);

    // Building blocks of Run, for tests that send selectors of their own: a fresh record and
    // pixel exchange for the options; one PluginMain call (About record for selector 0);
    // the result written back into the document. A strict ApplyResult first throws HostError when
    // the filter wrote between the output samples, or left a sample of the filter rectangle that
    // the selection lets through unwritten: in no output buffer, or (in a 16-bit document, where
    // the host's poison cannot be a written value) still holding the poison.
    void BeginRun(const HostRunOptions& options);
    PSOSErr Call(int16_t selector);
    // Start, then Continue while the filter asks for data, each followed by the taking of the
    // output buffer.
    PSOSErr StartAndContinue();
    void ApplyResult();

    // The document's EXIF property answers this error instead (0: served normally).
    void SetPropertyError(PSOSErr error) { propertyError_ = error; }

    FilterRecord& Record() { return record_; }
    const PixelExchange& Exchange() const { return *exchange_; }
    const HostDocument& Output() const { return working_; }
    const HostCounters& Counters() const { return counters_; }
    const std::vector<std::pair<int32_t, int32_t>>& Progress() const { return progress_; }
    const std::vector<DisplayPixelsCall>& DisplayCalls() const { return displayCalls_; }
    const std::vector<std::string>& BrowsedUrls() const { return browsedUrls_; }
    std::vector<CapturedWindow> CapturedWindows() const;
    const DialogDriver* Driver() const { return driver_.get(); }

private:
    class ActiveHostSetter;
    friend class HostCallbacks;

    bool FilterAsksForData() const;
    PSRect FilterRectOf(const HostRunOptions& options) const;
    int FilterCase() const;
    void CheckImageMode(const HostRunOptions& options) const;
    void PoisonFilterRect();
    void CheckEveryOutputSampleWritten() const;

    PluginModule& plugin_;
    HostDocument& document_;
    HostDocument working_;
    FilterRecord record_;
    AboutRecord aboutRecord_;
    PSPlatformData platformData_;
    intptr_t data_ = 0;
    HostRunOptions options_;
    std::unique_ptr<PixelExchange> exchange_;
    std::unique_ptr<DialogDriver> driver_;
    void* window_ = nullptr;
    bool cancelled_ = false;
    PSOSErr propertyError_ = 0;
    HostCounters counters_;
    std::vector<std::pair<int32_t, int32_t>> progress_;
    std::vector<DisplayPixelsCall> displayCalls_;
    std::vector<std::string> browsedUrls_;
};

#endif
