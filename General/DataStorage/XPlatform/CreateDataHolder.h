#ifndef CREATEDATAHOLDER_H
#define CREATEDATAHOLDER_H

#include <boost/shared_ptr.hpp>

#include "XDataHolder.h"

// A new, empty data holder of the program's kind.
boost::shared_ptr<XDataHolder> CreateDataHolder();

#endif
