// The dialog base and its items on real Windows controls: a dialog built from an
// in-memory template with a combo box and a trackbar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include "XAssertionFailedException.h"
#include "XDialog.h"
#include "XDialogList.h"
#include "XDialogSlider.h"
#include "XExceptionHolder.h"
#include "XExceptionWithString.h"
#include "XPSDialogProcedures.h"
#include "XPSPluginDialog.h"

namespace
{
const int kListId = 20;
const int kSliderId = 21;

// A dialog template of 200 x 100 units holding a drop-down list and a trackbar.
class DialogTemplate
{
public:
    DialogTemplate()
    {
        Align();
        // The third field is the item count, 2, matching the two AddItem calls below; the size is
        // in dialog units.
        DLGTEMPLATE header = {WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 2, 0, 0, 200, 100};
        Append(&header, sizeof(header));
        AppendWord(0); // no menu
        AppendWord(0); // standard class
        AppendWord(0); // no title
        // The 80-unit height of the combo box includes its drop-down part.
        AddItem(CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 100, 80, kListId, 0x0085);
        AddItem(TBS_HORZ, 10, 40, 150, 20, kSliderId, TRACKBAR_CLASSW);
    }

    // The pointer stays valid only while words is unchanged and the template is alive.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(&words[0]); }

private:
    void Append(const void* data, std::size_t bytes)
    {
        const WORD* const source = static_cast<const WORD*>(data);
        // bytes must be a multiple of sizeof(WORD), or the odd trailing byte is dropped.
        words.insert(words.end(), source, source + bytes / sizeof(WORD));
    }
    void AppendWord(WORD word) { words.push_back(word); }
    void Align()
    {
        // The header and each item record must start on a DWORD boundary; since the vector holds
        // WORDs, an odd count needs one word of padding.
        if (words.size() % 2)
            words.push_back(0);
    }
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom)
    {
        Align();
        DLGITEMTEMPLATE item = {style | WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy, id};
        Append(&item, sizeof(item));
        // 0xFFFF followed by a word names a predefined class by atom instead of by name.
        AppendWord(0xFFFF);
        AppendWord(atom);
        AppendWord(0); // no text
        AppendWord(0); // no creation data
    }
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, const wchar_t* className)
    {
        Align();
        DLGITEMTEMPLATE item = {style | WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy, id};
        Append(&item, sizeof(item));
        for (const wchar_t* c = className; *c; ++c)
            AppendWord(static_cast<WORD>(*c));
        // The zero ending the class name, then an empty title and no creation data.
        AppendWord(0);
        AppendWord(0);
        AppendWord(0);
    }

    std::vector<WORD> words;
};

// A dialog whose message handling the test sets; it runs from the template above.
class TemplateDialog : public XDialog
{
public:
    // What the dialog does when it initialises.
    enum Behaviour
    {
        kStayOpen,
        kEndWithOK,
        kFail
    };

    // The static procedure sends every message to the instance constructed last, so only one of
    // these dialogs can be live at a time.
    explicit TemplateDialog(Behaviour behaviour = kStayOpen) : behaviour(behaviour) { current = this; }
    ~TemplateDialog() override { current = 0; }

    bool Run() override
    {
        // DialogBoxIndirectParamA answers the value passed to EndDialog, so only ending with 1
        // gives true; a window that cannot be created answers -1 and gives false.
        return DialogBoxIndirectParamA(GetModuleHandleA(0), dialogTemplate.Get(), 0, Procedure, 0) == 1;
    }

    // A modeless window of the same template, for testing items without a modal loop.
    void Create() { CreateDialogIndirectParamA(GetModuleHandleA(0), dialogTemplate.Get(), 0, Procedure, 0); }

    INT_PTR DialogProc(HWND window, UINT message, WPARAM, LPARAM) override
    {
        if (message != WM_INITDIALOG)
            return FALSE;
        SetWindow(window);
        if (behaviour == kFail)
            throw XExceptionWithString("raised inside the dialog");
        // Ending still goes on to set up the items below, and the dialog closes after the
        // procedure returns.
        if (behaviour == kEndWithOK)
            EndDialog(1);
        list.Setup(window, kListId, std::vector<std::string>{"Alpha", "Beta"});
        // A range of 0 ... 1000, which SliderRangeAndPosition reads back.
        slider.Setup(window, kSliderId, 0, 1000, 100, 100, 0, false);
        return TRUE;
    }

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        try
        {
            // Exceptions must not cross the Windows callback, so they are caught here and handed
            // to EndDialogAfterFailure, after which RunAndRethrow raises them once the modal loop
            // is over.
            return current->DialogProc(window, message, wParam, lParam);
        }
        catch (...)
        {
            return EndDialogAfterFailure(window, current);
        }
    }

    XDialogList list;
    XDialogSlider slider;
    Behaviour behaviour;

private:
    DialogTemplate dialogTemplate;
    static TemplateDialog* current;
};

TemplateDialog* TemplateDialog::current = 0;

// The item data hold the index each entry was given by Setup or InsertItem.
LRESULT ItemData(const XDialogList& list, int index)
{
    return SendMessageA(list.GetWindow(), CB_GETITEMDATA, index, 0);
}

struct DialogItems : public ::testing::Test
{
    DialogItems()
    {
        // Common controls must be registered before a template holding a trackbar can be created.
        InitCommonControls();
        dialog.Create();
    }
    ~DialogItems() override { DestroyWindow(dialog.GetWindow()); }

    TemplateDialog dialog;
};
}

TEST_F(DialogItems, ListEntriesCarryTheirInsertionIndex)
{
    XDialogList& list = dialog.list;
    EXPECT_EQ("Alpha", list.GetSelectedText());
    EXPECT_EQ(0, ItemData(list, 0));
    EXPECT_EQ(1, ItemData(list, 1));
    // The entries already present keep their data and the new entry carries 0, so two entries now
    // share that value.
    list.InsertItem("Gamma", 0);
    EXPECT_EQ(0, ItemData(list, 0));
    EXPECT_EQ(0, ItemData(list, 1));
    EXPECT_EQ(1, ItemData(list, 2));
}

TEST_F(DialogItems, ListSelectsByLeadingTextAndKeepsTheSelectionOtherwise)
{
    XDialogList& list = dialog.list;
    // Matching goes by leading text regardless of case, so "be" selects Beta; a text no entry
    // begins with leaves Beta selected.
    list.SelectText("be");
    EXPECT_EQ("Beta", list.GetSelectedText());
    list.SelectText("Zeta");
    EXPECT_EQ("Beta", list.GetSelectedText());
    list.Clear();
    // An empty list answers an empty text.
    EXPECT_EQ("", list.GetSelectedText());
}

TEST_F(DialogItems, SliderRangeAndPosition)
{
    XDialogSlider& slider = dialog.slider;
    EXPECT_EQ(1000, slider.GetRangeSize());
    slider.SetPosition(250);
    EXPECT_EQ(250, slider.GetPosition());
    EXPECT_EQ(kSliderId, slider.GetControlId());
    // The rectangle comes from the real control, so a positive width shows it was laid out.
    EXPECT_LT(0, slider.GetRect().x1 - slider.GetRect().x0);
}

TEST(DialogItem, UseBeforeAttachingFailsAnAssertion)
{
    XDialogItem item;
    // Each of these accesses on an item attached to no window fails an assertion, raised as an
    // exception.
    EXPECT_THROW(item.GetWindow(), XAssertionFailedException);
    EXPECT_THROW(item.GetControlId(), XAssertionFailedException);
    EXPECT_THROW(item.Initialise(), XAssertionFailedException);
}

TEST(Dialog, EndingBeforeTheWindowExistsDoesNothing)
{
    TemplateDialog dialog;
    // With no window yet, EndDialog does nothing and the window stays null.
    dialog.EndDialog(1);
    EXPECT_EQ(nullptr, dialog.GetWindow());
}

TEST(Dialog, FailureInsideTheProcedureIsRaisedAfterTheModalLoopOnce)
{
    InitCommonControls();
    TemplateDialog dialog(TemplateDialog::kFail);
    try
    {
        // The exception thrown during WM_INITDIALOG reaches the caller wrapped in
        // XExceptionHolder, keeping its text.
        dialog.RunAndRethrow();
        ADD_FAILURE() << "the failure must be raised";
    }
    catch (const XExceptionHolder& held)
    {
        EXPECT_EQ("raised inside the dialog", held.GetDescription());
    }
    // A dialog kept for later runs does not raise an earlier run's failure again.
    dialog.behaviour = TemplateDialog::kEndWithOK;
    // The held failure is cleared once raised, so this run answers true from EndDialog(1).
    EXPECT_TRUE(dialog.RunAndRethrow());
}

TEST(DialogTexts, FloatsWithOneDigitAfterThePointIntsAsTheyAre)
{
    EXPECT_EQ("1000", IntToDialogText(1000));
    EXPECT_EQ("-7", IntToDialogText(-7));
    // Floats are rounded to one decimal: 0.0204 gives 0.0, 12.345 gives 12.3, and 100 keeps a
    // trailing .0; ints get no decimals.
    EXPECT_EQ("0.0", FloatToDialogText(0.0204f));
    EXPECT_EQ("12.3", FloatToDialogText(12.345f));
    EXPECT_EQ("99.5", FloatToDialogText(99.5f));
    EXPECT_EQ("100.0", FloatToDialogText(100.0f));
}
