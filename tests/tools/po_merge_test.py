#!/usr/bin/env python3
"""tools/git/po-merge.py and its git driver: each side's changed translations survive a merge."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "git"
HEADER = 'msgid ""\nmsgstr ""\n"Language: ko\\n"\n'


def catalogue(entries: dict) -> str:
    return HEADER + "".join(f'\nmsgid "{key}"\nmsgstr "{value}"\n' for key, value in entries.items())


def entries_of(text: str) -> dict:
    lines = text.split("\n")
    return {lines[i][7:-1]: lines[i + 1][8:-1] for i in range(len(lines) - 1)
            if lines[i].startswith('msgid "') and lines[i] != 'msgid ""'}


def run_merge(base: dict, ours: dict, theirs: dict) -> tuple[int, dict, str]:
    with tempfile.TemporaryDirectory() as root:
        paths = []
        for name, entries in (("base", base), ("ours", ours), ("theirs", theirs)):
            path = Path(root) / f"{name}.po"
            path.write_text(catalogue(entries), encoding="utf-8")
            paths.append(str(path))
        out = Path(root) / "out.po"
        done = subprocess.run([sys.executable, str(TOOLS / "po-merge.py"), str(out), *paths],
                              capture_output=True, text=True, timeout=30)
        return done.returncode, entries_of(out.read_text(encoding="utf-8")), done.stderr


class ThreeWay(unittest.TestCase):
    def test_cases(self):
        base = {"A": "가", "B": "나"}
        cases = [  # (what, ours, theirs, expected, status)
            ("their fix taken", base, {"A": "가2", "B": "나"}, {"A": "가2", "B": "나"}, 0),
            ("our fix kept", {"A": "가2", "B": "나"}, base, {"A": "가2", "B": "나"}, 0),
            ("both fixes of different entries", {"A": "가2", "B": "나"}, {"A": "가", "B": "나2"},
             {"A": "가2", "B": "나2"}, 0),
            ("entries added on both sides, ours first", {**base, "C": "다"}, {**base, "D": "라"},
             {"A": "가", "B": "나", "C": "다", "D": "라"}, 0),
            ("an entry one side dropped stays", {"A": "가"}, base, base, 0),
            ("the same entry changed two ways", {"A": "가2", "B": "나"}, {"A": "가3", "B": "나"},
             {"A": "가2", "B": "나"}, 1),
        ]
        for what, ours, theirs, expected, status in cases:
            with self.subTest(what):
                code, merged, err = run_merge(base, ours, theirs)
                self.assertEqual(code, status, err)
                self.assertEqual(list(merged.items()), list(expected.items()))
                if status:
                    self.assertIn("가3", err)

    def test_an_entry_with_a_context_is_another_entry(self):
        plain = '\nmsgid "Liberation Day"\nmsgstr "해방 기념일"\n'
        korea = '\nmsgctxt "KR"\nmsgid "Liberation Day"\nmsgstr "{}"\n'
        with tempfile.TemporaryDirectory() as root:
            paths = []
            for name, text in (("base", HEADER + plain + korea.format("광복")),
                               ("ours", HEADER + plain + korea.format("광복") + '\nmsgid "C"\nmsgstr "다"\n'),
                               ("theirs", HEADER + plain + korea.format("광복절"))):
                path = Path(root) / f"{name}.po"
                path.write_text(text, encoding="utf-8")
                paths.append(str(path))
            out = Path(root) / "out.po"
            done = subprocess.run([sys.executable, str(TOOLS / "po-merge.py"), str(out), *paths],
                                  capture_output=True, text=True, timeout=30)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(out.read_text(encoding="utf-8"),
                             HEADER + plain + korea.format("광복절") + '\nmsgid "C"\nmsgstr "다"\n')


@unittest.skipIf(shutil.which("git") is None, "no git")
class CherryPick(unittest.TestCase):
    def test_a_translation_fix_survives_onto_a_branch_that_changed_the_catalogue(self):
        with tempfile.TemporaryDirectory() as root:
            env = {**os.environ, "GIT_CONFIG_GLOBAL": os.devnull, "GIT_CONFIG_NOSYSTEM": "1",
                   "GIT_AUTHOR_NAME": "t", "GIT_AUTHOR_EMAIL": "t@t", "GIT_COMMITTER_NAME": "t",
                   "GIT_COMMITTER_EMAIL": "t@t"}

            def git(*args):
                subprocess.run(["git", *args], cwd=root, env=env, check=True, capture_output=True, timeout=30)

            po = Path(root) / "ko.po"
            git("init", "-q", "-b", "main")
            git("config", "merge.poentries.driver", f"{TOOLS / 'po-merge-driver.sh'} %O %A %B")
            (Path(root) / ".gitattributes").write_text("*.po merge=poentries\n")
            po.write_text(catalogue({"A": "가", "B": "나"}), encoding="utf-8")
            git("add", ".")
            git("commit", "-qm", "base")
            git("checkout", "-qb", "fix")
            po.write_text(catalogue({"A": "가2", "B": "나"}), encoding="utf-8")
            git("commit", "-qam", "fix A")
            git("checkout", "-q", "main")
            po.write_text(catalogue({"A": "가", "B": "나", "C": "다"}), encoding="utf-8")
            git("commit", "-qam", "add C")
            git("cherry-pick", "fix")
            self.assertEqual(entries_of(po.read_text(encoding="utf-8")), {"A": "가2", "B": "나", "C": "다"})


if __name__ == "__main__":
    unittest.main()
