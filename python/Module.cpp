// The module ucombov2: the arrangement engine TComboSet for Python. Every
// argument is checked before it reaches the engine (Arguments.h), each
// ComboSet and each walk holds an engine of its own, and no call releases
// the interpreter's lock, so calls on one set from several threads take turns.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

#include "Arguments.h"
#include "KindTable.h"
#include "SetCursor.h"
#include "VectorCall.h"
#include "Walk.h"

namespace py = pybind11;

namespace {

// Owned by the module for the interpreter's lifetime.
PyTypeObject* WalkType = nullptr;
// The Python class Kind, set by AddKinds while the module is initialised and called by KindObject.
PyObject* KindEnum = nullptr;

// Takes ownership of a new reference from the C API. Null must mean that a Python error is
// pending: error_already_set picks that error up and carries it through the C++ frames back to
// Python.
py::object Steal(PyObject* object) {
  if (!object) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(object);
}

// Calling an enum class with a value looks up its member, so ckLexCombos, value 0, gives
// Kind.LEX_COMBOS.
py::object KindObject(TComboKind kind) { return py::handle(KindEnum)(static_cast<int>(kind)); }

// OverflowError for a count the engine cannot hold (the arguments are
// right, the answer does not fit); `what()` names the count in the message
// and is built only for it.
template <class What>
std::int64_t Held(std::int64_t count, What what) {
  // CountOutOfRange is a marker, not a count, so it must not reach Python as a number.
  if (count != TComboSet::CountOutOfRange) return count;
  // Python makes its own string from the text, so the temporary may end with this statement.
  PyErr_SetString(PyExc_OverflowError, (what() + " is 2**63 or more, beyond the engine's 64-bit counts").c_str());
  throw py::error_already_set();
}
// Wraps a fixed name in a callable, so that here too the string is built only on failure.
std::int64_t Held(std::int64_t count, const char* what) {
  return Held(count, [what] { return std::string(what); });
}

std::int64_t CountOf(const TComboSet& set) {
  return Held(set.Total, [&set] { return "the count of " + SetText(set); });
}

// Wraps one cursor, which pairs an engine with the rank of its current arrangement. Seek, Take and
// TakeArray move that cursor; Walk starts a separate one from the same configuration, which is why
// it can be const.
class TPyComboSet {
public:
  // SetArguments throws before Configure is reached, so refused arguments leave no half-configured
  // object behind.
  TPyComboSet(py::handle r, py::handle n, py::handle kind) { Cursor.Configure(SetArguments(r, n, kind)); }

  const TComboSet& Set() const { return Cursor.Set; }
  std::int64_t Rank() const { return Cursor.Rank; }

  py::object Seek(py::handle rank) {
    // The rank is checked before the cursor moves, so a refused one leaves the current arrangement
    // as it was.
    Cursor.Seek(RankArgument(rank, Cursor.Set));
    return Steal(TupleOf(Cursor.Set));
  }

  py::object Walk(py::handle start) const {
    // A start of 1 leaves this new cursor unsought and skips RankArgument, which would refuse a
    // set whose count is 2^63 or more; such a set can thus still be walked from its beginning. A
    // start of 5 seeks rank 4, and the first step then gives rank 5.
    TSetCursor from;
    // These values passed SetArguments when the set was made, so they need no second check.
    from.Configure({Set().R, Set().N, Set().Kind});
    // Standing on the rank before the start, the walk's first step is the start.
    if (IntegerArgument(start, "start", 1, INT64_MAX) > 1) from.Seek(RankArgument(start, from.Set, "start") - 1);
    return Steal(NewWalk(WalkType, from));
  }

  py::object Take(py::handle k) {
    const std::int64_t wanted = Cursor.Remaining(IntegerArgument(k, "k", 0, INT64_MAX));
    py::object list = Steal(PyList_New(0));
    // Stops at the wanted number or when Advance reports no further arrangement, whichever comes
    // first. The list grows as it goes, so a huge k reserves no memory by itself.
    for (std::int64_t i = 0; i < wanted && Cursor.Advance(); ++i) {
      py::object tuple = Steal(TupleOf(Cursor.Set));
      // The list takes a reference of its own, and the local one is released at the end of each
      // round.
      if (PyList_Append(list.ptr(), tuple.ptr()) != 0) throw py::error_already_set();
    }
    return list;
  }

  py::array_t<std::int64_t> TakeArray(py::handle k) {
    // The number of rows has to be known before the walk, because the array is allocated at its
    // full size.
    const std::int64_t rows = Cursor.Remaining(IntegerArgument(k, "k", 0, INT64_MAX));
    const int r = Cursor.Set.R;
    py::array_t<std::int64_t> array({static_cast<py::ssize_t>(rows), static_cast<py::ssize_t>(r)});
    // The array is row-major by default, so one running pointer fills it: with r = 3, row 1 starts
    // at element 3. With r = 0 the rows have no elements and nothing is written, though the cursor
    // still advances.
    std::int64_t* out = array.mutable_data();
    for (std::int64_t row = 0; row < rows && Cursor.Advance(); ++row) {
      // The engine's positions count from 1, so the first value is at Selected[1]; each is widened
      // from 32 to 64 bits on the way out.
      const std::int32_t* selected = Cursor.Set.Selected + 1;
      for (int i = 0; i < r; ++i) *out++ = selected[i];
    }
    return array;
  }

private:
  TSetCursor Cursor;
};

// The order here fixes the indices into given: 0 is kind, 1 is r, 2 is n and 3 is rank.
constexpr TParameters<4> ArrangementParameters{"arrangement", {"kind", "r", "n", "rank"}};

PyObject* Arrangement(PyObject*, PyObject* const* arguments, Py_ssize_t count, PyObject* keywords) {
  return CallingConvention(ArrangementParameters, arguments, count, keywords, [](const TArguments<4>& given) {
    // Each call configures a cursor of its own, so no state passes from one call to the next.
    TSetCursor cursor;
    // SetArguments takes r, n, kind while Python passes kind first, hence the indices 1, 2, 0.
    cursor.Configure(SetArguments(given[1], given[2], given[0]));
    cursor.Seek(RankArgument(given[3], cursor.Set));
    // Returned as a bare pointer, without Steal, because a C function hands its caller the new
    // reference itself.
    return TupleOf(cursor.Set);
  });
}

// By rank the call itself costs about as much as the selection, so it takes
// CPython's vector calling convention rather than pybind11's dispatch.
PyMethodDef ArrangementMethod = {
    "arrangement", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(Arrangement)),
    METH_FASTCALL | METH_KEYWORDS,
    "arrangement($module, kind, r, n, rank)\n--\n\n"
    "The arrangement of this rank of ComboSet(r, n, kind) as a tuple. Ranks count from 1: more-itertools' index "
    "i (from 0) is rank i + 1 here."};

// The counting functions' arguments, r checked before n: the widths of the
// engine's set parameters.
struct TCountArguments {
  std::int32_t R;
  std::int32_t N;
};
std::int32_t CountArgument(py::handle value, const char* name) {
  // At most 65535 after the check, so the cast to 32 bits keeps the value.
  return static_cast<std::int32_t>(IntegerArgument(value, name, 0, UINT16_MAX));
}
TCountArguments CountArguments(py::handle r, py::handle n) {
  // A statement of its own, so that r is the argument reported when both are bad.
  const std::int32_t checkedR = CountArgument(r, "r");
  return {checkedR, CountArgument(n, "n")};
}

void AddKinds(py::module_& m) {
  py::list members;
  // IntEnum accepts a list of name and value pairs. Passing the values keeps them equal to the
  // engine's, where names alone would be numbered from 1.
  for (const TKindEntry& entry : KindTable) members.append(py::make_tuple(entry.Name, static_cast<int>(entry.Kind)));
  // The module argument sets the class's __module__, which pickling uses to find the members
  // again.
  py::object kind = py::module_::import("enum").attr("IntEnum")("Kind", members, py::arg("module") = "ucombov2");
  kind.attr("__doc__") =
      "The twelve kinds of arrangement, with the values of the engine's TComboKind (LEX_COMBOS is ckLexCombos, "
      "0). COMBOS: strictly increasing; PERMS: distinct values in any order; REP_PERMS: any sequence; "
      "REP_COMBOS: non-decreasing. LEX and COLEX: the order of the walk; DESC: its reverse.";
  // The extra reference keeps the class alive for the bare pointer after the local object is gone,
  // even if the module's attribute is later replaced.
  KindEnum = kind.inc_ref().ptr();
  m.attr("Kind") = kind;
}

}  // namespace

PYBIND11_MODULE(ucombov2, m) {
  // The stubs give the types; pybind11's signatures would only say "handle".
  py::options options;
  // The setting lasts as long as the options object, so it covers the definitions through to the
  // end of this function.
  options.disable_function_signatures();
  m.doc() =
      "Counts, walks and selects by rank the arrangements of r positions drawn from the values 1 to n, in twelve "
      "kinds (Kind). Ranks count from 1: rank 1 is the first arrangement of a walk, rank total the last.";
  // Made before ComboSet is registered, since Walk passes this type to NewWalk.
  WalkType = MakeWalkType();
  if (!WalkType) throw py::error_already_set();
  // add_object takes a reference of its own, so WalkType keeps the one it was created with.
  m.add_object("Walk", reinterpret_cast<PyObject*>(WalkType));
  AddKinds(m);

  // The methods take py::handle, which accepts any object unconverted, so a bad argument meets the
  // range checks and their messages instead of pybind11's overload error.
  py::class_<TPyComboSet>(m, "ComboSet",
                          "The arrangements of r positions drawn from the values 1 to n in one kind, with an engine "
                          "of its own and a current arrangement that seek and take move. Ranks count from 1.")
      .def(py::init<py::handle, py::handle, py::handle>(), py::arg("r"), py::arg("n"),
           py::arg("kind") = static_cast<int>(ckLexCombos),
           "ComboSet(r, n, kind=Kind.LEX_COMBOS). r runs from 0 to 100; without repetition (COMBOS, PERMS) to n at "
           "most. n runs from 0 to 65535 in the plain combination kinds and to 100 in the others. Anything else "
           "raises ValueError (TypeError for a non-integer); nothing is clamped.")
      .def_property_readonly("r", [](const TPyComboSet& s) { return s.Set().R; }, "The number of positions.")
      .def_property_readonly("n", [](const TPyComboSet& s) { return s.Set().N; }, "The values run from 1 to n.")
      .def_property_readonly("kind", [](const TPyComboSet& s) { return KindObject(s.Set().Kind); }, "The Kind.")
      .def_property_readonly("total", [](const TPyComboSet& s) { return CountOf(s.Set()); },
                             "The number of arrangements, the largest rank (ranks count from 1). OverflowError when "
                             "the count is 2**63 or more: such a set can be walked but not selected by rank.")
      .def_property_readonly("rank", &TPyComboSet::Rank,
                             "The rank, counted from 1, of the current arrangement: the last that seek or take "
                             "gave; 0 before the first.")
      .def("seek", &TPyComboSet::Seek, py::arg("rank"),
           "Makes the arrangement of this rank the current one and returns it as a tuple. Ranks count from 1 "
           "(1 is the first arrangement, total the last); take goes on with rank + 1. ValueError outside 1..total.")
      .def("take", &TPyComboSet::Take, py::arg("k"),
           "The next k arrangements after the current one as a list of tuples (fewer at the end of the walk); "
           "the last of them becomes the current one. On a new set the first is rank 1.")
      .def("take_array", &TPyComboSet::TakeArray, py::arg("k"),
           "As take, as a numpy array of int64 with one row per arrangement and r columns. Needs numpy.")
      .def("walk", &TPyComboSet::Walk, py::arg("start") = 1,
           "An iterator over the arrangements as tuples from the rank start (counted from 1) to the last, with an "
           "engine of its own: it neither moves nor follows the set's current arrangement.")
      .def("__iter__", [](const TPyComboSet& s) { return s.Walk(py::int_(1)); },
           "An iterator over every arrangement as tuples, from rank 1; as walk().")
      .def("__repr__", [](const TPyComboSet& s) { return SetText(s.Set()); });

  // The function object keeps a pointer to ArrangementMethod, not a copy, so that table must have
  // static storage. The module serves as self, and its name becomes the function's __module__.
  m.add_object("arrangement", Steal(PyCFunction_NewEx(&ArrangementMethod, m.ptr(), m.attr("__name__").ptr())));
  m.def("count", [](py::handle r, py::handle n, py::handle kind) {
        // Configuring is enough to obtain the total; no arrangement is generated.
        TSetCursor cursor;
        cursor.Configure(SetArguments(r, n, kind));
        return CountOf(cursor.Set);
      }, py::arg("r"), py::arg("n"), py::arg("kind"),
        "The number of arrangements of ComboSet(r, n, kind), taking the same arguments: its largest rank, as ranks count "
        "from 1.");
  m.def("binomial", [](py::handle r, py::handle n) {
        const auto [checkedR, checkedN] = CountArguments(r, n);
        // r above n is answered here without calling the engine: r = 3, n = 2 gives 0, while r =
        // 2, n = 5 gives 10.
        return checkedR > checkedN ? 0 : Held(TComboSet::Binomial(checkedR, checkedN), "binomial(r, n)");
      }, py::arg("r"), py::arg("n"), "C(n, r): the r-element subsets of n values; 0 for r above n. r comes first.");
  m.def("factorial", [](py::handle r) {
        const std::int32_t checked = CountArgument(r, "r");
        // CountArgument lets through values up to 65535. Those above 20 are mapped to the marker
        // before Factorial is called, so 21 raises OverflowError rather than ValueError.
        return Held(checked > TComboSet::MaxFactorialArgument ? TComboSet::CountOutOfRange : TComboSet::Factorial(checked),
                    "factorial(r)");
      }, py::arg("r"), "r!, for r from 0 to 20 (21! is 2**63 or more).");
  m.def("perm_count", [](py::handle r, py::handle n) {
        const auto [checkedR, checkedN] = CountArguments(r, n);
        // For r = 2, n = 5 the count is 5 * 4 = 20; r above n again bypasses the engine.
        return checkedR > checkedN ? 0 : Held(TComboSet::PermCount(checkedR, checkedN), "perm_count(r, n)");
      }, py::arg("r"), py::arg("n"), "n! / (n - r)!: the sequences of r distinct values of n; 0 for r above n.");
  m.def("rep_perm_count", [](py::handle r, py::handle n) {
        const auto [checkedR, checkedN] = CountArguments(r, n);
        // With no values only the empty sequence exists, so r = 0 gives 1 and r = 3 gives 0. This
        // must precede the engine call, since the engine counts one arrangement for r above 0 as
        // well.
        if (checkedN == 0) return std::int64_t{checkedR == 0};
        return Held(TComboSet::CountFor(checkedR, checkedN, ckRepPerms), "rep_perm_count(r, n)");
      }, py::arg("r"), py::arg("n"), "n ** r: the sequences of r values of n, repetition allowed.");
  m.def("rep_combo_count", [](py::handle r, py::handle n) {
        const auto [checkedR, checkedN] = CountArguments(r, n);
        // The same rule for multisets over no values. Otherwise r = 2, n = 3 gives C(4, 2) = 6.
        if (checkedN == 0) return std::int64_t{checkedR == 0};
        return Held(TComboSet::RepComboCount(checkedR, checkedN), "rep_combo_count(r, n)");
      }, py::arg("r"), py::arg("n"), "C(n + r - 1, r): the multisets of r values of n.");
}
