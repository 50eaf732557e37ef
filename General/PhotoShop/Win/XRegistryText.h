#ifndef XREGISTRYTEXT_H
#define XREGISTRYTEXT_H

#include <string>

#include <windows.h>

// Reads a string value (REG_SZ or REG_EXPAND_SZ, unexpanded) of root\path with read
// access; an empty value name reads the key's default value. False when the key or the
// value cannot be read. A stored value without its terminating zero is read whole.
bool ReadRegistryText(HKEY root, const std::string& path, const std::string& valueName, std::string& text);

#endif
