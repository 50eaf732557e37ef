/*
 * Drives a combo box through its Windows messages: Setup attaches and fills it, Fill rebuilds the
 * entries and selects the first, and the selection helpers find entries by text. Each call reaches
 * the control through GetWindow, so the list must be attached first.
 */
#include "XDialogList.h"

#include <vector>

void XDialogList::Setup(HWND dialog, int controlId, const std::vector<std::string>& texts)
{
    Attach(dialog, controlId);
    Fill(texts);
}

void XDialogList::Fill(const std::vector<std::string>& texts)
{
    Clear();
    for (std::size_t index = 0; index < texts.size(); ++index)
        InsertItem(texts[index], static_cast<int>(index));
    SetSelection(0);
}

void XDialogList::Clear()
{
    SendMessageA(GetWindow(), CB_RESETCONTENT, 0, 0);
}

void XDialogList::InsertItem(const std::string& text, int index)
{
    const HWND list = GetWindow();
    SendMessageA(list, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
    // The item data stays the index given here even when later inserts before this entry shift its
    // position.
    SendMessageA(list, CB_SETITEMDATA, index, index);
}

void XDialogList::SetSelection(int index)
{
    SendMessageA(GetWindow(), CB_SETCURSEL, index, 0);
}

void XDialogList::SelectText(const std::string& text)
{
    // Index -1 makes the search cover the whole list from the top.
    SendMessageA(GetWindow(), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

void XDialogList::SelectExactText(const std::string& text)
{
    const LRESULT count = SendMessageA(GetWindow(), CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index)
        if (GetText(index) == text)
        {
            SetSelection(static_cast<int>(index));
            return;
        }
}

std::string XDialogList::GetSelectedText() const
{
    const LRESULT selected = SendMessageA(GetWindow(), CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? std::string() : GetText(selected);
}

std::string XDialogList::GetText(LRESULT index) const
{
    const HWND list = GetWindow();
    // The length excludes the terminator, so one more char is allocated below; an invalid index
    // gives an empty text.
    const LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR)
        return std::string();
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    return std::string(&text[0]);
}
