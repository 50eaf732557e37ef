// The filter dialogs' resources, opened hidden from this program's own copy of them: each has the
// controls its dialog class talks to, and a person sees every text whole and no two controls on
// top of each other, at 100 % and at 150 % display scaling.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
struct Control
{
    int id;
    const char* className;
    bool visible;
};

struct DialogResource
{
    const char* name;
    const char* caption;
    int width; // dialog units
    int height;
    const char* fontFace;
    std::vector<Control> controls;
};

const char* const kButton = "Button";
const char* const kStatic = "Static";
const char* const kEdit = "Edit";
const char* const kTrackbar = TRACKBAR_CLASSA;
const char* const kUpDown = UPDOWN_CLASSA;
const char* const kComboBox = "ComboBox";

// What every filter dialog shares: OK, Cancel, the zoom row and the version line.
std::vector<Control> WithCommonControls(std::vector<Control> controls)
{
    const Control common[] = {{1, kButton, true}, {2, kButton, true}, {5, kButton, true},
                              {6, kButton, true}, {4, kStatic, true}, {100, kStatic, true}};
    controls.insert(controls.begin(), std::begin(common), std::end(common));
    return controls;
}

// The camera status, message, labels and lists of the dialogs that use camera optics.
std::vector<Control> WithCameraControls(std::vector<Control> controls)
{
    const Control camera[] = {{200, kStatic, true},   {201, kStatic, true}, {202, kStatic, true},
                              {203, kComboBox, true}, {204, kStatic, true}, {205, kComboBox, true}};
    controls.insert(controls.end(), std::begin(camera), std::end(camera));
    return controls;
}

std::vector<DialogResource> FilterDialogs()
{
    return {
        {"ORVISTRANDDIALOG", "Wendlemoore", 347, 280, "MS Shell Dlg",
         WithCommonControls({{13, kStatic, false},
                             {3, kStatic, false},
                             {11, kTrackbar, true},
                             {16, kEdit, true},
                             {22, kUpDown, true},
                             {12, kTrackbar, true},
                             {17, kEdit, true},
                             {23, kUpDown, true},
                             {10, kButton, true}})},
        {"TAMBERLANEDIALOG", "Tamberlane", 352, 356, "MS Sans Serif",
         WithCommonControls({{3, kStatic, false},
                             {15, kStatic, false},
                             {14, kStatic, false},
                             {13, kStatic, false},
                             {11, kTrackbar, true},
                             {12, kTrackbar, true},
                             {16, kEdit, true},
                             {17, kEdit, true},
                             {18, kUpDown, true},
                             {19, kUpDown, true}})},
        {"TAMBERLANEDIALOGGREY", "Tamberlane - Greyscale", 345, 227, "MS Shell Dlg",
         WithCommonControls({{3, kStatic, false},
                             {15, kStatic, false},
                             {11, kTrackbar, true},
                             {16, kEdit, true},
                             {18, kUpDown, true}})},
        {"BRINDLEMARDIALOG", "Brindlemar", 347, 320, "MS Shell Dlg",
         WithCameraControls(WithCommonControls({{13, kStatic, false},
                                                {3, kStatic, false},
                                                {11, kTrackbar, true},
                                                {16, kEdit, true},
                                                {18, kUpDown, true},
                                                {12, kTrackbar, true},
                                                {17, kEdit, true},
                                                {19, kUpDown, true}}))},
        {"CORVALENZEDIALOG", "Solvanta", 351, 315, "MS Shell Dlg",
         WithCameraControls(WithCommonControls({{13, kStatic, false},
                                                {3, kStatic, false},
                                                {11, kTrackbar, true},
                                                {16, kEdit, true},
                                                {18, kUpDown, true},
                                                {21, kTrackbar, true},
                                                {22, kEdit, true},
                                                {23, kUpDown, true}}))},
    };
}

INT_PTR CALLBACK IgnoreEveryMessage(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

std::string WindowText(HWND window)
{
    std::string text(size_t(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(size_t(GetWindowTextA(window, &text[0], int(text.size()))));
    return text;
}

std::string ClassName(HWND window)
{
    char name[64] = {0};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsGroupBox(HWND control)
{
    return lstrcmpiA(ClassName(control).c_str(), kButton) == 0 &&
           (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

RECT RectInDialog(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The extent of a one-line text in the control's own font.
SIZE TextExtent(HWND control, const std::string& text)
{
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, HGDIOBJ(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(context, text.c_str(), int(text.size()), &extent);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return extent;
}

// Where a static control draws its text, in dialog coordinates: its alignment decides.
RECT StaticTextRect(HWND dialog, HWND control, SIZE extent)
{
    RECT rect = RectInDialog(dialog, control);
    const LONG alignment = GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK;
    const LONG width = rect.right - rect.left;
    if (alignment == SS_RIGHT)
        rect.left = rect.right - extent.cx;
    else if (alignment == SS_CENTER)
        rect.left += (width - extent.cx) / 2;
    rect.right = rect.left + extent.cx;
    rect.bottom = rect.top + extent.cy;
    return rect;
}

struct Shown
{
    std::string what;
    RECT rect;
};

// What a person sees of each visible control: a static's text where it is drawn, the whole
// window of any other control; group boxes frame others and are left out.
std::vector<Shown> VisibleParts(HWND dialog, std::vector<std::string>& clipped)
{
    std::vector<Shown> parts;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
    {
        if (!IsWindowVisible(control) || IsGroupBox(control))
            continue;
        const std::string text = WindowText(control);
        const std::string what = "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + text + "\"";
        RECT client;
        GetClientRect(control, &client);
        const SIZE extent = TextExtent(control, text);
        if (lstrcmpiA(ClassName(control).c_str(), kStatic) == 0)
        {
            if (text.empty())
                continue;
            if (extent.cx > client.right || extent.cy > client.bottom)
                clipped.push_back(what);
            parts.push_back({what, StaticTextRect(dialog, control, extent)});
            continue;
        }
        // A push button draws its text inside a frame of two pixels on each side.
        if (lstrcmpiA(ClassName(control).c_str(), kButton) == 0 && extent.cx > client.right - 4)
            clipped.push_back(what);
        parts.push_back({what, RectInDialog(dialog, control)});
    }
    return parts;
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

// The resource's bytes: an extended dialog template.
std::vector<char> TemplateBytes(const char* name)
{
    const HRSRC found = FindResourceA(nullptr, name, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    if (found == nullptr)
        return {};
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    return std::vector<char>(bytes, bytes + SizeofResource(nullptr, found));
}

// The font an extended dialog template names, and where its point size lies.
struct TemplateFont
{
    size_t pointSizeWord;
    int pointSize;
    std::string face;
};

// A menu or class field: 0 for none, 0xFFFF and an ordinal, or a string.
size_t SkipNameOrOrdinal(const uint16_t* words, size_t at)
{
    if (words[at] == 0)
        return at + 1;
    if (words[at] == 0xFFFF)
        return at + 2;
    while (words[at] != 0)
        ++at;
    return at + 1;
}

TemplateFont ReadTemplateFont(const std::vector<char>& bytes)
{
    const uint16_t* words = reinterpret_cast<const uint16_t*>(bytes.data());
    // Version, signature, help id, extended style, style, item count, x, y, width, height.
    size_t at = 13;
    at = SkipNameOrOrdinal(words, at); // menu
    at = SkipNameOrOrdinal(words, at); // class
    while (words[at] != 0)             // caption
        ++at;
    TemplateFont font = {++at, words[at], ""};
    // Point size, weight, italic and character set, then the face.
    for (at += 3; words[at] != 0; ++at)
        font.face += char(words[at]);
    return font;
}

// One dialog at one display scaling: 150 % is the dialog's font at one and a half times its
// point size, which scales the dialog units with it, as Windows does at 144 dots per inch.
struct LayoutCase
{
    DialogResource resource;
    int scalePercent;
};

std::vector<LayoutCase> LayoutCases()
{
    std::vector<LayoutCase> cases;
    for (const DialogResource& resource : FilterDialogs())
        for (int scale : {100, 150})
            cases.push_back({resource, scale});
    return cases;
}

class DialogLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&classes);
        scaled = TemplateBytes(Resource().name);
        ASSERT_FALSE(scaled.empty()) << Resource().name;
        const TemplateFont font = ReadTemplateFont(scaled);
        reinterpret_cast<uint16_t*>(scaled.data())[font.pointSizeWord] =
            uint16_t(font.pointSize * GetParam().scalePercent / 100);
        dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(scaled.data()),
                                            nullptr, IgnoreEveryMessage, 0);
        ASSERT_NE(nullptr, dialog) << Resource().name;
    }
    void TearDown() override
    {
        if (dialog != nullptr)
            DestroyWindow(dialog);
    }
    const DialogResource& Resource() const { return GetParam().resource; }

    std::vector<char> scaled;
    HWND dialog = nullptr;
};
}

TEST_P(DialogLayout, CaptionSizeAndFont)
{
    const DialogResource& resource = Resource();
    EXPECT_EQ(resource.caption, WindowText(dialog));
    RECT expected = {0, 0, resource.width, resource.height};
    MapDialogRect(dialog, &expected);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(expected.right, client.right);
    EXPECT_EQ(expected.bottom, client.bottom);
    // About one and a half pixels per dialog unit across at 100 % (an 8-point font at 96 dots per
    // inch), and one and a half times that at 150 %.
    const double pixelsPerUnit = double(client.right) / resource.width;
    EXPECT_NEAR(1.5 * GetParam().scalePercent / 100, pixelsPerUnit, 0.15 * GetParam().scalePercent / 100);
    const TemplateFont font = ReadTemplateFont(TemplateBytes(resource.name));
    EXPECT_EQ(8, font.pointSize);
    EXPECT_EQ(resource.fontFace, font.face);
}

TEST_P(DialogLayout, HasEveryControlItsDialogUses)
{
    for (const Control& expected : Resource().controls)
    {
        SCOPED_TRACE(expected.id);
        const HWND control = GetDlgItem(dialog, expected.id);
        ASSERT_NE(nullptr, control);
        EXPECT_EQ(0, lstrcmpiA(expected.className, ClassName(control).c_str())) << ClassName(control);
        EXPECT_EQ(expected.visible, (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0);
    }
}

TEST_P(DialogLayout, EveryTextWholeNothingOnTopOfAnotherAllInside)
{
    // The dialog itself is hidden; its children report themselves visible when it is shown.
    SetWindowLongA(dialog, GWL_STYLE, GetWindowLongA(dialog, GWL_STYLE) | WS_VISIBLE);
    std::vector<std::string> clipped;
    const std::vector<Shown> parts = VisibleParts(dialog, clipped);
    EXPECT_TRUE(clipped.empty()) << ::testing::PrintToString(clipped);
    RECT client;
    GetClientRect(dialog, &client);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        RECT inside;
        IntersectRect(&inside, &parts[i].rect, &client);
        EXPECT_TRUE(EqualRect(&inside, &parts[i].rect)) << parts[i].what << " reaches outside the dialog";
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect)) << parts[i].what << " overlaps " << parts[j].what;
    }
}

INSTANTIATE_TEST_SUITE_P(FilterDialogs, DialogLayout, ::testing::ValuesIn(LayoutCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.resource.name) + "_" +
                                    std::to_string(info.param.scalePercent);
                         });
