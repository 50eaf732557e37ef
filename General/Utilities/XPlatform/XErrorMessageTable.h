#ifndef XERRORMESSAGETABLE_H
#define XERRORMESSAGETABLE_H

#include <map>
#include <string>

// <windows.h> maps GetMessage to GetMessageA; the table's operation keeps its
// own name in every translation unit.
#ifdef GetMessage
#undef GetMessage
#endif

// The texts of one exception class's error codes. Each class owns one table in
// a function-local static; the table's filler runs once, when the table is
// first used, and sets the default text and the per-code texts.
//
// Texts may name the product: the words PRODUCT_NAME and PRODUCT_VERSION are
// replaced, when a text is added, by what the registered product-text
// functions answer (empty texts until the plug-in registers them).
class XErrorMessageTable
{
public:
    typedef void (*Filler)(XErrorMessageTable& table);
    typedef std::string (*ProductText)();

    explicit XErrorMessageTable(Filler filler);

    void SetDefaultMessage(const std::string& text);

    // Adds the code's text with the product placeholders replaced. The first
    // text added for a code stays.
    void AddMessage(int code, const std::string& text);

    // The code's own text, or the default text.
    std::string GetMessage(int code) const;
    bool HasMessage(int code) const;

    // Registers where the product's name and version text come from; a null
    // function stands for an empty text. Tables filled afterwards use them.
    static void SetProductTextSources(ProductText productName, ProductText productVersion);

private:
    std::map<int, std::string> messages;
    std::string defaultMessage;
};

#endif
