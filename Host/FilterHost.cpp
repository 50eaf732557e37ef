/*
 * Runs one filter plug-in over one document the way a photo editor would. BeginRun validates the
 * filter rectangle, copies the document into the working copy, builds a fresh pixel exchange,
 * clears the counters and rebuilds the filter and About records. Call makes this host the one the
 * static callbacks reach and invokes the plug-in's entry point. Run chains Parameters, Prepare,
 * Start/Continue and Finish, then ApplyResult blends the working copy back into the document. In
 * strict mode the filter rectangle is poisoned before the run and checked for unwritten samples
 * after it.
 */
#include "FilterHost.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "HostCodes.h"
#include "HostError.h"
#include "HostHandles.h"
#include "HostPoison.h"
#include "PixelMapDrawing.h"
#include "PluginPropertyList.h"
#include "SampleMapping.h"

namespace
{
// The host whose Call is in progress, or null outside any call. Only ActiveHostSetter changes it,
// and every callback reads it.
FilterHost* activeHost = nullptr;

// The stand-in host's own signature in the record.
const uint32_t kHostSignature = PSFourCharCode("PLCN");
// A filter that never empties its rectangles would keep a real host busy until the user cancels;
// this host gives up instead.
const int kMaximumContinueCalls = 1000000;
// Registered once per process by CreateHostWindow and shared by every host window.
const char* const kHostWindowClass = "PellucinHostWindow";

// No exception may cross back into the filter's code: a callback's work that fails (the host's
// own memory running out) answers the callback's error code instead.
template <class Result, class Work>
Result AnswerWithoutThrowing(Result failure, const Work& work)
{
    try
    {
        return work();
    }
    catch (...)
    {
        // Any exception is caught, not only running out of memory, and each one becomes the same
        // failure code.
        return failure;
    }
}

HWND CreateHostWindow(bool visible)
{
    // If registration fails, the flag stays false and the next host tries again.
    static bool registered = false;
    if (!registered)
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        // A system colour index plus one is the form a window class accepts in place of a brush.
        windowClass.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
        windowClass.lpszClassName = kHostWindowClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    // Headless hosts get a hidden window; visible or not, its handle reaches the filter through
    // platformData.hwnd as the parent for its dialogs.
    return CreateWindowA(kHostWindowClass, "Pellucin host", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0),
                         CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

}

// The procedures handed to the filter. They carry no context, so they reach the host whose call
// is in progress; outside a call they answer as a host without a document would.
class HostCallbacks
{
public:
    static PSBoolean PS_HOST_API TestAbort()
    {
        FilterHost* host = activeHost;
        if (host == nullptr)
            return false;
        // Every check is counted, so abortAfter N fires on exactly the Nth check. With abortAfter
        // 3, checks 1 and 2 answer false and check 3 cancels; check 4 and later also answer true,
        // because cancelled_ stays set until the next BeginRun.
        ++host->counters_.abortChecks;
        if (host->options_.abortAfter > 0 && host->counters_.abortChecks == host->options_.abortAfter)
        {
            host->cancelled_ = true;
            host->exchange_->Cancel();
        }
        return host->cancelled_;
    }

    static void PS_HOST_API Progress(int32_t done, int32_t total)
    {
        if (activeHost == nullptr)
            return;
        // Counted before recording, so the count stays right even when storing the pair fails.
        ++activeHost->counters_.progressCalls;
        // The record of progress is the host's own business: without memory for it the filter
        // goes on unrecorded.
        AnswerWithoutThrowing(false, [done, total] {
            activeHost->progress_.emplace_back(done, total);
            return true;
        });
    }

    static PSOSErr PS_HOST_API AdvanceState()
    {
        if (activeHost == nullptr)
            return kPSParamErr;
        // The exchange does the work and returns its own error code; only an exception from it
        // becomes kPSMemFullErr.
        return AnswerWithoutThrowing(kPSMemFullErr, [] { return activeHost->exchange_->Advance(); });
    }

    static PSOSErr PS_HOST_API DisplayPixels(const PSPixelMap* source, const PSVRect* srcRect, int32_t dstRow,
                                             int32_t dstCol, void* platformContext)
    {
        // The pixels are drawn even when no host is active; only the recording needs one. A null
        // source or rectangle is recorded as an empty rectangle and mode -1, so tests still see
        // the call.
        return AnswerWithoutThrowing(kPSMemFullErr, [=] {
            const PSOSErr result = DrawPixelMap(source, srcRect, dstRow, dstCol, platformContext);
            if (activeHost != nullptr)
            {
                ++activeHost->counters_.displayPixelsCalls;
                activeHost->displayCalls_.push_back(
                    DisplayPixelsCall{source ? source->bounds : PSVRect{0, 0, 0, 0}, source ? source->imageMode : -1,
                                      srcRect ? *srcRect : PSVRect{0, 0, 0, 0}, dstRow, dstCol, result});
            }
            return result;
        });
    }

    static PSOSErr PS_HOST_API GetProperty(uint32_t /*signature*/, uint32_t key, int32_t index,
                                           intptr_t* simpleProperty, PSHandle* complexProperty)
    {
        // Only the EXIF property at index 0 exists here; every other key or index is undefined.
        if (activeHost == nullptr || key != kPSPropertyEXIF || index != 0)
            return kPSPropertyUndefined;
        // A test's forced error wins over serving the property, even when the document has EXIF
        // data.
        if (activeHost->propertyError_ != 0)
            return activeHost->propertyError_;
        if (simpleProperty != nullptr)
            *simpleProperty = 0;
        // A document without EXIF data answers without error and without a block.
        if (complexProperty == nullptr)
            return kPSNoErr;
        *complexProperty = nullptr;
        // The handle is made only for a document with EXIF data; otherwise the filter gets a null
        // handle and kPSNoErr.
        return AnswerWithoutThrowing(kPSMemFullErr, [complexProperty] {
            if (activeHost->document_.HasEXIF())
                *complexProperty = HostHandles::NewHandleWithBytes(activeHost->document_.EXIF());
            return kPSNoErr;
        });
    }

    static PSOSErr PS_HOST_API SetProperty(uint32_t, uint32_t, int32_t, intptr_t, PSHandle)
    {
        // The document's properties are read-only to filters here.
        return kPSPropertyUndefined;
    }

    // Only version 4 of the GetFileList suite is offered. Acquisitions and releases are counted
    // separately so tests can compare them.
    static PSSPErr PS_HOST_API AcquireSuite(const char* name, int32_t version, const void** suite)
    {
        if (name == nullptr || suite == nullptr)
            return kSPBadParameterError;
        if (std::strcmp(name, kPSGetFileListSuiteName) != 0 || version != kPSGetFileListSuiteVersion4)
            return kSPSuiteNotFoundError;
        *suite = &fileListSuite;
        if (activeHost != nullptr)
            ++activeHost->counters_.suiteAcquisitions;
        return kSPNoError;
    }

    static PSSPErr PS_HOST_API ReleaseSuite(const char* name, int32_t version)
    {
        if (name == nullptr || std::strcmp(name, kPSGetFileListSuiteName) != 0 ||
            version != kPSGetFileListSuiteVersion4)
            return kSPSuiteNotFoundError;
        if (activeHost != nullptr)
            ++activeHost->counters_.suiteReleases;
        return kSPNoError;
    }

    static PSBoolean PS_HOST_API IsEqual(const char* token1, const char* token2)
    {
        return token1 != nullptr && token2 != nullptr && std::strcmp(token1, token2) == 0;
    }

    static PSSPErr PS_HOST_API AllocateBlock(size_t size, void** block)
    {
        if (block == nullptr)
            return kSPBadParameterError;
        *block = std::malloc(size);
        // A zero-size request succeeds even when malloc returns null for it.
        return *block != nullptr || size == 0 ? kSPNoError : kSPOutOfMemoryError;
    }

    static PSSPErr PS_HOST_API FreeBlock(void* block)
    {
        std::free(block);
        return kSPNoError;
    }

    static PSSPErr PS_HOST_API ReallocateBlock(void* block, size_t newSize, void** newBlock)
    {
        if (newBlock == nullptr)
            return kSPBadParameterError;
        // On failure realloc leaves the old block in place and *newBlock is left untouched.
        // Shrinking to zero is reported as success.
        void* moved = std::realloc(block, newSize);
        if (moved == nullptr && newSize != 0)
            return kSPOutOfMemoryError;
        *newBlock = moved;
        return kSPNoError;
    }

    // Fills the basic suite's last slot, so that slot answers with an error and never holds a null
    // pointer.
    static PSSPErr PS_HOST_API Undefined() { return kSPBadParameterError; }

    static PSSPErr PS_HOST_API BrowseUrl(const char* url)
    {
        // Headless hosts open no browser: the address is reported instead.
        return AnswerWithoutThrowing(kSPOutOfMemoryError, [url] {
            // A null address is reported and recorded as an empty string.
            const std::string address = url != nullptr ? url : "";
            std::fprintf(stderr, "browse url: %s\n", address.c_str());
            std::fflush(stderr);
            if (activeHost != nullptr)
                activeHost->browsedUrls_.push_back(address);
            return kSPNoError;
        });
    }

    static PSPropertyProcs propertyProcs;
    static SPBasicSuite basicSuite;
    static PSGetFileListSuite4 fileListSuite;
};

// Static tables shared by every host. Their entries are positional, so the callbacks must keep the
// order the structures declare.
PSPropertyProcs HostCallbacks::propertyProcs = {kPSPropertyProcsVersion, kPSPropertyProcsCount,
                                                HostCallbacks::GetProperty, HostCallbacks::SetProperty};
SPBasicSuite HostCallbacks::basicSuite = {
    HostCallbacks::AcquireSuite, HostCallbacks::ReleaseSuite,    HostCallbacks::IsEqual,  HostCallbacks::AllocateBlock,
    HostCallbacks::FreeBlock,    HostCallbacks::ReallocateBlock, HostCallbacks::Undefined};
// The file, folder and browser lists are not offered.
PSGetFileListSuite4 HostCallbacks::fileListSuite = {nullptr, nullptr, nullptr, HostCallbacks::BrowseUrl};

// Makes a host the one the callbacks reach for the duration of a call (nested calls included).
class FilterHost::ActiveHostSetter
{
public:
    // The previous host is saved and restored by the destructor, so the right host comes back
    // after a nested call or an exception out of the plug-in.
    explicit ActiveHostSetter(FilterHost* host) : previous_(activeHost) { activeHost = host; }
    ~ActiveHostSetter() { activeHost = previous_; }

private:
    FilterHost* previous_;
};

// working_ starts as a copy of the document. Only a headless host gets a DialogDriver. BeginRun
// with default options fills the records before any Call, and it throws if the selection's bounds
// do not fit the image.
FilterHost::FilterHost(PluginModule& plugin, HostDocument& document, bool interactive)
    : plugin_(plugin), document_(document), working_(document), record_(), aboutRecord_(), platformData_()
{
    window_ = CreateHostWindow(interactive);
    platformData_.hwnd = window_;
    if (!interactive)
        driver_.reset(new DialogDriver());
    BeginRun(HostRunOptions());
}

FilterHost::~FilterHost()
{
    DestroyWindow(HWND(window_));
}

void FilterHost::BeginRun(const HostRunOptions& options)
{
    // The checks come before any member changes, so a rejected rectangle leaves the previous run
    // intact. An empty rectangle, with left equal to right, is accepted.
    const PSRect filterRect = FilterRectOf(options);
    if (filterRect.left > filterRect.right || filterRect.top > filterRect.bottom ||
        !RectInsideImage(filterRect, document_, 1))
        throw HostError("the filter rectangle must lie inside the image");
    options_ = options;
    // The old exchange is dropped before working_ is refilled from the document.
    exchange_.reset();
    working_ = document_;
    PixelExchangeRules rules;
    rules.strict = options.strict;
    // Non-strict runs always start the output from the image. Strict runs do so only when the
    // plug-in's properties say it copies source to destination for this document's case; otherwise
    // the rectangle is poisoned before the exchange is built over it.
    rules.outputStartsWithImage = !options.strict || plugin_.Properties().CopiesSourceToDestination(FilterCase());
    if (!rules.outputStartsWithImage)
        PoisonFilterRect();
    exchange_.reset(new PixelExchange(document_, working_, record_, rules));
    cancelled_ = false;
    counters_ = HostCounters();
    progress_.clear();
    displayCalls_.clear();
    browsedUrls_.clear();
    // The script is replaced each run. Windows the driver already met stay handled, and
    // interactive hosts have no driver.
    if (driver_)
        driver_->SetScript(DialogScript{options.showDialog, options.actions, options.cancelDialog, options.dumpDialog,
                                        options.captureDialog, options.screenshotFile, options.captionScripts});

    // The record is rebuilt from nothing, so rectangles left by a previous run never carry over.
    // data_ is not reset: the plug-in's own data lives across runs.
    record_ = FilterRecord();
    record_.abortProc = HostCallbacks::TestAbort;
    record_.progressProc = HostCallbacks::Progress;
    // PSPoint takes the vertical size first, so height comes before width.
    record_.imageSize = PSPoint{int16_t(document_.Height()), int16_t(document_.Width())};
    record_.planes = int16_t(document_.Planes());
    record_.filterRect = filterRect;
    record_.haveMask = document_.HasSelection();
    record_.hostSig = kHostSignature;
    // A forced mode overrides only what the record reports; the pixels keep the document's layout.
    record_.imageMode = options.imageMode != 0 ? options.imageMode : document_.ImageMode();
    record_.platformData = &platformData_;
    record_.displayPixels = HostCallbacks::DisplayPixels;
    record_.handleProcs = HostHandles::Procs();
    record_.advanceState = HostCallbacks::AdvanceState;
    // Fixed-point 1.0: input and mask are sampled at full resolution.
    record_.inputRate = kPSFixedOne;
    record_.maskRate = kPSFixedOne;
    record_.propertyProcs = &HostCallbacks::propertyProcs;
    record_.sSPBasic = &HostCallbacks::basicSuite;

    aboutRecord_ = AboutRecord();
    aboutRecord_.platformData = &platformData_;
    aboutRecord_.sSPBasic = &HostCallbacks::basicSuite;
}

PSOSErr FilterHost::Call(int16_t selector)
{
    ActiveHostSetter active(this);
    ++counters_.selectorCalls[selector];
    // Only the About selector gets the About record; every other selector shares the filter
    // record. result starts at kPSNoErr, so a plug-in that never writes it reports success.
    void* record = selector == kPSSelectorAbout ? static_cast<void*>(&aboutRecord_) : static_cast<void*>(&record_);
    int16_t result = kPSNoErr;
    plugin_.CallEntry(selector, record, &data_, &result);
    return result;
}

PSOSErr FilterHost::About(const HostRunOptions& options)
{
    BeginRun(options);
    return Call(kPSSelectorAbout);
}

PSOSErr FilterHost::Run(const HostRunOptions& options)
{
    CheckImageMode(options);
    BeginRun(options);
    // Each selector runs only if the one before succeeded. ApplyResult runs only after Finish
    // succeeds, so a failed or cancelled run leaves the document untouched.
    PSOSErr result = options.showDialog ? Call(kPSSelectorParameters) : kPSNoErr;
    if (result == kPSNoErr)
        result = Call(kPSSelectorPrepare);
    if (result == kPSNoErr)
        result = StartAndContinue();
    if (result == kPSNoErr)
        result = Call(kPSSelectorFinish);
    if (result == kPSNoErr)
        ApplyResult();
    return result;
}

// A forced image mode is for the filter's own refusal of a mode it does not take: presenting the
// document as a mode the filter takes would hand it pixels of another layout than the record
// describes.
void FilterHost::CheckImageMode(const HostRunOptions& options) const
{
    // With no forced mode, the document's own mode must be enabled. A forced mode is accepted only
    // when it is the document's own or one the plug-in does not enable, so it can test only the
    // filter's refusal.
    const int16_t own = document_.ImageMode();
    if (options.imageMode == 0 && !plugin_.Properties().Enables(own))
        throw HostError("the filter is not available for documents of image mode " + std::to_string(own));
    if (options.imageMode != 0 && options.imageMode != own && plugin_.Properties().Enables(options.imageMode))
        throw HostError("the document of image mode " + std::to_string(own) + " cannot be presented as image mode " +
                        std::to_string(options.imageMode) +
                        ": the filter takes that mode and would be handed pixels "
                        "the host does not hold");
}

PSOSErr FilterHost::StartAndContinue()
{
    // The output is taken after Start and after every Continue, before the next rectangles are
    // read.
    PSOSErr result = Call(kPSSelectorStart);
    exchange_->TakeOutput();
    for (int calls = 0; result == kPSNoErr && FilterAsksForData(); ++calls)
    {
        // The check runs after 1,000,000 Continue calls have been made, before a further Advance.
        if (calls == kMaximumContinueCalls)
            throw HostError("the filter still asks for data after " + std::to_string(kMaximumContinueCalls) +
                            " Continue calls");
        // Advance runs before each Continue; if it fails, that Continue is skipped and the loop
        // ends with its error.
        result = exchange_->Advance();
        if (result == kPSNoErr)
        {
            result = Call(kPSSelectorContinue);
            exchange_->TakeOutput();
        }
    }
    return result;
}

PSRect FilterHost::FilterRectOf(const HostRunOptions& options) const
{
    // With no selection, SelectionBounds is expected to cover the whole image, as the options'
    // comment says.
    return options.hasFilterRect ? options.filterRect : document_.SelectionBounds();
}

bool FilterHost::FilterAsksForData() const
{
    // Any one non-empty rectangle among input, output and mask keeps the loop going.
    return !IsEmptyRect(record_.inRect) || !IsEmptyRect(record_.outRect) || !IsEmptyRect(record_.maskRect);
}

int FilterHost::FilterCase() const
{
    // The host keeps a layer's transparency itself and hands the filter colour only.
    if (document_.HasAlpha())
        return document_.HasSelection() ? kPIPLFilterCaseProtectedTransparencyWithSelection
                                        : kPIPLFilterCaseProtectedTransparency;
    return document_.HasSelection() ? kPIPLFilterCaseFlatImageWithSelection : kPIPLFilterCaseFlatImage;
}

void FilterHost::PoisonFilterRect()
{
    // Each sample's poison depends on its position, plane and sample width. This runs before the
    // exchange is built, so it works on the freshly copied working image.
    const PSRect rect = FilterRectOf(options_);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            for (int plane = 0; plane < working_.Planes(); ++plane)
                working_.SetSample(x, y, plane, OutputPoison(x, y, plane, working_.BytesPerSample()));
}

void FilterHost::CheckEveryOutputSampleWritten() const
{
    if (!options_.strict)
        return;
    // Padding writes are checked even when the output starts from the image.
    if (exchange_->PaddingWrites() > 0)
        throw HostError("the filter wrote " + std::to_string(exchange_->PaddingWrites()) +
                        " bytes between the output samples, the first at " + exchange_->FirstPaddingWrite() +
                        ": rows lie outRowBytes apart and pixels outColumnBytes apart");
    // There an unwritten sample simply keeps the image's value, so leaving it is allowed.
    if (exchange_->Rules().outputStartsWithImage)
        return;
    // A sample that was in no output buffer is unwritten; so is one that still holds the poison,
    // which only a 16-bit sample shows for certain.
    const bool poisonTells = working_.BytesPerSample() == 2;
    const PSRect rect = FilterRectOf(options_);
    long unwritten = 0;
    std::string first;
    // Only samples the selection lets through are counted. The post-increment test is true only
    // once, so `first` names the first failing sample in row, column, plane order.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            for (int plane = 0; plane < working_.Planes(); ++plane)
                if ((!document_.HasSelection() || document_.SelectionAt(x, y) != 0) &&
                    (!exchange_->Taken(x, y, plane) ||
                     (poisonTells && working_.Sample(x, y, plane) == OutputPoison(x, y, plane, 2))) &&
                    unwritten++ == 0)
                    first = "column " + std::to_string(x) + ", row " + std::to_string(y) + ", plane " +
                            std::to_string(plane);
    if (unwritten > 0)
        throw HostError("the filter left " + std::to_string(unwritten) +
                        " output samples of the filter rectangle unwritten, the first at " + first +
                        " (this host does not copy the source into the output first)");
}

void FilterHost::ApplyResult()
{
    CheckEveryOutputSampleWritten();
    // The filter writes the whole filter rectangle; the host keeps the result only where the
    // selection lets it, in proportion to the selection's strength.
    // The filter empties the record's rectangle at its end, so the host keeps its own.
    const PSRect filterRect = FilterRectOf(options_);
    // A zero-width rectangle leaves nothing to copy.
    if (filterRect.right <= filterRect.left)
        return;
    // One row of the rectangle across all planes, with every sample BytesPerSample wide.
    const size_t rowBytes =
        size_t(filterRect.right - filterRect.left) * document_.Planes() * document_.BytesPerSample();
    for (int y = filterRect.top; y < filterRect.bottom; ++y)
    {
        // Without a selection every pixel is fully selected: the result replaces the row.
        if (!document_.HasSelection())
        {
            // The row is copied as one block, which relies on a row's pixels lying contiguously
            // from the rectangle's left edge in both documents.
            std::memcpy(document_.PixelBytes(filterRect.left, y), working_.PixelBytes(filterRect.left, y), rowBytes);
            continue;
        }
        for (int x = filterRect.left; x < filterRect.right; ++x)
        {
            const uint32_t selected = document_.SelectionAt(x, y);
            for (int plane = 0; plane < document_.Planes(); ++plane)
            {
                const uint32_t original = document_.Sample(x, y, plane);
                const uint32_t filtered = working_.Sample(x, y, plane);
                // The selection weights filtered against original out of 255. At selection 128,
                // original 100 and filtered 200 give 100·127 + 200·128 = 38300, which over 255 is
                // about 150. Selection 0 keeps the original, and 255 takes the filtered value.
                document_.SetSample(x, y, plane,
                                    ScaleToNearest(original * (255 - selected) + filtered * selected, 1, 255));
            }
        }
    }
}

std::vector<CapturedWindow> FilterHost::CapturedWindows() const
{
    // Returned by copy. An interactive host has no driver and answers an empty list.
    return driver_ ? driver_->Captured() : std::vector<CapturedWindow>();
}
