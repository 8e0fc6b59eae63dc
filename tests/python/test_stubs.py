"""The type stubs: mypy's stubtest finds them true to the module, mypy
accepts a typed use of the module and rejects a wrong one, and each stub's
docstring, for editors, is the module's own."""

import ast
import os
import pathlib
import subprocess
import sys

import ucombov2

STUBS = pathlib.Path(__file__).resolve().parents[2] / "python"

GOOD = """
import ucombov2
from ucombov2 import ComboSet, Kind

combo_set: ComboSet = ComboSet(3, 5, Kind.LEX_PERMS)
total: int = combo_set.total + ucombov2.count(3, 5, Kind.LEX_PERMS)
first: tuple[int, ...] = combo_set.seek(1)
rows: list[tuple[int, ...]] = combo_set.take(4)
kind: Kind = combo_set.kind
for values in combo_set.walk(2):
    print(sum(values), combo_set.take_array(2).shape)
print(ucombov2.arrangement(Kind.REP_COMBOS, 2, 3, 4), ucombov2.binomial(2, 4) + ucombov2.factorial(5))
"""

BAD = """
import ucombov2
ucombov2.ComboSet(2.5, 5, ucombov2.Kind.LEX_COMBOS)
name: str = ucombov2.ComboSet(2, 5).seek(1)
"""


def mypy(folder: pathlib.Path, *arguments: str) -> subprocess.CompletedProcess:
    environment = dict(os.environ, MYPYPATH=str(STUBS))
    return subprocess.run([sys.executable, "-m", *arguments], env=environment, capture_output=True, text=True,
                          cwd=folder)


def test_stubtest_finds_the_stubs_true_to_the_module(tmp_path):
    # pybind11's classes have a metaclass of their own, which a stub need not name.
    allowlist = tmp_path / "allowlist"
    allowlist.write_text("ucombov2.ComboSet\n")
    result = mypy(tmp_path, "mypy.stubtest", "--allowlist", str(allowlist), "ucombov2")
    assert result.returncode == 0, result.stdout + result.stderr


def test_mypy_accepts_a_typed_use_and_rejects_a_wrong_one(tmp_path):
    good = tmp_path / "good.py"
    good.write_text(GOOD)
    bad = tmp_path / "bad.py"
    bad.write_text(BAD)
    cache = ["--cache-dir", str(tmp_path / "cache"), "--strict"]
    result = mypy(tmp_path, "mypy", *cache, str(good))
    assert result.returncode == 0, result.stdout + result.stderr
    result = mypy(tmp_path, "mypy", *cache, str(bad))
    assert result.returncode == 1
    assert 'Argument 1 to "ComboSet" has incompatible type "float"' in result.stdout
    assert 'Incompatible types in assignment (expression has type "Tuple[int, ...]", variable has type "str")' \
        in result.stdout


def stub_docstrings():
    """(dotted name, docstring) of the module, every class, function and property of the stubs."""
    tree = ast.parse((STUBS / "ucombov2.pyi").read_text())
    found = [("", ast.get_docstring(tree))]
    for node in tree.body:
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)):
            found.append((node.name, ast.get_docstring(node)))
        if isinstance(node, ast.ClassDef):
            found += [(f"{node.name}.{member.name}", ast.get_docstring(member))
                      for member in node.body if isinstance(member, ast.FunctionDef)]
    return found


def runtime_docstring(name):
    owner = ucombov2
    for part in filter(None, name.split(".")):
        owner = owner.__dict__[part] if isinstance(owner, type) else getattr(owner, part)
    return owner.__doc__


def words(text):
    return " ".join(text.split()) if text else None


def test_each_stub_docstring_is_the_modules_own():
    compared = 0
    for name, docstring in stub_docstrings():
        runtime = runtime_docstring(name)
        if runtime and runtime.startswith("Implement "):  # CPython's own for its slots
            assert docstring is None, name
            continue
        assert words(docstring) == words(runtime), name
        compared += 1
    assert compared >= 20
