#pragma once
// A function in CPython's vector calling convention (METH_FASTCALL |
// METH_KEYWORDS) without pybind11's dispatch: its arguments bound to the
// parameter names, by position or keyword, and the C++ exceptions of the
// checks turned into Python's.
#include <pybind11/pybind11.h>

#include <array>
#include <string>

template <std::size_t Count>
struct TParameters {
  const char* Function;
  std::array<const char*, Count> Names;
};

template <std::size_t Count>
using TArguments = std::array<pybind11::handle, Count>;

// TypeError for too many, missing, doubled or unknown arguments, as Python's
// own functions word them.
template <std::size_t Count>
TArguments<Count> BindArguments(const TParameters<Count>& parameters, PyObject* const* arguments,
                                Py_ssize_t positional, PyObject* keywords) {
  namespace py = pybind11;
  const auto function = [&parameters] { return parameters.Function + std::string("()"); };
  TArguments<Count> bound{};
  if (positional > static_cast<Py_ssize_t>(Count))
    throw py::type_error(function() + " takes " + std::to_string(Count) + " arguments but " +
                         std::to_string(positional) + " were given");
  for (Py_ssize_t i = 0; i < positional; ++i) bound[i] = arguments[i];
  const Py_ssize_t named = keywords ? PyTuple_GET_SIZE(keywords) : 0;
  for (Py_ssize_t k = 0; k < named; ++k) {
    const char* name = PyUnicode_AsUTF8(PyTuple_GET_ITEM(keywords, k));
    if (!name) throw py::error_already_set();
    std::size_t slot = 0;
    while (slot < Count && std::string_view(parameters.Names[slot]) != name) ++slot;
    if (slot == Count) throw py::type_error(function() + " got an unexpected keyword argument '" + name + "'");
    if (bound[slot]) throw py::type_error(function() + " got multiple values for argument '" + name + "'");
    bound[slot] = arguments[positional + k];
  }
  for (std::size_t slot = 0; slot < Count; ++slot)
    if (!bound[slot])
      throw py::type_error(function() + " missing required argument '" + parameters.Names[slot] + "'");
  return bound;
}

// Runs `body` (returning a new reference, or null with a Python error set)
// on the bound arguments; an exception becomes the Python error it stands for.
template <std::size_t Count, class Body>
PyObject* CallingConvention(const TParameters<Count>& parameters, PyObject* const* arguments, Py_ssize_t count,
                            PyObject* keywords, Body body) {
  try {
    return body(BindArguments(parameters, arguments, PyVectorcall_NARGS(count), keywords));
  } catch (pybind11::error_already_set& error) {
    error.restore();
  } catch (pybind11::builtin_exception& error) {
    error.set_error();
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  }
  return nullptr;
}
