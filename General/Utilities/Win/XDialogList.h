#ifndef XDIALOGLIST_H
#define XDIALOGLIST_H

#include <string>
#include <vector>

#include "XDialogItem.h"

// A drop-down combo box of a dialog. Every entry carries its own insertion index as
// item data.
class XDialogList : public XDialogItem
{
public:
    // Attaches the combo box and fills it with the texts, the first selected.
    void Setup(HWND dialog, int controlId, const std::vector<std::string>& texts);

    // Clears the list, inserts the texts in order and selects the first.
    void Fill(const std::vector<std::string>& texts);
    void Clear();
    void InsertItem(const std::string& text, int index);
    void SetSelection(int index);
    // Selects the first entry that begins with the text (case-insensitive); leaves the
    // selection unchanged when none does.
    void SelectText(const std::string& text);
    // Selects the entry that is exactly the text (byte for byte); leaves the selection
    // unchanged when none is.
    void SelectExactText(const std::string& text);
    // The selected entry's text; empty when nothing is selected.
    std::string GetSelectedText() const;

private:
    std::string GetText(LRESULT index) const;
};

#endif
