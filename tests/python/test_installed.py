"""cmake --install's component python3-ucombov2: exactly the module, its
stubs and its guide, and the module imports and walks from the prefix alone."""

import os
import pathlib
import subprocess
import sys
import sysconfig

BUILD_DIR = os.environ["UCOMBOV2_BUILD_DIR"]
CMAKE = os.environ["UCOMBOV2_CMAKE"]
SITE = "lib/python3/dist-packages"


def test_the_component_installs_the_module_its_stubs_and_guide(tmp_path):
    prefix = tmp_path / "prefix"
    subprocess.run([CMAKE, "--install", BUILD_DIR, "--component", "python3-ucombov2", "--prefix", str(prefix)],
                   check=True, capture_output=True)
    installed = sorted(str(path.relative_to(prefix)) for path in prefix.rglob("*") if path.is_file())
    module = f"{SITE}/ucombov2{sysconfig.get_config_var('EXT_SUFFIX')}"
    assert installed == sorted([module, f"{SITE}/ucombov2-stubs/__init__.pyi",
                                "share/doc/python3-ucombov2/python.md"])
    walk = ("import sys, ucombov2\n"
            "assert ucombov2.__file__.startswith(sys.argv[1]), ucombov2.__file__\n"
            "print(list(ucombov2.ComboSet(2, 3, ucombov2.Kind.REP_COMBOS_DESC)))\n")
    site = str(prefix / SITE)
    result = subprocess.run([sys.executable, "-B", "-c", walk, site], env=dict(os.environ, PYTHONPATH=site),
                            capture_output=True, text=True, check=True)
    assert result.stdout == "[(3, 3), (2, 3), (2, 2), (1, 3), (1, 2), (1, 1)]\n"
    assert (prefix / f"{SITE}/ucombov2-stubs/__init__.pyi").read_text() == \
        (pathlib.Path(__file__).resolve().parents[2] / "python/ucombov2.pyi").read_text()
