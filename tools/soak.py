#!/usr/bin/env python3
"""The long toddler checks, of which the tests keep only a taste.

    soak.py monkey   20 seeds of 5,000 random acts under the sanitizers, every other one with the test ads
    soak.py kill     kills the app 200 times while it saves, and checks that every file is whole
"""

import argparse
import json
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def player(build, sandbox, *arguments):
    return [ROOT / build / "quorlin-play", "--no-draw", "--data-dir", f"{sandbox}/data", "--gallery-dir",
            f"{sandbox}/gallery", *arguments]


def monkey(options):
    def run(seed):
        with tempfile.TemporaryDirectory() as sandbox:
            ads = ["--config", ROOT / "config/demo.toml"] if seed % 2 == 0 else []
            # The shots put the renderer through whatever state the monkey has reached.
            script = f"monkey 100\nshot {sandbox}/shot.png\n" * (options.acts // 100)
            return subprocess.run(player(options.build, sandbox, "--seed", str(seed), "--size", "270x480", *ads),
                                  input=script, capture_output=True, text=True, timeout=3600, check=False)

    visited, failed = set(), False
    with ThreadPoolExecutor(options.jobs) as pool:
        for seed, result in enumerate(pool.map(run, range(1, options.seeds + 1)), 1):
            visited |= set(result.stdout.split()) - {"visited"}
            # The ad layer warns whenever its time cap holds an interstitial back, which is as it should be.
            log = [line for line in result.stderr.splitlines() if "Interstitial Ad is NOT shown" not in line]
            good = result.returncode == 0 and not log
            print(f"seed {seed}:", "clean" if good else f"exit {result.returncode}", *log[:40], sep="\n  ", flush=True)
            failed |= not good
    print(f"visited {len(visited)} scenes:", *sorted(visited))
    return failed


def kill(options):
    save = "stroke 300 900 500 1200 700 800\ntap Back\nwait 1.1\ntap No\n"
    script = "page Blank - BlankPage 1\nopen GameScene\n" + save + "stats\n" + save * 300
    interrupted = groups = 0
    with tempfile.TemporaryDirectory() as sandbox:
        folder = Path(sandbox, "data/Category_Blank")
        for _ in range(options.kills):
            with subprocess.Popen(player("build", sandbox, "--size", "270x480"), stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True) as app:
                print(script, file=app.stdin, flush=True)
                app.stdout.readline()
                time.sleep(random.uniform(0, 0.05))
                app.kill()
            names = {file.name for file in folder.iterdir()}
            interrupted += ".saving.tmp" in names
            assert names - {".saving.tmp"} == {"BlankPage 1.json", "BlankPage 1.png"}, names
            assert (folder / "BlankPage 1.png").read_bytes()[-8:-4] == b"IEND"
            earlier, groups = groups, len(json.loads((folder / "BlankPage 1.json").read_text())["mandalaLinesData"])
            assert groups > earlier
            if groups > 20:  # Start afresh before the restore gets slow.
                groups = 0
                shutil.rmtree(folder)
    print(f"{options.kills} kills, {interrupted} of them in the middle of a file: every file whole")
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("check", choices=["monkey", "kill"])
    parser.add_argument("--build", default="build-sanitize", help="the monkey's build folder")
    for name, default in {"seeds": 20, "acts": 5000, "jobs": 8, "kills": 200}.items():
        parser.add_argument(f"--{name}", type=int, default=default)
    options = parser.parse_args()
    sys.exit({"monkey": monkey, "kill": kill}[options.check](options))


if __name__ == "__main__":
    main()
