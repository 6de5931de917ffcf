"""assets/tables holds tables as JSON, and recipes whose `tables()` gives {name: rows}."""
import json
import runpy
import sys

from oven import BakeError


def bake(oven):
    for file in oven.sources("tables/*.json"):
        try:
            oven.write_json(f"data/{file.name}", json.loads(file.read_text()))
        except json.JSONDecodeError as error:
            raise BakeError(f"{file}:{error.lineno}: {error.msg}") from error

    # Recipes may import each other.
    sys.path.append(str(oven.assets / "tables"))
    for file in oven.sources("tables/[a-z]*.py"):
        for name, rows in runpy.run_path(str(file))["tables"]().items():
            oven.write_json(f"data/{name}.json", {"list": rows})
