#!/usr/bin/env python3
"""Lets the monkey play many runs, a few at a time, on every device, as several players and from several starting
places. Prints each failing seed with the file of the flow that replays it, with --passes each that passed as it ends
(so that a long soak cut short says which seeds it finished), then the screens that the runs reached, those reached
from where a player can be (runs without --start), and those that none reached.

    tools/soak.py BUILD_FOLDER RUNS [--steps N] [--first-seed N] [--jobs N] [--devices D,D...] [--check-frames]
                  [--passes]

A failing run's flow and log go to BUILD_FOLDER/soak/<seed>.flow and <seed>.log; `tools/flow.sh BUILD_FOLDER
BUILD_FOLDER/soak/<seed>.flow` plays it again. With --check-frames every frame is held to the same frame drawn whole
from nothing, the pictures of the first that differs go to BUILD_FOLDER/soak/<seed>/, and `tools/flow.sh
--check-frames BUILD_FOLDER BUILD_FOLDER/soak/<seed>.flow` plays it again.
"""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

DEVICES = ["android", "iphone", "ipad", "simulator"]

# Who plays, and where they are when the run starts: a player with entries, prizes, a win to announce or a tax form
# before a cash-out, a debug build, a pending link, a pick screen of each kind, the racing results, the brand login.
# Beyond that start the monkey finds its own way.
STARTS = [
    [],
    ["--token", "demo"],
    ["--token", "new"],
    ["--token", "solo"],
    ["--token", "tax"],
    ["--token", "winner"],
    ["--token", "entered"],
    ["--token", "demo", "--state", "TX"],
    ["--token", "entered", "--state", "PA"],
    ["--token", "demo", "--staging"],
    ["--token", "demo", "--link", "pikora://prizeWheel"],
    ["--token", "new", "--link", "pikora://prizeWheelOnboarding"],
    ["--token", "demo", "--link", "pikora://leaderboard"],
    ["--token", "solo", "--link", "pikora://contest/house-giveaway"],
    ["--token", "solo", "--link", "pikora://contest/token-sweeps"],
    ["--token", "solo", "--link", "pikora://contest/free-bet"],
    ["--token", "solo", "--link", "pikora://contest/friends-bonus"],
    ["--token", "solo", "--link", "pikora://contest/hoops-night"],
    ["--token", "solo", "--link", "pikora://contest/thursday-props"],
    ["--token", "solo", "--link", "pikora://contest/diamond-picks"],
    ["--token", "solo", "--link", "pikora://contest/college-progressive"],
    ["--token", "solo", "--link", "pikora://contest/monday-hybrid"],
    ["--token", "solo", "--link", "pikora://contest/spring-league"],
    ["--token", "solo", "--start", "lineupSelect"],
    ["--token", "solo", "--start", "lineupSelectMC"],
    ["--token", "solo", "--start", "lineupSelectKRGA"],
    ["--token", "solo", "--start", "lineupSelectHV"],
    ["--token", "solo", "--start", "lineupSelectNASCAR"],
    ["--token", "tax", "--start", "cashOutInfo"],
    ["--token", "demo", "--start", "results"],
    ["--token", "demo", "--start", "resultsNASCAR"],
    ["--start", "login"],
]

# The time and the time zone of the flows, so that a failing run replays with tools/flow.sh.
NOW = "1798300000"
TIME_ZONE = "EST5EDT,M3.2.0,M11.1.0"


def all_screens(drive):
    answer = subprocess.run([drive, "--now", NOW], input="screens\n", capture_output=True, text=True, check=True)
    return set(json.loads(answer.stdout.splitlines()[-1])["screens"])


def play(drive, folder, seed, steps, devices, check_frames):
    index = seed - 1
    options = ["--device", devices[index % len(devices)], *STARTS[index // len(devices) % len(STARTS)]]
    command = [drive, "--now", NOW, "--check-art", *options, "--monkey", str(seed), "--steps", str(steps)]
    if check_frames:
        (folder / str(seed)).mkdir(parents=True, exist_ok=True)
        command += ["--check-frames", "--shots", str(folder / str(seed))]
    run = subprocess.run(command, capture_output=True, text=True, env=dict(os.environ, TZ=TIME_ZONE))
    lines = run.stdout.splitlines()
    if run.returncode == 0 and lines:
        return seed, options, set(json.loads(lines[-1])["screens"]), None
    folder.mkdir(parents=True, exist_ok=True)
    flow = folder / f"{seed}.flow"
    flow.write_text(run.stdout)
    (folder / f"{seed}.log").write_text(run.stderr)
    return seed, options, set(), flow


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("runs", type=int)
    parser.add_argument("--steps", type=int, default=1500)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--devices", default=",".join(DEVICES))
    parser.add_argument("--check-frames", action="store_true")
    parser.add_argument("--passes", action="store_true", help="print each seed that passes as it ends, too")
    arguments = parser.parse_args()
    devices = arguments.devices.split(",")

    build = Path(arguments.build)
    drive = str(build / "bin" / "pikora-drive")
    folder = build / "soak"
    seeds = range(arguments.first_seed, arguments.first_seed + arguments.runs)
    reached, in_play, failed = set(), set(), []
    with ThreadPoolExecutor(arguments.jobs) as pool:
        runs = [pool.submit(play, drive, folder, seed, arguments.steps, devices, arguments.check_frames)
                for seed in seeds]
        for run in as_completed(runs):
            seed, options, screens, flow = run.result()
            reached |= screens
            if "--start" not in options:
                in_play |= screens
            if flow:
                failed.append(seed)
                print(f"seed {seed} failed ({' '.join(options)}): {flow}", flush=True)
            elif arguments.passes:
                print(f"seed {seed} passed ({' '.join(options)})", flush=True)

    summary = {"runs": arguments.runs, "steps": arguments.runs * arguments.steps, "failed": sorted(failed),
               "reached": sorted(reached), "reachedInPlay": sorted(in_play),
               "unreached": sorted(all_screens(drive) - reached)}
    print(json.dumps(summary))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
