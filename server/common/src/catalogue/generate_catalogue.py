#!/usr/bin/env python3
"""Turns the message catalogue's table (catalogue.txt) into C++.

Writes, into the output folder:
  CatalogueRows.cpp               the type and field rows the registry is built from
  catalogue/CatalogueCounts.h     how many types and fields there are
  catalogue/MessageTypeIds.h      a named constant per type id (Zavez::msg::kGameState)

A file whose text has not changed is left untouched, so that an edit of one
field's description does not rebuild everything that includes the ids.

Usage: generate_catalogue.py <catalogue.txt> <RecordList.inc> <output folder>
Exits with status 1 and a "<file>:<line>: <reason>" message on a bad table.
"""

import os
import re
import sys

# The table's kind words and the field kinds (EWord) they stand for.
SIMPLE_KINDS = {
    "u32": "kU32",
    "i32": "kI32",
    "int8": "kInt8",
    "bool8": "kBool8",
    "i64": "kI64",
    "f64": "kF64",
    "str": "kStr",
    "password": "kPassword",
    "u32[]": "kU32List",
    "i32[]": "kI32List",
    "i64[]": "kI64List",
    "str[]": "kStrList",
    "CClientSeat[]": "kClientSeatList",
}

# The values a default may take, by kind; kinds not listed take none.
DEFAULT_RANGES = {
    "kU32": (0, 2**32 - 1),
    "kI32": (-(2**31), 2**31 - 1),
    "kInt8": (-128, 255),
    "kBool8": (0, 1),
    "kI64": (-(2**63), 2**63 - 1),
}

MAX_TYPE_ID = 32767  # ids travel as 16 bits
MAX_VERSION_BOUND = 65535
MAX_FIELDS_PER_TYPE = 128  # what the registry's builder accepts

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
RECORD_LINE = re.compile(r"\s*kRec(\w+),\s*\Z")


class CatalogueError(Exception):
    pass


class Field:
    def __init__(self, name, word, record, bound, removed, default, description):
        self.name = name
        self.word = word
        self.record = record
        self.bound = bound
        self.removed = removed
        self.default = default
        self.description = description


class Type:
    def __init__(self, type_id, name, constant):
        self.type_id = type_id
        self.name = name
        self.constant = constant
        self.fields = []


def read_records(text):
    """The record classes that fields may carry, from RecordList.inc."""
    records = []
    for line in text.splitlines():
        if not line.strip():
            continue
        match = RECORD_LINE.match(line)
        if not match:
            raise CatalogueError("record list: unexpected line %r" % line)
        records.append(match.group(1))
    return set(records)


def constant_for(name):
    """kGameState for "GameState", kServerResult for "Server Result"."""
    words = name.split(" ")
    joined = "".join(word[:1].upper() + word[1:] for word in words)
    return "k" + joined


def split_words(text, where):
    """Splits a line into words; a word in double quotes keeps its blanks."""
    words = []
    pos = 0
    while pos < len(text):
        if text[pos] == " ":
            pos += 1
        elif text[pos] == '"':
            end = text.find('"', pos + 1)
            if end < 0:
                raise CatalogueError("%s: unterminated quoted text" % where)
            if end + 1 < len(text) and text[end + 1] != " ":
                raise CatalogueError("%s: quoted text must stand alone" % where)
            words.append((True, text[pos + 1 : end]))
            pos = end + 1
        else:
            end = text.find(" ", pos)
            if end < 0:
                end = len(text)
            word = text[pos:end]
            if '"' in word:
                raise CatalogueError("%s: stray quote in %r" % (where, word))
            words.append((False, word))
            pos = end
    return words


def parse_number(word, where, what):
    if not re.fullmatch(r"-?[0-9]+", word):
        raise CatalogueError("%s: %s %r is not a number" % (where, what, word))
    return int(word)


def check_text(text, where, what):
    if not text or "\\" in text or any(ord(c) < 32 for c in text):
        raise CatalogueError("%s: %s must be non-empty plain text" % (where, what))


def parse_type(words, where):
    if len(words) < 3:
        raise CatalogueError("%s: a type line is: type <id> <name> [as k<Name>]" % where)
    quoted, id_word = words[1]
    if quoted:
        raise CatalogueError("%s: the type id must be a number" % where)
    type_id = parse_number(id_word, where, "type id")
    if not 0 <= type_id <= MAX_TYPE_ID:
        raise CatalogueError("%s: type id %d is outside 0..%d" % (where, type_id, MAX_TYPE_ID))
    name = words[2][1]
    check_text(name, where, "the type name")
    rest = words[3:]
    constant = None
    if rest:
        if len(rest) != 2 or rest[0] != (False, "as") or rest[1][0]:
            raise CatalogueError("%s: after the name only 'as k<Name>' may follow" % where)
        constant = rest[1][1]
    else:
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*( [A-Za-z][A-Za-z0-9]*)*", name):
            raise CatalogueError("%s: name %r needs 'as k<Name>' for its constant" % (where, name))
        constant = constant_for(name)
    if not re.fullmatch(r"k[A-Z][A-Za-z0-9]*", constant):
        raise CatalogueError("%s: constant %r is not of the form kName" % (where, constant))
    return Type(type_id, name, constant)


def parse_field(words, records, where):
    if len(words) < 2 or words[0][0] or words[1][0]:
        raise CatalogueError("%s: a field line is: <name> <kind> [from|until N] [= v] [\"text\"]" % where)
    name = words[0][1]
    if not IDENTIFIER.match(name):
        raise CatalogueError("%s: field name %r is not an identifier" % (where, name))
    kind = words[1][1]
    record = "kNoRecord"
    if kind in SIMPLE_KINDS:
        word = SIMPLE_KINDS[kind]
    else:
        base = kind[:-2] if kind.endswith("[]") else kind
        if base not in records:
            raise CatalogueError("%s: unknown kind %r (neither a plain kind nor a record class)" % (where, kind))
        word = "kRecordList" if kind.endswith("[]") else "kRecord"
        record = "kRec" + base

    bound, removed, default, description = 0, False, 0, None
    rest = words[2:]
    if rest and rest[0][1] in ("from", "until") and not rest[0][0]:
        if len(rest) < 2 or rest[1][0]:
            raise CatalogueError("%s: '%s' needs a protocol version" % (where, rest[0][1]))
        bound = parse_number(rest[1][1], where, "version")
        if not 1 <= bound <= MAX_VERSION_BOUND:
            raise CatalogueError("%s: version %d is outside 1..%d" % (where, bound, MAX_VERSION_BOUND))
        removed = rest[0][1] == "until"
        rest = rest[2:]
    if rest and rest[0] == (False, "="):
        if len(rest) < 2 or rest[1][0]:
            raise CatalogueError("%s: '=' needs a value" % where)
        if word not in DEFAULT_RANGES:
            raise CatalogueError("%s: a field of kind %s takes no default" % (where, kind))
        default = parse_number(rest[1][1], where, "default")
        low, high = DEFAULT_RANGES[word]
        if not low <= default <= high:
            raise CatalogueError("%s: default %d does not fit a %s" % (where, default, kind))
        rest = rest[2:]
    if rest and rest[0][0]:
        description = rest[0][1]
        check_text(description, where, "a description")
        rest = rest[1:]
    if rest:
        raise CatalogueError("%s: unexpected %r" % (where, rest[0][1]))
    return Field(name, word, record, bound, removed, default, description)


def parse_table(text, records, path="catalogue.txt"):
    """The types of the table in their order, each with its fields."""
    types = []
    by_id = {}
    by_constant = {}
    for number, line in enumerate(text.splitlines(), 1):
        where = "%s:%d" % (path, number)
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if "\t" in line or line != line.rstrip():
            raise CatalogueError("%s: tabs or trailing blanks" % where)
        indented = line.startswith(" ")
        words = split_words(line.strip(), where)
        if not indented:
            if words[0] != (False, "type"):
                raise CatalogueError("%s: expected a type line (fields are indented)" % where)
            type_ = parse_type(words, where)
            if type_.type_id in by_id:
                raise CatalogueError("%s: type id %d is already used by %r" % (where, type_.type_id, by_id[type_.type_id].name))
            if type_.constant in by_constant:
                raise CatalogueError(
                    "%s: constant %s is already used by type %d; give one of them 'as k<Name>'"
                    % (where, type_.constant, by_constant[type_.constant].type_id)
                )
            by_id[type_.type_id] = type_
            by_constant[type_.constant] = type_
            types.append(type_)
        else:
            if not types:
                raise CatalogueError("%s: a field before the first type" % where)
            field = parse_field(words, records, where)
            owner = types[-1]
            if any(f.name == field.name for f in owner.fields):
                raise CatalogueError("%s: field %r appears twice in %r" % (where, field.name, owner.name))
            if len(owner.fields) == MAX_FIELDS_PER_TYPE:
                raise CatalogueError("%s: %r has more than %d fields" % (where, owner.name, MAX_FIELDS_PER_TYPE))
            owner.fields.append(field)
    if not types:
        raise CatalogueError("%s: no types" % path)
    return types


def c_text(text):
    return "nullptr" if text is None else '"%s"' % text


def rows_source(types):
    out = [
        "// Generated by generate_catalogue.py from catalogue.txt: edit the table,",
        "// not this file.",
        "",
        "// clang-format off",
        "",
        '#include "catalogue/CatalogueTable.h"',
        "",
        "namespace Zavez::catalogue",
        "{",
        "",
        "const SFieldRow kFieldRows[] = {",
    ]
    for type_ in types:
        for f in type_.fields:
            out.append(
                "{%s,%s,%d,%d,%s,%s,%s},"
                % (c_text(f.name), c_text(f.description), f.default, f.bound, "true" if f.removed else "false", f.word, f.record)
            )
    out += ["};", "", "const STypeRow kTypeRows[] = {"]
    first = 0
    for type_ in types:
        out.append("{%d,%s,%d,%d}," % (type_.type_id, c_text(type_.name), first, len(type_.fields)))
        first += len(type_.fields)
    out += ["};", "", "} // namespace Zavez::catalogue", ""]
    return "\n".join(out)


def counts_header(types):
    fields = sum(len(t.fields) for t in types)
    return "\n".join(
        [
            "#pragma once",
            "",
            "// Generated by generate_catalogue.py from catalogue.txt.",
            "",
            "#include <cstddef>",
            "",
            "namespace Zavez::catalogue",
            "{",
            "",
            "constexpr size_t kTypeCount = %d;" % len(types),
            "constexpr size_t kFieldCount = %d;" % fields,
            "",
            "} // namespace Zavez::catalogue",
            "",
        ]
    )


def ids_header(types):
    out = [
        "#pragma once",
        "",
        "// Generated by generate_catalogue.py from catalogue.txt: the id of every",
        "// message type, named after the type (a blank dropped, the first letter",
        "// raised: \"Server Result\" is kServerResult). Ordered by id.",
        "",
        "#include <cstdint>",
        "",
        "namespace Zavez::msg",
        "{",
        "",
    ]
    for type_ in sorted(types, key=lambda t: t.type_id):
        out.append("inline constexpr int32_t %s = %d;" % (type_.constant, type_.type_id))
    out += ["", "} // namespace Zavez::msg", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8", newline="") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="") as out:
        out.write(text)
    os.replace(temporary, path)


def generate(table_path, records_path, out_dir):
    with open(records_path, encoding="utf-8") as f:
        records = read_records(f.read())
    with open(table_path, encoding="utf-8") as f:
        types = parse_table(f.read(), records, table_path)
    write_if_changed(os.path.join(out_dir, "CatalogueRows.cpp"), rows_source(types))
    write_if_changed(os.path.join(out_dir, "catalogue", "CatalogueCounts.h"), counts_header(types))
    write_if_changed(os.path.join(out_dir, "catalogue", "MessageTypeIds.h"), ids_header(types))


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    try:
        generate(argv[1], argv[2], argv[3])
    except (CatalogueError, OSError, UnicodeDecodeError) as error:
        sys.stderr.write("generate_catalogue: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
