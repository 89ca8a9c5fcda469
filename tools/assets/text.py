r"""The seven text tables and the headers of text names, from content/text/*.txt.

A line reads `id | Name | eng | kor | jpn | cns | cnt | de | sp`. `#` starts a comment line, `\n` is a line break,
a cell in double quotes keeps its outer blanks, and the Name `-` is for a text that code never names.
"""

import json
import re
from collections import namedtuple

from . import CONTENT, Job, SourceError, shown

LANGUAGES = ("eng", "kor", "jpn", "cns", "cnt", "de", "sp")
PLACEHOLDER = re.compile(r"%%|%(?:(\d+)\$)?[-+]?\d*(?:\.\d+)?l{0,2}([diusf])")

Text = namedtuple("Text", "id name words path line")


def jobs():
    return [Job(build_tables, *sorted((CONTENT / "text").glob("*.txt")))]


def build_tables(out, *paths):
    tables = {path: read_table(path) for path in paths}
    texts = [text for table in tables.values() for text in table]
    _check_unique(texts, "id")
    _check_unique(texts, "name")
    for path, table in tables.items():
        out.header(f"text/{path.stem}.h", _header(path, table))
    texts.sort(key=lambda text: text.id)
    for language in LANGUAGES:
        records = (json.dumps({"seq": text.id, language: text.words[language]}, ensure_ascii=False) for text in texts)
        suffix = "" if language == "kor" else f"_{language}"
        out.write(f"res/json/text_data{suffix}.json", "[\n" + ",\n".join(records) + "\n]\n")


def read_table(path):
    lines = enumerate(path.read_text(encoding="utf-8").split("\n"), 1)
    return [_parse(path, number, line) for number, line in lines if line.strip() and not line.lstrip().startswith("#")]


def _parse(path, number, line):
    def require(condition, reason):
        if not condition:
            raise SourceError(path, reason, number)

    cells = [cell.strip(" \t\r") for cell in line.split("|")]
    require(len(cells) == 2 + len(LANGUAGES), f"{len(cells)} cells, expected id | Name | {' | '.join(LANGUAGES)}")
    text_id, name, *cells = cells
    require(re.fullmatch(r"[0-9]+", text_id), f"'{text_id}' is no id")
    require(re.fullmatch(r"-|[A-Za-z]\w*", name, re.ASCII), f"'{name}' is no name for the code")
    words = dict(zip(LANGUAGES, map(_unescape, cells)))
    for language, cell in zip(LANGUAGES, cells):
        require(cell, f"the {language} text is missing")
        require(
            _placeholders(words[language]) == _placeholders(words["eng"]),
            f"the {language} text's placeholders differ from the English ones in kind or order",
        )
    return Text(int(text_id), None if name == "-" else name, words, path, number)


def _unescape(cell):
    if len(cell) >= 2 and cell[0] == cell[-1] == '"':
        cell = cell[1:-1]
    return cell.replace("\\n", "\n")


def _placeholders(words):
    found = [(position, kind) for position, kind in PLACEHOLDER.findall(words) if kind]
    return sorted((int(position or index), kind) for index, (position, kind) in enumerate(found, 1))


def _check_unique(texts, field):
    seen = {}
    for text in texts:
        key = getattr(text, field)
        first = seen.setdefault(key, text)
        if key is not None and first is not text:
            reason = f"{field} {key} is already defined at {shown(first.path)}:{first.line}"
            raise SourceError(text.path, reason, text.line)


def _header(path, table):
    constants = "".join(f"inline constexpr int {text.name} = {text.id};\n" for text in table if text.name)
    return f"// Generated from {shown(path)}.\n#pragma once\n\nnamespace Text {{\n{constants}}} // namespace Text\n"
