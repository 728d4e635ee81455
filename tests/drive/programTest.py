"""What scripts rely on when they run pikora-drive: its answers and its exit codes."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)


def drive(*arguments, commands=""):
    return subprocess.run([PROGRAM, *map(str, arguments)], input=commands, capture_output=True, text=True, check=False)


def outcomes(run):
    return [json.loads(line)["ok"] for line in run.stdout.splitlines()]


class ProgramTest(unittest.TestCase):
    COMMANDS = "# A comment.\n\nwait 10\nexpect Nonsense\nwait 10\n"

    def test_standard_input_goes_on_after_a_failure(self):
        run = drive(commands=self.COMMANDS)
        self.assertEqual((run.returncode, outcomes(run)), (0, [True, False, True]))

    def test_a_flow_stops_at_its_first_failure_even_in_an_included_file(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "inner.steps").write_text(self.COMMANDS)
            Path(folder, "outer.flow").write_text("wait 10\ninclude inner.steps\nwait 10\n")
            run = drive(Path(folder, "outer.flow"))
        self.assertEqual((run.returncode, outcomes(run)), (1, [True, False]))
        for piece in ("outer.flow:2", "inner.steps:4", "On screen"):
            self.assertIn(piece, run.stderr)

    def test_a_bad_command_line_ends_with_2(self):
        for arguments in (["--now", "soon"], ["--steps", 5], ["--start", "more"], ["--monkey", -1], ["no-such.flow"],
                          ["--monkey", 1, "--start", "nowhere"]):
            run = drive(*arguments)
            self.assertEqual((run.returncode, run.stdout), (2, ""), arguments)

    def test_a_monkey_that_crashes_prints_the_options_to_replay_it(self):
        command = [PROGRAM, "--monkey", "1", "--steps", "1000000", "--now", "1798300000", "--state", "PA"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as run:
            next(line for line in run.stderr if "Active Server" in line)
            player = Path(f"/proc/{run.pid}/task/{run.pid}/children").read_text()
            os.kill(int(player), signal.SIGKILL)
            flow = run.communicate()[0].splitlines()
        self.assertEqual(run.returncode, 1)
        self.assertEqual(flow[1], "# options: --now 1798300000 --state PA")

    def test_a_monkey_plays_on_from_the_screen_that_it_starts_on(self):
        run = drive("--monkey", 1, "--steps", 1, "--now", 1798300000, "--token", "demo", "--start", "cashOutInfo")
        self.assertEqual(run.returncode, 0)
        self.assertIn("scripts.phone_cashOutInfo", json.loads(run.stdout)["screens"])


unittest.main()
