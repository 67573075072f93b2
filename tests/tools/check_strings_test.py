#!/usr/bin/env python3
"""tools/strings/check-strings.py on small source trees: what it reports, what it lets pass."""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "strings" / "check-strings.py"

CATALOGUES = {
    "de/vantro.po": {"Settings": "Einstellungen", "Loan": "Kredit", "Amount": "Betrag", "Term": "Laufzeit",
                     "Payment": "Rate", "Help": "Hilfe", "Between": "Zwischen"},
    "ko/vantro.po": {"Settings": "설정", "Loan": "대출", "Amount": "금액", "Term": "기간", "Payment": "상환액",
                     "Help": "도움말", "Between": "사이"},
    "de/common.po": {"Backup": "Sicherung"},
    "ko/common.po": {"Backup": "백업"},
}


def write_tree(root: Path, sources: dict, catalogues: dict, exceptions: str = "", files: dict = None) -> None:
    for name, text in (files or {}).items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    for name, text in sources.items():
        path = root / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding="utf-8")
    for name, entries in catalogues.items():
        path = root / "resources" / "strings" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        body = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
        for key, value in entries.items():
            flags = "#, fuzzy\n" if value.startswith("~") else ""
            body += f'\n{flags}msgid "{key}"\nmsgstr "{value.lstrip("~")}"\n'
        path.write_text(body, encoding="utf-8")
    listed = root / "tools" / "strings" / "not-looked-up.txt"
    listed.parent.mkdir(parents=True, exist_ok=True)
    listed.write_text(exceptions, encoding="utf-8")


def run_check(sources: dict, catalogues: dict = CATALOGUES, exceptions: str = "",
              files: dict = None) -> tuple[int, str]:
    with tempfile.TemporaryDirectory() as root:
        write_tree(Path(root), sources, catalogues, exceptions, files)
        done = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True, timeout=30)
        return done.returncode, done.stdout + done.stderr


class LookedUpKeys(unittest.TestCase):
    def test_keys_however_given_are_checked_in_their_table(self):
        sources = {
            "core/Tabs.hpp": 'inline constexpr const char* kCommonTable = "common";\n',
            "ui/Screen.cpp": """
                #include "Tabs.hpp"
                namespace {
                struct Row { const char* caption; const char* picture; };
                constexpr Row kRows[] = {{"Between", "tab_between.png"}, {"Adding", "tab_add.png"}};
                const Row& row(int i) { return kRows[i]; }
                std::string_view heading(bool edit) { return edit ? "Term" : "Trem"; }
                }
                void Screen::helper(const char* text) { label->setText(localized(text)); }
                void Screen::build(bool wide) {
                    setTitle(localized("Settings"));
                    setTitle(localized(wide ? "Loan" : "Lone"));
                    localized("Backup", kCommonTable);
                    static const char* const words[] = {"Amount", "Term"};
                    for (const char* word : words) { localized(word); }
                    const std::pair<const char*, int> lines[] = {{"Payment", 1}, {"Interst", 2},};
                    for (const auto& [caption, value] : lines) { localized(caption); }
                    helper("Help");
                    helper("Hepl");
                    localized(row(0).caption);
                    localized(heading(true));
                }
            """,
        }
        status, output = run_check(sources)
        self.assertEqual(status, 1, output)
        for key in ("Lone", "Interst", "Hepl", "Adding", "Trem"):
            self.assertIn(f'"{key}": no de entry in vantro', output)
            self.assertIn(f'"{key}": no ko entry in vantro', output)
        for key in ("Settings", "Loan", "Backup", "Amount", "Term", "Payment", "Help", "Between"):
            self.assertNotIn(f'"{key}"', output)
        self.assertNotIn("tab_", output)

    def test_an_empty_or_fuzzy_translation_is_missing(self):
        catalogues = dict(CATALOGUES)
        catalogues["de/vantro.po"] = {"Settings": ""}
        catalogues["ko/vantro.po"] = {"Settings": "~설정"}
        status, output = run_check({"ui/A.cpp": 'void f() { localized("Settings"); }\n'}, catalogues)
        self.assertEqual(status, 1, output)
        self.assertIn('src/ui/A.cpp:1: "Settings": no de entry in vantro', output)
        self.assertIn('src/ui/A.cpp:1: "Settings": no ko entry in vantro', output)


    def test_keys_handed_over_for_later_or_read_from_data_files(self):
        sources = {"core/Tool.cpp": """
            Tool::Tool(ScreenEffects effects)
                : KeypadTool(effects, IdleHelp(effects, {"Help", "Hel" "p"}, wanted)) {}
            Other::Other(ScreenEffects effects) : KeypadTool(effects, IdleHelp(effects, {"Hepl", "Loan"})) {}
        """}
        files = {
            "resources/data/RootView.json": json.dumps(
                {"buttons": [{"caption": "Loan", "image": "icon_loan.png"}, {"caption": "Lone"}]}),
            "resources/data/currencies.tsv": "# code\tname\nAED\tUAE Dirham\t3.67\tflag_ae\nAFN\tAfgani\t70\n",
        }
        catalogues = dict(CATALOGUES, **{"de/currency.po": {"UAE Dirham": "VAE-Dirham"},
                                         "ko/currency.po": {"UAE Dirham": "아랍에미리트 디르함"}})
        status, output = run_check(sources, catalogues, files=files)
        self.assertEqual(status, 1, output)
        self.assertIn('src/core/Tool.cpp:4: "Hepl": no de entry in vantro', output)
        self.assertIn('resources/data/RootView.json: "Lone": no ko entry in vantro', output)
        self.assertIn('resources/data/currencies.tsv: "Afgani": no de entry in currency', output)
        for key in ('"Help"', '"Loan"', "UAE Dirham", "icon_loan", "flag_ae", "3.67"):
            self.assertNotIn(key, output)


class ShownLiterals(unittest.TestCase):
    SOURCE = {"ui/B.cpp": """
        void B::build() {
            setTitle(QStringLiteral("Holiday List"));
            m_label->setText(localized("Settings"));
            m_icon->setText(QStringLiteral("%1%").arg(5));
            addChild(new PictureButton(localized("Loan"), QStringLiteral("bt_go.png"), this));
            AlertView::show(QStringLiteral("Vantro Lite"), localized("Loan"), {QStringLiteral("OK")});
        }
    """}

    def test_literals_given_to_showing_calls_are_reported(self):
        status, output = run_check(self.SOURCE)
        self.assertEqual(status, 1, output)
        self.assertIn('src/ui/B.cpp:3: "Holiday List": shown by setTitle() without a lookup', output)
        self.assertIn('src/ui/B.cpp:7: "Vantro Lite": shown by AlertView::show() without a lookup', output)
        self.assertIn('src/ui/B.cpp:7: "OK": shown by AlertView::show() without a lookup', output)
        self.assertNotIn("bt_go.png", output)
        self.assertNotIn("%1%", output)

    def test_listed_exceptions_pass_and_stale_or_unexplained_ones_fail(self):
        listed = ('"Vantro Lite"  the product\'s name\n'
                  'src/ui/B.cpp "OK"  kept as it was\n'
                  'src/ui/B.cpp "Holiday List"  kept as it was\n')
        status, output = run_check(self.SOURCE, exceptions=listed)
        self.assertEqual(status, 0, output)
        elsewhere = listed.replace('src/ui/B.cpp "OK"', 'src/ui/C.cpp "OK"')
        status, output = run_check(self.SOURCE, exceptions=elsewhere + '"Gone"  no longer shown\n"Why"\n')
        self.assertEqual(status, 1, output)
        self.assertIn('src/ui/B.cpp:7: "OK": shown by AlertView::show() without a lookup', output)
        self.assertIn('src/ui/C.cpp "OK"', output)
        self.assertIn('"Gone"', output)
        self.assertIn('not-looked-up.txt:5: not [FILE] "TEXT" REASON: "Why"', output)


if __name__ == "__main__":
    unittest.main()
