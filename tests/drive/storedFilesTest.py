"""Whatever happens to the app's stored files, the next start works: a kill at any moment, a full disk, a damaged file."""

import json
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROGRAM = sys.argv.pop(1)
NOW = "1798300000"

# Signed in, the lobby with its packs, the account screen's switches and the prize wheel's introduction: most of what
# the app stores is written on the way.
BUSY_RUN = """wait 6000
open more
wait 1500
tap-at 560 800
tap-at 560 800
open prizeWheelOnboarding
wait 2000
resume
wait 31000
"""

STARTS_SIGNED_IN = "wait 8000\nexpect-screen main\nrefute-busy\n"


def drive(folder, commands, *options, limits=None):
    """Runs the driver on the data folder and returns its answers; `limits` runs before it starts."""
    run = subprocess.run([PROGRAM, "--now", NOW, "--data", folder, *options], input=commands, capture_output=True,
                         text=True, check=False, timeout=240, preexec_fn=limits)
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    return run, answers


def failures(answers):
    return [answer["error"] for answer in answers if not answer["ok"]]


def stored_files(folder):
    """Every file that the app keeps, by its name from the data folder. The demo server's own are not the app's."""
    return {str(path.relative_to(folder)): path.read_bytes() for path in Path(folder).rglob("*")
            if path.is_file() and path.relative_to(folder).parts[0] != "demo"}


def is_whole(name, content):
    """Whether the file holds all of what was written to it, as far as its kind tells."""
    if name.endswith((".txt", ".json")):
        try:
            json.loads(content)
            return True
        except ValueError:
            return False
    if name.endswith(".png"):
        return content.startswith(b"\x89PNG\r\n\x1a\n") and content.endswith(b"IEND\xaeB`\x82")
    if name.endswith(".zip"):
        return b"PK\x05\x06" in content[-4096:]
    return True


def without_file_room():
    """As on a full disk: every write to a file fails."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


class StoredFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.seeded = str(Path(cls.scratch.name, "seeded"))
        run, answers = drive(cls.seeded, BUSY_RUN, "--token", "demo")
        assert run.returncode == 0 and not failures(answers), run.stderr[-3000:]

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def copy_of_seeded(self, name):
        folder = Path(self.scratch.name, name)
        shutil.copytree(self.seeded, folder)
        return str(folder)

    def assert_starts_signed_in(self, folder):
        run, answers = drive(folder, STARTS_SIGNED_IN)
        self.assertEqual((run.returncode, failures(answers)), (0, []), run.stderr[-3000:])

    def test_a_kill_at_any_moment_leaves_each_file_old_or_new(self):
        folder = self.copy_of_seeded("killed")
        moments = random.Random(7)
        for _ in range(24):
            with subprocess.Popen([PROGRAM, "--now", NOW, "--data", folder], stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True) as run:
                run.stdin.write(BUSY_RUN)
                run.stdin.flush()
                time.sleep(moments.uniform(0.05, 2.5))
                run.kill()
            broken = [name for name, content in stored_files(folder).items() if not is_whole(name, content)]
            self.assertEqual(broken, [])
        self.assert_starts_signed_in(folder)
        # A write that a kill cut short leaves a draft, which the next start clears away.
        self.assertEqual([name for name in stored_files(folder) if name.endswith(".partial")], [])

    def test_a_full_disk_changes_no_stored_file_and_the_next_start_works(self):
        folder = self.copy_of_seeded("full")
        before = stored_files(folder)
        run, answers = drive(folder, BUSY_RUN + "expect-screen prizeWheelOnboarding\n", limits=without_file_room)
        self.assertEqual((run.returncode, failures(answers)), (0, []), run.stderr[-3000:])
        after = stored_files(folder)
        # Files may go, as the temporary folder does at every start, but none is changed or half written.
        changed = [name for name, content in after.items() if before.get(name) != content]
        self.assertEqual(changed, [])
        self.assert_starts_signed_in(folder)

    def test_a_damaged_file_is_survived(self):
        damages = [b"", b"\x00\xff\xfe garbage \x89PNG", b'{"isOnboarded": tr', b"[]", b'"text"', b"[" * 200_000]
        # The screens that read them; the loading screen reads its picture, the lobby the balances and the tags.
        readers = ("open prizeWheelOnboarding\nwait 2000\nrefute-blank\nopen entryConfirmXSellPromptZedu\nwait 2000\n"
                   "refute-blank\nopen lineupSelectMC awards-night\nwait 1000\nrefute-blank\nopen more\nwait 1000\n"
                   "refute-blank\n")
        files = ["documents/contestETags.txt", "documents/onboardingTable.txt", "documents/balanceChanges.txt",
                 "documents/sweepstakesURLs.txt", "documents/awards-night_config.txt", "documents/userProfile0.jpeg",
                 "documents/loadingScreenBGImage.png", "preferences.json", "credentials.json"]
        cases = [(file, damage) for file in files for damage in damages]

        def start_with(case):
            file, damage = case
            folder = self.copy_of_seeded(f"damaged{cases.index(case)}")
            Path(folder, file).write_bytes(damage)
            run, answers = drive(folder, "wait 8000\nrefute-busy\nrefute-blank\n" + readers)
            return run.returncode, failures(answers)[:1], run.stderr[-2000:]

        with ThreadPoolExecutor(4) as pool:
            for case, (code, failed, log) in zip(cases, pool.map(start_with, cases)):
                self.assertEqual((code, failed), (0, []), (case[0], case[1][:40], log))


unittest.main()
