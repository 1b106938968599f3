"""The catalogue generator: what it writes from a table, and the clear error it
stops with on a bad table instead of writing rows that would build.

Run by ctest as: catalogue_generator_test.py <generator> <catalogue.txt>
<RecordList.inc> <the build's generated folder>
"""

import filecmp
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR, TABLE, RECORDS, BUILT = sys.argv[1:5]
del sys.argv[1:5]

spec = importlib.util.spec_from_file_location("generate_catalogue", GENERATOR)
gen = importlib.util.module_from_spec(spec)
spec.loader.exec_module(gen)

GENERATED = ["CatalogueRows.cpp", "catalogue/CatalogueCounts.h", "catalogue/MessageTypeIds.h"]

SMALL_TABLE = """\
# comment lines and blank lines are skipped

type 7 Alpha
    id u32
    kind int8 = 95
    note str "what it is, in words"
type 3 "Two Words"
    old i32 until 187
    amounts i64[] from 204
    state CClientGameState
    events CAnimationEvent[]
    seats CClientSeat[]
type 5 lowerFirst
type 4 Alpha as kAlphaAgain
    flag bool8 = 1
    big i64 = -9223372036854775808
"""


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        with open(RECORDS, encoding="utf-8") as f:
            self.records = gen.read_records(f.read())

    def run_generator(self, table_text):
        table = os.path.join(self.folder.name, "table.txt")
        with open(table, "w", encoding="utf-8") as f:
            f.write(table_text)
        out = os.path.join(self.folder.name, "out")
        result = subprocess.run(
            [sys.executable, GENERATOR, table, RECORDS, out], capture_output=True, text=True, timeout=60
        )
        return result, out

    def read(self, out, name):
        with open(os.path.join(out, name), encoding="utf-8") as f:
            return f.read()

    def test_the_build_uses_the_rows_of_the_committed_table(self):
        with open(TABLE, encoding="utf-8") as table:
            result, out = self.run_generator(table.read())
        self.assertEqual(0, result.returncode, result.stderr)
        for name in GENERATED:
            self.assertTrue(
                filecmp.cmp(os.path.join(out, name), os.path.join(BUILT, name), shallow=False),
                name + " of the build differs from what the table gives",
            )

    def test_small_table_in_every_form(self):
        result, out = self.run_generator(SMALL_TABLE)
        self.assertEqual(0, result.returncode, result.stderr)
        rows = self.read(out, "CatalogueRows.cpp")
        fields = [
            '{"id",nullptr,0,0,false,kU32,kNoRecord},',
            '{"kind",nullptr,95,0,false,kInt8,kNoRecord},',
            '{"note","what it is, in words",0,0,false,kStr,kNoRecord},',
            '{"old",nullptr,0,187,true,kI32,kNoRecord},',
            '{"amounts",nullptr,0,204,false,kI64List,kNoRecord},',
            '{"state",nullptr,0,0,false,kRecord,kRecCClientGameState},',
            '{"events",nullptr,0,0,false,kRecordList,kRecCAnimationEvent},',
            '{"seats",nullptr,0,0,false,kClientSeatList,kNoRecord},',
            '{"flag",nullptr,1,0,false,kBool8,kNoRecord},',
            '{"big",nullptr,-9223372036854775808,0,false,kI64,kNoRecord},',
        ]
        types = [
            '{7,"Alpha",0,3},',
            '{3,"Two Words",3,5},',
            '{5,"lowerFirst",8,0},',
            '{4,"Alpha",8,2},',
        ]
        self.assertIn("const SFieldRow kFieldRows[] = {\n" + "\n".join(fields) + "\n};", rows)
        self.assertIn("const STypeRow kTypeRows[] = {\n" + "\n".join(types) + "\n};", rows)

        counts = self.read(out, "catalogue/CatalogueCounts.h")
        self.assertIn("constexpr size_t kTypeCount = 4;", counts)
        self.assertIn("constexpr size_t kFieldCount = 10;", counts)

        ids = self.read(out, "catalogue/MessageTypeIds.h")
        constants = [line for line in ids.splitlines() if line.startswith("inline constexpr")]
        self.assertEqual(
            [
                "inline constexpr int32_t kTwoWords = 3;",
                "inline constexpr int32_t kAlphaAgain = 4;",
                "inline constexpr int32_t kLowerFirst = 5;",
                "inline constexpr int32_t kAlpha = 7;",
            ],
            constants,
        )

    def test_an_unchanged_output_is_not_rewritten(self):
        result, out = self.run_generator(SMALL_TABLE)
        self.assertEqual(0, result.returncode, result.stderr)
        ids = os.path.join(out, "catalogue", "MessageTypeIds.h")
        rows = os.path.join(out, "CatalogueRows.cpp")
        os.utime(ids, (1000, 1000))
        os.utime(rows, (1000, 1000))
        # Only a description changes: the rows change, the ids do not.
        result, out = self.run_generator(SMALL_TABLE.replace("what it is", "what it was"))
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertEqual(1000, os.stat(ids).st_mtime)
        self.assertNotEqual(1000, os.stat(rows).st_mtime)

    def test_bad_tables_stop_with_the_line_and_the_reason(self):
        good = "type 1 A\n    x u32\n"
        cases = [
            ("    x u32\n", 1, "a field before the first type"),
            (good + "type 1 B\n", 3, "type id 1 is already used by 'A'"),
            (good + "type 2 A\n", 3, "constant kA is already used by type 1"),
            (good + "type 32768 B\n", 3, "outside 0..32767"),
            (good + "type -1 B\n", 3, "outside 0..32767"),
            (good + "type x B\n", 3, "type id 'x' is not a number"),
            (good + "type 2\n", 3, "a type line is"),
            (good + "type 2 B extra\n", 3, "only 'as k<Name>' may follow"),
            (good + "type 2 B as Name\n", 3, "not of the form kName"),
            (good + "type 2 a-b\n", 3, "needs 'as k<Name>'"),
            (good + 'type 2 "B\n', 3, "unterminated quoted text"),
            (good + "tipe 2 B\n", 3, "expected a type line"),
            (good + "    y float\n", 3, "unknown kind 'float'"),
            (good + "    y CNoSuchRecord[]\n", 3, "unknown kind 'CNoSuchRecord[]'"),
            (good + "    x i32\n", 3, "field 'x' appears twice in 'A'"),
            (good + "    2x u32\n", 3, "not an identifier"),
            (good + "    y u32 from\n", 3, "'from' needs a protocol version"),
            (good + "    y u32 until 0\n", 3, "outside 1..65535"),
            (good + "    y u32 from 70000\n", 3, "outside 1..65535"),
            (good + "    y str = 1\n", 3, "takes no default"),
            (good + "    y CClientGameState = 1\n", 3, "takes no default"),
            (good + "    y int8 = 256\n", 3, "does not fit a int8"),
            (good + "    y u32 = -1\n", 3, "does not fit a u32"),
            (good + "    y bool8 = 2\n", 3, "does not fit a bool8"),
            (good + "    y i32 = x\n", 3, "default 'x' is not a number"),
            (good + '    y u32 "a\\\\b"\n', 3, "plain text"),
            (good + '    y u32 ""\n', 3, "plain text"),
            (good + '    y u32 "a"b\n', 3, "quoted text must stand alone"),
            (good + "    y u32 = 1 extra\n", 3, "unexpected 'extra'"),
            (good + "    y u32 until 5 from 6\n", 3, "unexpected 'from'"),
            (good + "    y\tu32\n", 3, "tabs or trailing blanks"),
            (good + "    y u32 \n", 3, "tabs or trailing blanks"),
            ("# nothing\n", None, "no types"),
            ("type 1 A\n" + "".join("    f%d u32\n" % i for i in range(129)), 130, "more than 128 fields"),
        ]
        for table, line, reason in cases:
            with self.subTest(table=table):
                result, out = self.run_generator(table)
                self.assertEqual(1, result.returncode, result.stderr)
                where = "table.txt:%d: " % line if line else "table.txt: "
                self.assertIn(where, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertFalse(os.path.exists(out), "a bad table must write nothing")

    def test_missing_files_and_wrong_arguments(self):
        out = os.path.join(self.folder.name, "out")
        result = subprocess.run(
            [sys.executable, GENERATOR, os.path.join(self.folder.name, "none.txt"), RECORDS, out],
            capture_output=True,
            text=True,
            timeout=60,
        )
        self.assertEqual(1, result.returncode)
        self.assertIn("none.txt", result.stderr)
        result = subprocess.run([sys.executable, GENERATOR], capture_output=True, text=True, timeout=60)
        self.assertEqual(2, result.returncode)
        self.assertIn("Usage:", result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=1)
