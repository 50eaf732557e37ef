// The mouse pointer decided by the actions of the filter dialog, observed through the
// thread's cursor.

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "LocatedFailure.h"
#include "XAssertionFailedException.h"
#include "XDialog.h"
#include "XPSProxy.h"
#include "XPointerManager.h"

namespace
{
// LoadCursorA with no instance loads a shared system cursor, so one id gives the same handle each
// time, and the checks below can compare handles with ==.
HCURSOR SystemCursor(LPCSTR id)
{
    return LoadCursorA(0, id);
}

// Shows the busy pointer, so that a test sees whether the manager set the pointer since.
void ShowBusyPointer()
{
    SetCursor(SystemCursor(IDC_WAIT));
}

bool ShowsBusy()
{
    return GetCursor() == SystemCursor(IDC_WAIT);
}

bool ShowsHand()
{
    return GetCursor() == SystemCursor(IDC_HAND);
}

bool ShowsArrow()
{
    return GetCursor() == SystemCursor(IDC_ARROW);
}
}

// The busy pointer shown before each step reveals whether that step set the pointer. Creating the
// drag sets the hand again although hover already asked for one. Removing the hover while the drag
// holds sets nothing.
TEST(PointerManager, DragWinsOverHoverAndSetsThePointerAgain)
{
    XPointerManager manager;
    manager.SetAction(XPointerManager::kHoverKey, XPointerManager::kHandOverPreview);
    EXPECT_TRUE(ShowsHand());
    ShowBusyPointer();
    {
        XPointerManager::XPointerAction drag(manager, XPointerManager::kDraggingKey,
                                             XPointerManager::kHandWhileDragging);
        EXPECT_TRUE(ShowsHand());

        ShowBusyPointer();
        manager.RemoveAction(XPointerManager::kHoverKey);
        EXPECT_TRUE(ShowsBusy()) << "the drag still decides: nothing to change";
    }
    // Destroying the XPointerAction removes its key, and with no action left the manager shows the
    // arrow.
    EXPECT_TRUE(ShowsArrow()) << "the drag ended outside every pane";
}

// Setting the same kind under the same key again, or removing a key that was never set (12345),
// leaves the deciding kind as it was, so the busy pointer stays.
TEST(PointerManager, ChangesThatKeepTheDecidingKindLeaveThePointerAlone)
{
    XPointerManager manager;
    manager.SetAction(XPointerManager::kHoverKey, XPointerManager::kHandOverPreview);
    ShowBusyPointer();
    manager.SetAction(XPointerManager::kHoverKey, XPointerManager::kHandOverPreview);
    EXPECT_TRUE(ShowsBusy());
    manager.RemoveAction(12345);
    EXPECT_TRUE(ShowsBusy());
}

// UpdatePointerFromCurrentManager acts only while a manager exists. The checks before the manager
// is created and after it is destroyed show that it does nothing then.
TEST(PointerManager, UpdateFromTheCurrentManagerOnly)
{
    ShowBusyPointer();
    XPointerManager::UpdatePointerFromCurrentManager();
    EXPECT_TRUE(ShowsBusy()) << "no manager: nothing happens";
    {
        XPointerManager manager;
        manager.SetAction(XPointerManager::kHoverKey, XPointerManager::kHandOverPreview);
        ShowBusyPointer();
        XPointerManager::UpdatePointerFromCurrentManager();
        EXPECT_TRUE(ShowsHand());
    }
    EXPECT_TRUE(ShowsArrow()) << "a manager that showed the hand restores the arrow";
    ShowBusyPointer();
    XPointerManager::UpdatePointerFromCurrentManager();
    EXPECT_TRUE(ShowsBusy());
}

// A manager that never showed anything but the arrow leaves the cursor alone when it is destroyed.
// The manager in the previous test had shown the hand, and restored the arrow.
TEST(PointerManager, ManagerThatShowedTheArrowSetsNothingWhenDestroyed)
{
    ShowBusyPointer();
    {
        XPointerManager manager;
    }
    EXPECT_TRUE(ShowsBusy());
}

// Kinds -1 and 3 must each make SetAction throw XAssertionFailedException. The description must
// name the failure and XPointerManager.cpp.
TEST(PointerManager, UnknownKindFailsAnAssertion)
{
    XPointerManager manager;
    for (int kind : {-1, 3})
    {
        try
        {
            manager.SetAction(7, kind);
            ADD_FAILURE() << "kind " << kind << " must be refused";
        }
        catch (const XAssertionFailedException& failure)
        {
            EXPECT_TRUE(IsLocatedText(failure.GetDescription(), "An assertion failed.", "XPointerManager.cpp"));
        }
    }
    ShowBusyPointer();
    // Removing key 7 afterwards changes nothing, which shows that neither refused SetAction stored
    // an action under that key.
    manager.RemoveAction(7);
    EXPECT_TRUE(ShowsBusy()) << "a refused kind was never stored";
    EXPECT_THROW(XPointerManager::SetSystemPointer(5), XAssertionFailedException);
}

namespace
{
// A dialog object over a plain window of the test's own.
class WindowDialog : public XDialog
{
public:
    // WS_POPUP without WS_VISIBLE gives a hidden window, enough for GetCapture to compare with.
    // The destructor destroys it.
    WindowDialog() { SetWindow(CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, 0, 0, GetModuleHandleA(0), 0)); }
    ~WindowDialog() override { DestroyWindow(GetWindow()); }
    bool Run() override { return false; }
    INT_PTR DialogProc(HWND, UINT, WPARAM, LPARAM) override { return 0; }
};
}

// XDraggingPointerAction captures the mouse to the dialog's window for its lifetime and keeps the
// pane and the last position. Capture is released when the drag is destroyed. The hover was
// removed inside the drag, so the drag's end leaves the arrow.
TEST(PointerManager, DragCapturesTheMouseUntilItEnds)
{
    WindowDialog dialog;
    XPSProxy pane;
    XPointerManager manager;
    manager.SetAction(XPointerManager::kHoverKey, XPointerManager::kHandOverPreview);
    {
        XPointerManager::XDraggingPointerAction drag(manager, dialog, pane, 10, 20);
        EXPECT_EQ(dialog.GetWindow(), GetCapture());
        EXPECT_EQ(&pane, &drag.GetProxy());
        drag.SetLastPosition(12, 25);
        EXPECT_EQ(12, drag.GetLastX());
        EXPECT_EQ(25, drag.GetLastY());
        manager.RemoveAction(XPointerManager::kHoverKey);
        ShowBusyPointer();
    }
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(ShowsArrow()) << "the drag ended outside every pane";
}
