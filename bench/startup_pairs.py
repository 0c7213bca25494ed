#!/usr/bin/env python3
"""Start-up of the lesson against its two reference windows, run in turn.

Runs the lesson's start-up program, the text window and the empty window one
after the other, round after round (warm-up rounds first, not counted), on the
offscreen platform and under Xvfb, and prints the median of the per-round
ratios of wall time and the median difference of peak RSS. Each run ends after
its window's first frame.

    bench/startup_pairs.py [BUILD_DIR] [--rounds N] [--warmup N] [--platform offscreen|xcb|both]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ("startup_lesson", "startup_text_window", "startup_empty_window")


def run_once(path, cwd, env):
    start = time.perf_counter()
    proc = subprocess.Popen([path], cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{path} ended with {proc.returncode}")
    return wall, usage.ru_maxrss / 1024.0  # seconds, MiB


def measure(build, folder, platform, rounds, warmup):
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    paths = [os.path.join(build, "bench", name) for name in PROGRAMS]
    figures = {name: [] for name in PROGRAMS}
    for r in range(warmup + rounds):
        # Rotate the order so no program always runs first after another one.
        order = list(range(len(paths)))
        order = order[r % len(order):] + order[:r % len(order)]
        results = {}
        for i in order:
            results[PROGRAMS[i]] = run_once(paths[i], folder, env)
        if r >= warmup:
            for name, value in results.items():
                figures[name].append(value)
    return figures


def report(platform, figures):
    lesson, text, empty = (figures[name] for name in PROGRAMS)
    med = statistics.median
    print(f"platform {platform}, {len(lesson)} rounds after warm-up")
    for name in PROGRAMS:
        print(f"  {name:22} wall {med(w for w, _ in figures[name]) * 1000:7.1f} ms   "
              f"peak RSS {med(m for _, m in figures[name]):6.1f} MiB")
    print(f"  wall time, lesson / text window:  {med(a[0] / b[0] for a, b in zip(lesson, text)):.3f}")
    print(f"  wall time, lesson / empty window: {med(a[0] / b[0] for a, b in zip(lesson, empty)):.3f}")
    print(f"  peak RSS, lesson / text window:   {med(a[1] / b[1] for a, b in zip(lesson, text)):.3f}"
          f"  (lesson - text window: {med(a[1] - b[1] for a, b in zip(lesson, text)):+.1f} MiB)")
    print(f"  peak RSS, lesson / empty window:  {med(a[1] / b[1] for a, b in zip(lesson, empty)):.3f}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(here, "..", "build-bench"))
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--platform", choices=("offscreen", "xcb", "both"), default="both")
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    if args.platform == "both":
        for platform in ("offscreen", "xcb"):
            command = [sys.executable, os.path.abspath(__file__), build, "--rounds", str(args.rounds),
                       "--warmup", str(args.warmup), "--platform", platform]
            if platform == "xcb":
                command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + command
            subprocess.run(command, check=True)
        return

    with tempfile.TemporaryDirectory() as folder:
        # The demo configuration, written by the teacher's tool, as the demo folder has it.
        subprocess.run([os.path.join(build, "tools", "lesson-config", "lesson-config"), "write",
                        os.path.join(here, "..", "tools", "lesson-config", "demo-profile.txt"),
                        os.path.join(folder, "QUARN.UFG")], check=True, stdout=subprocess.DEVNULL)
        report(args.platform, measure(build, folder, args.platform, args.rounds, args.warmup))


if __name__ == "__main__":
    main()
