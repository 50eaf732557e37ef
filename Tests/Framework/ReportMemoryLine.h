#ifndef REPORTMEMORYLINE_H
#define REPORTMEMORYLINE_H

#include <string>

// The text with the used figure of each bug-report memory line, "RAM: <total>MB total, <physical>MB
// physical, <used>MB used.", written as "<used>". The report reads that figure live each time it is
// built (when the dialog opens and again when the report is sent), so two builds of one report may
// differ in it by a megabyte or so; the rest of the line, and a line of another form, stay as they are.
std::string WithUsedMemoryHidden(const std::string& text);

#endif
