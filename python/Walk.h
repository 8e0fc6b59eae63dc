#pragma once
// ucombov2.Walk: an iterator over the arrangements of a set as tuples, with
// an engine of its own, written against CPython's own iterator protocol so
// that a step costs no more than the engine's step and a tuple.
#include <Python.h>

#include "SetCursor.h"

// Makes the type; once, when the module loads. Null with a Python error set.
PyTypeObject* MakeWalkType();
// A new walk that yields the arrangements after the cursor's current one.
PyObject* NewWalk(PyTypeObject* type, const TSetCursor& from);
