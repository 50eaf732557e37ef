/*
 * Keeps pointer wishes in a map ordered by descending key, so its first entry decides the pointer
 * kind, and sets the Windows cursor only when that deciding kind changes. The constructor makes
 * the manager the one that UpdatePointerFromCurrentManager consults, and the destructor clears it.
 * XPointerAction objects add their wish when built and remove it when destroyed; the dragging
 * action also holds the mouse capture for the dialog between those points.
 */
#include "XPointerManager.h"

#include <windows.h>

#include "XAssert.h"
#include "XDialog.h"

namespace
{
XPointerManager* currentManager = 0;

bool IsPointerKind(int kind)
{
    return kind == XPointerManager::kArrow || kind == XPointerManager::kHandOverPreview ||
           kind == XPointerManager::kHandWhileDragging;
}
}

XPointerManager::XPointerManager() : nesting(0), kindBeforeChange(kArrow)
{
    currentManager = this;
}

XPointerManager::~XPointerManager()
{
    // The shown kind is read before the map is emptied, so the arrow is set only when something
    // else was on screen.
    const int shown = FrontKind();
    actions.clear();
    currentManager = 0;
    if (shown != kArrow)
        SetSystemPointer(kArrow);
}

int XPointerManager::FrontKind() const
{
    // With the greater-key ordering begin() holds the largest key, so the drag key wins over the
    // hover key 0.
    return actions.empty() ? static_cast<int>(kArrow) : actions.begin()->second;
}

template <class Change>
void XPointerManager::ApplyChange(Change change)
{
    // Only the outermost change records the kind shown before it; a nested change is compared
    // against that same starting kind, and the cursor is set once at the end.
    if (nesting == 0)
        kindBeforeChange = FrontKind();
    ++nesting;
    change();
    --nesting;
    // A change that keeps the deciding kind leaves the system pointer alone.
    if (nesting == 0 && FrontKind() != kindBeforeChange)
        SetSystemPointer(FrontKind());
}

void XPointerManager::SetAction(unsigned key, int kind)
{
    // Checked before the map changes, so an unknown kind never decides the pointer.
    XASSERT(IsPointerKind(kind));
    ApplyChange([this, key, kind] { actions[key] = kind; });
}

void XPointerManager::RemoveAction(unsigned key)
{
    ApplyChange([this, key] { actions.erase(key); });
}

void XPointerManager::SetSystemPointer(int kind)
{
    XASSERT(IsPointerKind(kind));
    SetCursor(LoadCursorA(0, kind == kArrow ? IDC_ARROW : IDC_HAND));
}

void XPointerManager::UpdatePointerFromCurrentManager()
{
    if (currentManager)
        SetSystemPointer(currentManager->FrontKind());
}

XPointerManager::XPointerAction::XPointerAction(XPointerManager& owner, unsigned actionKey, int kind)
    : manager(owner), key(actionKey)
{
    manager.SetAction(key, kind);
}

XPointerManager::XPointerAction::~XPointerAction()
{
    manager.RemoveAction(key);
}

XPointerManager::XDraggingPointerAction::XDraggingPointerAction(XPointerManager& owner, XDialog& draggedIn,
                                                                XPSProxy& dragged, int x, int y)
    : XPointerAction(owner, kDraggingKey, kHandWhileDragging), dialog(draggedIn), proxy(dragged), lastX(x), lastY(y)
{
    SetCapture(dialog.GetWindow());
}

XPointerManager::XDraggingPointerAction::~XDraggingPointerAction()
{
    ReleaseCapture();
}

XDialog& XPointerManager::XDraggingPointerAction::GetDialog() const
{
    return dialog;
}

XPSProxy& XPointerManager::XDraggingPointerAction::GetProxy() const
{
    return proxy;
}

int XPointerManager::XDraggingPointerAction::GetLastX() const
{
    return lastX;
}

int XPointerManager::XDraggingPointerAction::GetLastY() const
{
    return lastY;
}

void XPointerManager::XDraggingPointerAction::SetLastPosition(int x, int y)
{
    lastX = x;
    lastY = y;
}
