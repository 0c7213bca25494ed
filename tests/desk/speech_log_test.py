#!/usr/bin/env python3
"""What a blind pupil hears: the lesson run on the screen-reader desk, driven by keys,
and Orca's speech log checked for each thing the lesson must say.

Usage: speech_log_test.py [BUILD_DIR]   (default: build-tests beside this repository's root)
The desk script is ../shared/tools/screen-reader-desk.sh beside the repository, or $LESSON_DESK_SCRIPT.
Runs as root (the desk installs its packages when they are missing); needs no display.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]

# Checks whose behaviour is still on its way to main: looked for and reported, but their
# absence does not fail the run. Move a name out of here once its change has landed.
PENDING = set()

LESSON_TITLE = "Програмиран урок"
TASKS_TITLE = "Комбиниран урок - задачи + речник"
# Task 2 is the one chosen and left to run out; its time is cut so that both warnings and
# time-up come within about 70 s of choosing it.
TASK_SECONDS = 70


def log(text):
    print(text, flush=True)


def collapse(text):
    return re.sub(r"\s+", " ", text).strip()


STAMP = re.compile(r"(?m)^(\d\d):(\d\d):(\d\d)\.(\d{3})\|")


class Speech:
    """Orca's speech log: each utterance 'HH:MM:SS.mmm|text', the text possibly over several lines;
    a long message comes in several utterances."""

    def __init__(self, path):
        self.path = path

    def text(self):
        return self.path.read_text(encoding="utf-8", errors="replace")

    def mark(self):
        return len(self.text())

    def said(self, since):
        """What was spoken after the mark `since`, without the time stamps."""
        return STAMP.sub("", self.text()[since:])

    def utterances(self, since):
        """(seconds of the day, text) for each utterance after the mark `since`."""
        raw = self.text()[since:]
        stamps = list(STAMP.finditer(raw))
        return [(int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3]) + int(m[4]) / 1000,
                 raw[m.end():stamps[i + 1].start() if i + 1 < len(stamps) else len(raw)])
                for i, m in enumerate(stamps)]

    def wait(self, pattern, since, timeout):
        """The first match of pattern in what was spoken after `since`, or None after timeout s."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            found = regex.search(self.said(since))
            if found or time.monotonic() > deadline:
                return found
            time.sleep(0.1)


class Desk:
    def __init__(self, script, run):
        self.script, self.run = script, run
        self.env = None

    def up(self):
        subprocess.run(["bash", str(self.script), "up", str(self.run), "1280x1024"], check=True)
        dump = subprocess.run(["bash", "-c", '. "$1/env" && env -0', "-", str(self.run)],
                              check=True, capture_output=True).stdout
        self.env = dict(item.split("=", 1) for item in dump.decode().split("\0") if "=" in item)
        # A real window on the desk's display, whatever the caller's tests use.
        self.env.pop("QT_QPA_PLATFORM", None)

    def down(self):
        subprocess.run(["bash", str(self.script), "down", str(self.run)], check=False)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def key(self, name, pause=0.6):
        self.xdotool("key", name)
        time.sleep(pause)

    def chord(self, modifier, name, pause=0.6):
        # With Orca listening, Qt hands each key to the accessibility bus first: a fast chord
        # reaches the window without its modifier.
        self.xdotool("keydown", modifier)
        time.sleep(0.2)
        self.xdotool("key", name)
        time.sleep(0.2)
        self.xdotool("keyup", modifier)
        time.sleep(pause)

    def type_cyrillic(self, text):
        # The desk maps the Cyrillic letters to spare keycodes under their Unicode keysyms.
        for letter in text:
            self.key("U%04X" % ord(letter), pause=0.25)


class Run:
    def __init__(self, desk, speech, last=False):
        self.desk, self.speech, self.last = desk, speech, last
        self.results = []  # (name, heard text or None)

    def desk_drops(self):
        """Seconds of the day at which the desk's speech logger refused an utterance."""
        log_file = self.desk.run / "sd-log/speech-dispatcher.log"
        if not log_file.exists():
            return []
        found = re.finditer(r"\[\w+ \w+ +\d+ (\d\d):(\d\d):(\d\d) \d+ : (\d+)\][^\n]*CANT SPEAK",
                            log_file.read_text(errors="replace"))
        return [int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3]) for m in found]

    def expect(self, name, pattern, since, timeout=10):
        found = self.speech.wait(pattern, since, timeout)
        self.record(name, collapse(found.group(0)) if found else None)
        return found

    def record(self, name, heard, why=""):
        self.results.append((name, heard))
        state = "ok" if heard else ("pending" if name in PENDING else "MISSING")
        log("%-8s %s%s" % (state, name, ": " + heard if heard else (": " + why if why else "")))

    def need(self, what, pattern, since, timeout=15):
        """A step the rest depends on: without it the run stops here."""
        if not self.speech.wait(pattern, since, timeout):
            raise RuntimeError("never heard: " + what)

    def step(self, what, send, pattern, timeout=30):
        """Sends keys and waits until Orca says `pattern`; returns the mark before the first send.
        Now and then Orca stalls and a key never reaches it, not even as its echo: a key that
        made no speech at all within a few seconds is sent again."""
        first = self.speech.mark()
        deadline = time.monotonic() + timeout
        while True:
            since = self.speech.mark()
            send()
            if self.speech.wait(pattern, since, 6):
                return first
            if self.speech.said(since).strip() or time.monotonic() > deadline:
                break
            log("again    %s: the keys made no speech" % what)
        if not self.speech.wait(pattern, first, max(0, deadline - time.monotonic())):
            raise RuntimeError("never heard: " + what)
        return first


def lesson_folder(build, folder):
    profile = (REPO / "tools/lesson-config/demo-profile.txt").read_text(encoding="utf-8")
    # The point ribbon off: "Задачи/Речник" opens at once, without reading a point out.
    profile, ribbon = re.subn(r"(?m)^switch 13 = 1$", "switch 13 = 0", profile)
    profile, task = re.subn(r"(?m)^task 2 = .*$", "task 2 = level 1, hint 30, time %d" % TASK_SECONDS, profile)
    if ribbon != 1 or task != 1:
        raise RuntimeError("the demo profile no longer has switch 13 and task 2 as this test expects")
    (folder / "desk-profile.txt").write_text(profile, encoding="utf-8")
    subprocess.run([str(build / "tools/lesson-config/lesson-config"), "write", str(folder / "desk-profile.txt"),
                    str(folder / "lesson/QUARN.UFG")], check=True)


def choose_task_row(desk, speech, run):
    """Down in the task list to task 2, answering "Да" to the question when it comes.
    Arrows may choose at once (with the question) or only move, Enter choosing."""
    since = speech.mark()
    desk.key("Down")
    question = r"Да премина ли към друга задача\?"
    either = question + r"|notification\s+Условие:"
    found = speech.wait(either, since, 4)
    if not found:
        # The arrow only moved: Enter chooses. The mark comes first, as the question may be
        # spoken before the key's pause is over.
        pressed = speech.mark()
        desk.key("Return")
        found = speech.wait(either, pressed, 10)
    if found and found.group(0).startswith("Да"):
        desk.chord("alt", "U0434")  # „Да“
    return run.expect("task: chosen task's question",
                      r"notification\s+Условие:\s*Колко различни булеви функции на две променливи", since, 10)


def check_time_up_whole(run, speech, since):
    """Time-up is said whole: the next announcement (the solution) neither comes before it can
    have been said nor starts it over; the solution is still said after it."""
    speech.wait(r"notification\s+Решение:", since, 15)
    notes = [(at, collapse(text)) for at, text in speech.utterances(since) if text.startswith("notification")]
    up = next(i for i, (_, text) in enumerate(notes) if text.startswith("notification Времето изтече."))
    after = notes[up + 1] if up + 1 < len(notes) else None
    if after is None:
        dropped = [at for at in run.desk_drops() if 0 <= at - notes[up][0] <= 10]
        if run.last and dropped:
            # The desk's logger refused the utterance that came after time-up: what the lesson
            # sent cannot be seen here, so say so rather than fail a last attempt on it.
            run.record("time: the solution after time-up",
                       "(refused by the desk's speech logger %.1f s after time-up)" % (dropped[0] - notes[up][0]))
            return
        run.record("time: the solution after time-up", None, "no announcement after time-up")
        return
    gap = after[0] - notes[up][0]
    heard = "%s | %.1f s later: %s" % (notes[up][1], gap, after[1][:80])
    if after[1].startswith("notification Времето изтече") or gap < 2.0:
        run.record("time: time-up not cut short by the next announcement", None, heard)
    else:
        run.record("time: time-up not cut short by the next announcement", heard)
    if after[1].startswith("notification Решение:"):
        run.record("time: the solution after time-up", after[1][:80])
    else:
        run.record("time: the solution after time-up", None, "next was: " + after[1][:80])


def drive(build, desk, speech, run, folder):
    lesson = folder / "lesson"
    # Time stamps on the lesson's own messages, to set them beside the speech log.
    env = dict(desk.env, QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz}|%{message}")
    app = subprocess.Popen([str(build / "app/boolean-lesson")], cwd=lesson, env=env,
                           stdout=open(folder / "lesson.log", "wb"), stderr=subprocess.STDOUT)
    try:
        run.need("the lesson window", LESSON_TITLE, 0, 30)
        # The window opens on the topic; the plan list is one Tab on; the first point chosen with Down.
        run.need("the topic", r"Тема read only", 0, 15)
        run.step("the plan list", lambda: desk.key("Tab"), r"План на урока")
        since = run.step("the first point", lambda: desk.key("Down"), r"Булеви функции на 2 променливи")
        run.expect("plan: chosen point's first words", r"notification\s+1\.\s+Булеви функции на 2 променливи", since)
        time.sleep(2)  # the point text is long: let it all reach the log before looking again

        run.step("the topic again", lambda: desk.chord("shift", "Tab"), r"Тема")
        since = run.step("the plan list again", lambda: desk.key("Tab"), r"План на урока")
        run.expect("plan list: current row on entering", r"План на урока[\s\S]*?1\.\s*Булеви функции на 2 променливи",
                   since, 5)

        # The tasks window: „Задачи/Речник“ is Alt+З; task 1 comes up on its own.
        run.step("the tasks window", lambda: desk.chord("alt", "U0437"), r"Условие read only")
        time.sleep(1)
        run.step("the task list", lambda: desk.chord("shift", "Tab"), r"Задачи\.")
        since_chosen = speech.mark()
        chosen_at = time.monotonic()
        if not choose_task_row(desk, speech, run):
            raise RuntimeError("task 2 was not chosen")

        run.expect("time: 60 s warning", r"notification\s+Остават 60 секунди", since_chosen,
                   max(1, chosen_at + TASK_SECONDS - 60 + 5 - time.monotonic()))
        time.sleep(2)  # so that F2's answer cannot be mistaken for the warning
        since = run.step("F2", lambda: desk.key("F2"), r"notification\s+Оста")
        asked = run.expect("time: left on demand (F2)", r"notification\s+Остават (\d+) секунди", since, 5)
        if asked and not 10 < int(asked.group(1)) < 60:
            run.results.append(("time: F2 tells a time between the warnings", None))
            log("MISSING  time: F2 said %s s, outside the 10-60 s expected here" % asked.group(1))

        # Back into the list from the definition box: it names the row it holds.
        run.step("the definition", lambda: desk.chord("shift", "Tab"), r"Определение read only")
        since = run.step("the task list again", lambda: desk.key("Tab"), r"Задачи\.")
        run.expect("task list: current row on entering", r"Задачи\.[\s\S]*?\b02\b", since, 5)

        # The dictionary: Shift+Tab twice more; Down to the fourth term, Лайбниц, who has a portrait.
        run.step("the definition again", lambda: desk.chord("shift", "Tab"), r"Определение read only")
        run.step("the dictionary", lambda: desk.chord("shift", "Tab"), r"Речник\.")
        for _ in range(6):
            since = run.step("a term", lambda: desk.key("Down"), r"notification\s+Определение:")
            if speech.wait(r"notification\s+Определение:\s*Готфрид Вилхелм Лайбниц", since, 1):
                break
        else:
            raise RuntimeError("never heard: Leibniz's definition")
        time.sleep(1.5)
        since = run.step("the picture", lambda: desk.chord("shift", "Tab"), r"Илюстрация")
        run.expect("picture: description", r"Илюстрация[\s\S]*?Бюст на Готфрид Лайбниц в барокова дреха с перука",
                   since, 5)
        run.expect("picture: image role", r"Илюстрация[\s\S]{0,300}?\bimage\b", since, 1)

        # The answer box is last in the Tab order, so Shift+Tab from the picture reaches it.
        run.step("the answer box", lambda: desk.chord("shift", "Tab"), r"Отговор text")
        desk.type_cyrillic("три")
        run.step("the save menu", lambda: desk.chord("alt", "U0437"), r"Запис условие")  # „Запис“
        since = speech.mark()
        desk.key("U0441")  # „Запис само решение“
        if run.expect("file: saved task file", r"notification\s+Записано в QUARN_02\.TXT", since):
            saved = (lesson / "QUARN_02.TXT").read_bytes().decode("cp1251")
            if "три" not in saved:
                run.results.append(("file: the answer is in the task file", None))
                log("MISSING  file: QUARN_02.TXT holds no „три“: %r" % saved)

        left = chosen_at + TASK_SECONDS - time.monotonic()
        run.expect("time: 10 s warning", r"notification\s+Остават 10 секунди", since_chosen, max(1, left - 10 + 8))
        left = chosen_at + TASK_SECONDS - time.monotonic()
        if run.expect("time: time-up", r"notification\s+Времето изтече\.\s*Полето за отговор е затворено\.",
                      since_chosen, max(1, left + 8)):
            check_time_up_whole(run, speech, since_chosen)
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()


def attempt(build, script, last):
    """One run on a fresh desk: (exit code, utterances the desk's speech logger dropped)."""
    folder = Path(tempfile.mkdtemp(prefix="lesson-desk-"))
    (folder / "lesson").mkdir()
    desk = Desk(script, folder / "run")
    speech = Speech(folder / "run/spoken.log")
    run = Run(desk, speech, last)
    started = time.monotonic()
    problem = None
    try:
        lesson_folder(build, folder)
        desk.up()
        drive(build, desk, speech, run, folder)
    except (RuntimeError, subprocess.CalledProcessError, OSError) as error:
        problem = str(error)
    finally:
        desk.down()
    failed = [name for name, heard in run.results if heard is None and name not in PENDING]
    pending = [name for name, heard in run.results if name in PENDING]
    # The desk's text logger (speech-dispatcher's generic module) now and then refuses an
    # utterance while it still counts an earlier one as being spoken: that speech never
    # reaches the log, whatever the lesson did.
    dispatcher = folder / "run/sd-log/speech-dispatcher.log"
    dropped = dispatcher.read_text(errors="replace").count("CANT SPEAK") if dispatcher.exists() else 0
    if problem:
        log("FAILED   " + problem)
    if (problem or failed) and (last or not dropped):
        log("---- spoken.log ----")
        log(speech.text() if speech.path.exists() else "(none)")
        orca = folder / "run/orca.log"
        log("---- orca.log, last lines ----")
        log("\n".join(orca.read_text(errors="replace").splitlines()[-40:]) if orca.exists() else "(none)")
        log("---- lesson output ----")
        log((folder / "lesson.log").read_text(errors="replace") if (folder / "lesson.log").exists() else "(none)")
    heard = sum(1 for name, text in run.results if text is not None and name not in PENDING)
    log("desk: %d heard, %d missing%s; %d pending (%s heard); %d utterances dropped by the desk; %d s" % (
        heard, len(failed), " (" + ", ".join(failed) + ")" if failed else "",
        len(pending), sum(1 for name, text in run.results if name in PENDING and text), dropped,
        time.monotonic() - started))
    if not os.environ.get("LESSON_DESK_KEEP"):
        shutil.rmtree(folder, ignore_errors=True)
    else:
        log("kept in " + str(folder))
    return (1 if problem or failed else 0), dropped


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "build-tests"
    script = Path(os.environ.get("LESSON_DESK_SCRIPT", REPO.parent / "shared/tools/screen-reader-desk.sh"))
    for needed in (build / "app/boolean-lesson", build / "tools/lesson-config/lesson-config", script):
        if not needed.exists():
            log("desk test: %s is missing (build with run-tests.sh first)" % needed)
            return 1
    attempts = 4
    for number in range(1, attempts + 1):
        code, dropped = attempt(build, script, number == attempts)
        # Only a failure on a desk that lost speech is run again; any other failure stands.
        if code == 0 or not dropped or number == attempts:
            return code
        log("again    the desk dropped %d utterance(s) (speech-dispatcher: CANT SPEAK): a fresh run" % dropped)
    return 1


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
