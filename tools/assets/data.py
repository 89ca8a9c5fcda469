"""The static documents: content/data/*.json, checked and, where the game expects it, scrambled."""

import json

from . import CONTENT, Job, SourceError

# The game's JsonParser undoes this with the same byte.
SCRAMBLE_KEY = 0x5A
SCRAMBLED = {
    f"{kind}_data.json"
    for kind in "food ingredient weapon npc hero armor achievement monster building passive quest item dress".split()
}


def jobs():
    return [Job(build_document, path) for path in sorted((CONTENT / "data").glob("*.json"))]


def build_document(out, path):
    data = path.read_bytes()
    try:
        document = json.loads(data)
    except json.JSONDecodeError as error:
        raise SourceError(path, error.msg, error.lineno) from None
    if path.name.endswith("_data.json"):
        _check_ids(path, document)
    if path.name in SCRAMBLED:
        data = bytes(byte ^ SCRAMBLE_KEY for byte in data)
    out.write(f"res/json/{path.name}", data)


def _check_ids(path, records):
    seen = set()
    for record in records:
        if not isinstance(record, dict) or not isinstance(record.get("seq"), int):
            raise SourceError(path, f'a record has no whole-number "seq": {record}')
        if record["seq"] in seen:
            raise SourceError(path, f"id {record['seq']} is defined twice")
        seen.add(record["seq"])
