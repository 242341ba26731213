# SPDX-License-Identifier: MIT
"""The translations in translations/*.ts: lupdate, run over the sources as the vantorix_lupdate
target runs it, finds exactly the messages they hold (none new, none gone, none changed), and
every message is translated, keeping its source's placeholders (%1, %2, ...) and line breaks,
and the words that stay as they are in every language: the button words printed in the art
(Setup, OK, Start), Wine's and Windows' names, environment variables. Every .ts file of the
folder is one the build lists, for the language its name says.

    ts_files.py SOURCE_DIR LUPDATE TS_FILE... -- LUPDATE_ARGUMENTS...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+")
# Words kept as they are: where the pattern finds one in the source, its group (the whole
# match without one) is in the translation. "Start" is the button's only after "click".
KEPT = [re.compile(p) for p in (r"\bSetup\b", r"\bOK\b", r"click (Start)\b", r"\bWine\b",
                                r"\bWINE\b", r"\bWINEPREFIX\b", r"\bPATH\b", r"\bWindows\b")]
TS_NAME = re.compile(r"vantorix_(\w+)\.ts$")


def messages(ts):
    """(context, source, translation element) of each message of the .ts file `ts`."""
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


class TsFiles(unittest.TestCase):
    source_dir = lupdate = None
    ts_files = lupdate_args = ()

    def test_lupdate_finds_what_they_hold(self):
        with tempfile.TemporaryDirectory(prefix="vantorix-ts-") as tmp:
            copies = [shutil.copy(ts, tmp) for ts in self.ts_files]
            out = subprocess.run([self.lupdate, *self.lupdate_args, "-ts", *copies],
                                 cwd=self.source_dir, capture_output=True, text=True, timeout=120)
            self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
            for ts, copy in zip(self.ts_files, copies):
                with open(ts, "rb") as a, open(copy, "rb") as b:
                    self.assertEqual(
                        b.read().decode(), a.read().decode(),
                        f"{os.path.basename(ts)} is not what lupdate makes of the sources: build "
                        "the target vantorix_lupdate and translate what it adds")

    def test_every_message_is_translated_whole(self):
        for ts in self.ts_files:
            found = list(messages(ts))
            self.assertTrue(found, f"{ts} holds no message")
            for context, source, translation in found:
                with self.subTest(file=os.path.basename(ts), context=context, source=source):
                    self.assertIsNotNone(translation)
                    self.assertIsNone(translation.get("type"), "not translated, or obsolete")
                    text = translation.text or ""
                    self.assertTrue(text.strip(), "empty translation")
                    self.assertNotEqual(text, source, "the English left as it is")
                    self.assertEqual(sorted(PLACEHOLDER.findall(text)),
                                     sorted(PLACEHOLDER.findall(source)), text)
                    self.assertEqual(text.count("\n"), source.count("\n"), text)
                    for kept in KEPT:
                        for match in kept.finditer(source):
                            word = match.group(match.lastindex or 0)
                            self.assertIn(word, text, "a word to keep as it is")

    def test_every_file_is_listed_for_its_language(self):
        folder = os.path.join(self.source_dir, "translations")
        found = sorted(os.path.join(folder, f) for f in os.listdir(folder) if TS_NAME.match(f))
        self.assertEqual(found, sorted(os.path.realpath(ts) for ts in self.ts_files),
                         "a .ts file the build does not list (cmake/translations.cmake)")
        for ts in self.ts_files:
            with self.subTest(file=os.path.basename(ts)):
                code = TS_NAME.search(ts).group(1)
                self.assertEqual(ET.parse(ts).getroot().get("language").split("_")[0],
                                 code.split("_")[0])


if __name__ == "__main__":
    args = sys.argv[1:]
    split = args.index("--")
    TsFiles.source_dir, TsFiles.lupdate, *TsFiles.ts_files = args[:split]
    TsFiles.lupdate_args = args[split + 1:]
    unittest.main(argv=sys.argv[:1])
