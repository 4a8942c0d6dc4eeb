// An object's kind with its values in words, as the bottom bar names the
// object under the pointer (level/object_values.cpp).
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstddef>

#include "level/objects.h"
#include "level/tables.h"

// "gate 2: open 120", "a raise button: opens gate 2", "spikes: right side";
// a single position by its name alone.
void DescribeObject(Level& level, const ObjectRef& object, char* text, size_t size);
