#ifndef XPOINTERMANAGER_H
#define XPOINTERMANAGER_H

#include <functional>
#include <map>

class XDialog;
class XPSProxy;

// Decides the mouse pointer of the open filter dialog. Parts of the dialog register their
// wishes as actions under a key; the action with the greatest key (compared unsigned)
// decides, so a drag (the greatest key) wins over hovering (key 0). With no action the
// pointer is the arrow. The manager is the process-wide current one while it lives.
class XPointerManager
{
public:
    enum PointerKind
    {
        kArrow = 0,
        kHandOverPreview = 1,
        kHandWhileDragging = 2
    };

    static const unsigned kHoverKey = 0;
    static const unsigned kDraggingKey = 0xFFFFFFFFu;

    XPointerManager();
    // Empties the actions and shows the arrow when another pointer was shown.
    ~XPointerManager();

    // Inserts the key or replaces its kind; the system pointer changes only when the
    // deciding kind changes.
    void SetAction(unsigned key, int kind);
    void RemoveAction(unsigned key);

    // The arrow for kind 0, the hand for 1 and 2; other kinds fail an assertion.
    static void SetSystemPointer(int kind);
    // Shows the current manager's deciding kind; nothing without a current manager.
    static void UpdatePointerFromCurrentManager();

    // A wish registered for the action's lifetime.
    class XPointerAction
    {
    public:
        XPointerAction(XPointerManager& manager, unsigned key, int kind);
        virtual ~XPointerAction();

    private:
        XPointerAction(const XPointerAction&);
        XPointerAction& operator=(const XPointerAction&);

        XPointerManager& manager;
        unsigned key;
    };

    // The drag of a preview pane: from mouse-button-down over a pane to the next
    // button-up. It captures the mouse for the dialog while it lives; ending it releases
    // the capture and then removes its action.
    class XDraggingPointerAction : public XPointerAction
    {
    public:
        XDraggingPointerAction(XPointerManager& manager, XDialog& dialog, XPSProxy& proxy, int x, int y);
        ~XDraggingPointerAction() override;

        XDialog& GetDialog() const;
        XPSProxy& GetProxy() const;
        int GetLastX() const;
        int GetLastY() const;
        void SetLastPosition(int x, int y);

    private:
        XDialog& dialog;
        XPSProxy& proxy;
        int lastX;
        int lastY;
    };

private:
    XPointerManager(const XPointerManager&);
    XPointerManager& operator=(const XPointerManager&);

    int FrontKind() const;
    template <class Change>
    void ApplyChange(Change change);

    std::map<unsigned, int, std::greater<unsigned>> actions;
    int nesting;
    int kindBeforeChange;
};

#endif
