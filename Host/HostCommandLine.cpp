/*
 * Turns the arguments after the program's name into a HostCommandLine. The first argument is the
 * command, followed by its fixed file names: the plug-in for info and about, and the plug-in,
 * input and output for run. Every later argument is an option, read in one pass, and the dialog
 * actions are appended to options.actions in the order given. Every failure goes through Fail,
 * which throws HostError. The checks that involve two options run after the loop, so the order of
 * the options does not matter to them.
 */
#include "HostCommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "HostError.h"

#include <windows.h>

const char* const kHostUsage =
    "usage: pellucin-host.exe info PLUGIN\n"
    "       pellucin-host.exe about PLUGIN [--interactive]\n"
    "       pellucin-host.exe run PLUGIN INPUT OUTPUT [--dialog] [--set ID=POS] [--nudge ID=N]\n"
    "           [--choose ID=TEXT] [--click ID] [--drag X0,Y0,X1,Y1] [--key ID=KEY[*N]]...\n"
    "           [--cancel] [--dump-dialog]\n"
    "           [--screenshot FILE] [--select MASK] [--filter-rect X0,Y0,X1,Y1]\n"
    "           [--exif FILE | --no-exif-property]\n"
    "           [--image-mode N] [--abort-after N] [--interactive] [--no-strict]\n"
    "  run is strict unless --no-strict is given: output buffers start with poison (the filters\n"
    "  say the host need not copy the source into them), rows are padded by varying amounts,\n"
    "  buffers may carry an extra plane, steps are 0 where the interleaved default applies, every\n"
    "  changed request gets fresh memory and a released buffer is made unreadable; a filter that\n"
    "  reads a released buffer or past a buffer's end, writes between the output samples, or\n"
    "  leaves an output sample unwritten (outside every output buffer, or in a 16-bit document\n"
    "  still holding the poison) ends the run with an error.\n"
    "  --no-strict serves dense buffers filled with the document's pixels (for benchmarks).";

namespace
{
// Puts the full usage after the reason, on its own line, so that every parse error shows the whole
// syntax.
[[noreturn]] void Fail(const std::string& reason)
{
    throw HostError(reason + "\n" + kHostUsage);
}

// Reads base 10 with strtol and rejects empty text, trailing characters ("12x" stops at 'x'),
// overflow of long (errno set) and values outside int.
int ParseInteger(const std::string& text, const std::string& what)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < INT_MIN || value > INT_MAX)
        Fail(what + " must be an integer, not \"" + text + "\"");
    return int(value);
}

// Splits text into exactly count integers. The last field runs to the end of the text, so with
// count 4, "1,2,3" fails on the missing third separator and "1,2,3,4,5" fails because "4,5" is not
// an integer.
std::vector<int> ParseIntegerList(const std::string& text, char separator, size_t count, const std::string& what)
{
    std::vector<int> values;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t end = i + 1 < count ? text.find(separator, start) : text.size();
        if (end == std::string::npos)
            Fail(what + " needs " + std::to_string(count) + " numbers, not \"" + text + "\"");
        values.push_back(ParseInteger(text.substr(start, end - start), what));
        start = end + 1;
    }
    return values;
}

// --key ID=KEY[*N]: KEY one of the keys that move a trackbar, N presses (1 when not given).
DialogAction ParseKeyPresses(const std::string& value)
{
    // Names are matched exactly and case-sensitively against these Windows virtual-key codes.
    static const std::pair<const char*, int> keys[] = {{"PAGEUP", VK_PRIOR}, {"PAGEDOWN", VK_NEXT}, {"UP", VK_UP},
                                                       {"DOWN", VK_DOWN},    {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT},
                                                       {"HOME", VK_HOME},    {"END", VK_END}};
    const size_t equals = value.find('=');
    if (equals == std::string::npos)
        Fail("--key needs ID=KEY[*N], not \"" + value + "\"");
    const int controlId = ParseInteger(value.substr(0, equals), "--key ID");
    // Searches for '*' only after the '=', so "7=PAGEUP*3" gives control 7, key "PAGEUP" and 3
    // presses, and "7=UP" gives 1 press.
    const size_t times = value.find('*', equals);
    const std::string name =
        value.substr(equals + 1, times == std::string::npos ? std::string::npos : times - equals - 1);
    const int presses = times == std::string::npos ? 1 : ParseInteger(value.substr(times + 1), "--key N");
    if (presses < 1)
        Fail("--key N must be 1 or more");
    for (const auto& key : keys)
        if (name == key.first)
            return DialogAction::PressKey(controlId, key.second, presses);
    // Fail never returns, so this ends the function for a key name not in the table.
    Fail("--key KEY must be PAGEUP, PAGEDOWN, UP, DOWN, LEFT, RIGHT, HOME or END, not \"" + name + "\"");
}

// Rectangles reach the filter as signed 16-bit values, so a wider value is refused here rather
// than being truncated.
int16_t ToHostCoordinate(int value, const std::string& what)
{
    if (value < INT16_MIN || value > INT16_MAX)
        Fail(what + " lies outside the host's 16-bit coordinates");
    return int16_t(value);
}
}

HostCommandLine ParseHostCommandLine(const std::vector<std::string>& args)
{
    HostCommandLine line;
    if (args.empty())
        Fail("no command given");
    line.command = args[0];
    // Counts the command itself: run takes the command and three file names, and info and about
    // take the command and one. The command is checked against the known names just below, before
    // this count is used.
    const size_t positional = line.command == "run" ? 4 : 2;
    if (line.command != "info" && line.command != "about" && line.command != "run")
        Fail("unknown command \"" + line.command + "\"");
    // positional - 1 gives the number of file names: "needs 3 file names" for run and "needs 1
    // file name" otherwise.
    if (args.size() < positional)
        Fail("the " + line.command + " command needs " + std::to_string(positional - 1) + " file name" +
             (positional > 2 ? "s" : ""));
    line.plugin = args[1];
    if (line.command == "run")
    {
        line.input = args[2];
        line.output = args[3];
    }

    // Extra file names given to info or about arrive here as options and fail as unknown options.
    for (size_t i = positional; i < args.size(); ++i)
    {
        const std::string& option = args[i];
        const bool runOption = line.command == "run";
        const bool takesValue = option == "--set" || option == "--nudge" || option == "--choose" ||
                                option == "--click" || option == "--drag" || option == "--key" ||
                                option == "--screenshot" || option == "--select" || option == "--filter-rect" ||
                                option == "--exif" || option == "--image-mode" || option == "--abort-after";
        // A value option in last place has nothing to take. Otherwise ++i consumes the next
        // argument as its value, even one that starts with "--", so that argument is never read as
        // an option.
        if (takesValue && i + 1 == args.size())
            Fail(option + " needs a value");
        const std::string value = takesValue ? args[++i] : std::string();
        // --interactive is accepted for about and run. For info it falls through to the next
        // branch and fails as unknown.
        if (option == "--interactive" && line.command != "info")
            line.interactive = true;
        else if (!runOption)
            Fail("unknown option \"" + option + "\" for " + line.command);
        else if (option == "--dialog")
            line.options.showDialog = true;
        else if (option == "--cancel")
            line.options.cancelDialog = true;
        else if (option == "--dump-dialog")
            line.options.dumpDialog = true;
        else if (option == "--screenshot")
            line.options.screenshotFile = value;
        else if (option == "--no-strict")
            line.options.strict = false;
        else if (option == "--set")
        {
            const std::vector<int> move = ParseIntegerList(value, '=', 2, "--set ID=POS");
            line.options.actions.push_back(DialogAction::SetTrackbar(move[0], move[1]));
        }
        else if (option == "--nudge")
        {
            const std::vector<int> nudge = ParseIntegerList(value, '=', 2, "--nudge ID=N");
            line.options.actions.push_back(DialogAction::Nudge(nudge[0], nudge[1]));
        }
        else if (option == "--choose")
        {
            const size_t equals = value.find('=');
            if (equals == std::string::npos)
                Fail("--choose needs ID=TEXT, not \"" + value + "\"");
            line.options.actions.push_back(
                DialogAction::Choose(ParseInteger(value.substr(0, equals), "--choose ID"), value.substr(equals + 1)));
        }
        else if (option == "--click")
            line.options.actions.push_back(DialogAction::Click(ParseInteger(value, "--click ID")));
        else if (option == "--drag")
        {
            const std::vector<int> c = ParseIntegerList(value, ',', 4, "--drag X0,Y0,X1,Y1");
            line.options.actions.push_back(DialogAction::Drag(c[0], c[1], c[2], c[3]));
        }
        else if (option == "--key")
            line.options.actions.push_back(ParseKeyPresses(value));
        else if (option == "--select")
            line.selectionMask = value;
        else if (option == "--exif")
            line.exifFile = value;
        else if (option == "--no-exif-property")
            line.noExifProperty = true;
        else if (option == "--filter-rect")
        {
            const std::vector<int> c = ParseIntegerList(value, ',', 4, "--filter-rect X0,Y0,X1,Y1");
            line.options.hasFilterRect = true;
            // PSRect runs top, left, bottom, right, while the command line gives X0,Y0,X1,Y1. So
            // "10,20,110,220" becomes top 20, left 10, bottom 220, right 110. Each value is
            // range-checked, but the order of the corners is not.
            line.options.filterRect =
                PSRect{ToHostCoordinate(c[1], "--filter-rect"), ToHostCoordinate(c[0], "--filter-rect"),
                       ToHostCoordinate(c[3], "--filter-rect"), ToHostCoordinate(c[2], "--filter-rect")};
        }
        else if (option == "--image-mode")
        {
            const int mode = ParseInteger(value, "--image-mode");
            // The mode must be positive and fit in int16_t.
            if (mode < 1 || mode > INT16_MAX)
                Fail("--image-mode must be a positive image mode");
            line.options.imageMode = int16_t(mode);
        }
        else if (option == "--abort-after")
        {
            // Must be at least 1, otherwise the run fails here.
            line.options.abortAfter = ParseInteger(value, "--abort-after");
            if (line.options.abortAfter < 1)
                Fail("--abort-after must be 1 or more");
        }
        else
            Fail("unknown option \"" + option + "\"");
    }
    // Checked after the loop, so the two options conflict whichever comes first. An --exif given
    // with an empty value is not caught by this test.
    if (line.noExifProperty && !line.exifFile.empty())
        Fail("--exif serves an EXIF block, --no-exif-property offers none: give one of them");
    // Only these options need --dialog. --select, --filter-rect, --exif and the others work
    // without it.
    const bool drivesDialog = !line.options.actions.empty() || line.options.cancelDialog || line.options.dumpDialog ||
                              !line.options.screenshotFile.empty();
    if (!line.options.showDialog && drivesDialog)
        Fail("--set, --nudge, --choose, --click, --drag, --key, --cancel, --dump-dialog and --screenshot drive "
             "the filter dialog and need --dialog");
    return line;
}
