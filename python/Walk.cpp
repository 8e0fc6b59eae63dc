#include "Walk.h"

#include <new>

namespace {

struct TWalkObject {
  PyObject_HEAD
  TSetCursor Cursor;
  // The tuple last yielded. While nobody else holds it, the next step
  // rewrites the positions that changed in place instead of making a new
  // tuple, as itertools does.
  PyObject* Last;
  std::int32_t Shown[TComboSet::SlotCount];
};

void Dealloc(PyObject* self) {
  auto* walk = reinterpret_cast<TWalkObject*>(self);
  Py_XDECREF(walk->Last);
  walk->Cursor.~TSetCursor();
  PyTypeObject* type = Py_TYPE(self);
  type->tp_free(self);
  Py_DECREF(type);
}

PyObject* Next(PyObject* self) {
  auto* walk = reinterpret_cast<TWalkObject*>(self);
  TSetCursor& cursor = walk->Cursor;
  if (!cursor.Advance()) return nullptr;
  const TComboSet& set = cursor.Set;
  const int r = set.R;
  PyObject* result = walk->Last;
  if (!result) {
    result = TupleOf(set);
    if (!result) return nullptr;
    for (int i = 0; i < r; ++i) walk->Shown[i] = set.Selected[i + 1];
    Py_XSETREF(walk->Last, result);
    Py_INCREF(result);
    return result;
  }
  // Someone still holds the last tuple (a for loop's variable does): a copy
  // of it, whose changed positions are then rewritten.
  if (Py_REFCNT(result) != 1) {
    // Held while the new tuple is made: a collection that this may start
    // can run finalizers, and one of them could step this very walk.
    Py_INCREF(result);
    PyObject* copy = PyTuple_New(r);
    if (!copy) {
      Py_DECREF(result);
      return nullptr;
    }
    for (int i = 0; i < r; ++i) {
      PyObject* item = PyTuple_GET_ITEM(result, i);
      Py_INCREF(item);
      PyTuple_SET_ITEM(copy, i, item);
    }
    Py_DECREF(result);
    Py_SETREF(walk->Last, copy);
    result = copy;
  }
  for (int i = 0; i < r; ++i) {
    const std::int32_t value = set.Selected[i + 1];
    if (value == walk->Shown[i]) continue;
    PyObject* item = PyLong_FromLong(value);
    if (!item) return nullptr;
    PyObject* old = PyTuple_GET_ITEM(result, i);
    PyTuple_SET_ITEM(result, i, item);
    Py_DECREF(old);
    walk->Shown[i] = value;
  }
  Py_INCREF(result);
  return result;
}

PyObject* Rank(PyObject* self, void*) { return PyLong_FromLongLong(reinterpret_cast<TWalkObject*>(self)->Cursor.Rank); }

PyGetSetDef Properties[] = {
    {"rank", Rank, nullptr, PyDoc_STR("The rank of the arrangement last yielded, counted from 1; 0 before the first."),
     nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyType_Slot Slots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(Dealloc)},
    {Py_tp_iter, reinterpret_cast<void*>(PyObject_SelfIter)},
    {Py_tp_iternext, reinterpret_cast<void*>(Next)},
    {Py_tp_getset, Properties},
    {Py_tp_doc, const_cast<char*>(PyDoc_STR(
                    "An iterator over the arrangements of a ComboSet as tuples, made by iter(set) or set.walk(rank).\n"
                    "It holds an engine of its own, so it is independent of the set and of every other walk."))},
    {0, nullptr},
};

PyType_Spec WalkTypeSpec = {"ucombov2.Walk", sizeof(TWalkObject), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, Slots};

}  // namespace

PyTypeObject* MakeWalkType() { return reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&WalkTypeSpec)); }

PyObject* NewWalk(PyTypeObject* type, const TSetCursor& from) {
  PyObject* self = type->tp_alloc(type, 0);
  if (!self) return nullptr;
  auto* walk = reinterpret_cast<TWalkObject*>(self);
  new (&walk->Cursor) TSetCursor(from);
  walk->Last = nullptr;
  return self;
}
