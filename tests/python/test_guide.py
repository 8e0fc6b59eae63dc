"""docs/python.md shows what the module does: each Python example runs, an
expression with a literal in its comment gives that value (up to a colon
that starts the comment's explanation) and one without a comment is true;
each line of the errors' listing raises that exception with that message
(up to a closing "...")."""

import ast
import builtins
import pathlib
import re

import pytest

import ucombov2

GUIDE = (pathlib.Path(__file__).resolve().parents[2] / "docs" / "python.md").read_text()
PYTHON_BLOCKS = re.findall(r"```python\n(.*?)```", GUIDE, re.S)
ERROR_LINES = re.findall(r"^(\S.*?)\s{2,}(\w+Error): (.*)$", re.search(r"```text\n(.*?)```", GUIDE, re.S).group(1),
                         re.M)


def shown_value(line: str):
    """The literal a line's comment starts with, or None."""
    if "#" not in line:
        return None
    comment = line.split("#", 1)[1].strip()
    for text in (comment, comment.split(": ", 1)[0]):
        try:
            return ("value", ast.literal_eval(text))
        except (ValueError, SyntaxError):
            continue
    return ("words", comment)


def test_the_guide_has_examples_and_errors():
    assert len(PYTHON_BLOCKS) >= 3 and len(ERROR_LINES) >= 8


def test_every_python_example_gives_what_the_guide_shows():
    namespace: dict = {}
    checked = 0
    for block in PYTHON_BLOCKS:
        lines = block.splitlines()
        for statement in ast.parse(block).body:
            code = compile(ast.Module(body=[statement], type_ignores=[]), "docs/python.md", "exec")
            if not isinstance(statement, ast.Expr):
                exec(code, namespace)
                continue
            value = eval(compile(ast.Expression(statement.value), "docs/python.md", "eval"), namespace)
            shown = shown_value(lines[statement.end_lineno - 1])
            if shown is None:
                assert value is True, ast.unparse(statement)
            elif shown[0] == "value":
                assert value == shown[1], ast.unparse(statement)
            else:
                continue
            checked += 1
    assert checked >= 10


@pytest.mark.parametrize("call, error, message", ERROR_LINES, ids=[line[0] for line in ERROR_LINES])
def test_every_error_of_the_listing_is_raised_as_shown(call, error, message):
    namespace = {"ucombov2": ucombov2, "ComboSet": ucombov2.ComboSet, "Kind": ucombov2.Kind,
                 "s": ucombov2.ComboSet(2, 4)}
    with pytest.raises(getattr(builtins, error)) as raised:
        eval(call, namespace)
    if message.endswith("..."):
        assert str(raised.value).startswith(message[:-3])
    else:
        assert str(raised.value) == message
