#!/usr/bin/env python3
"""What Orca itself says while a player explores and solves the built-in puzzle.

The window runs on its own virtual X display under openbox, with a D-Bus
session, the AT-SPI bus, speech-dispatcher speaking through espeak-ng into
ALSA's null device, and Orca with its default settings, which writes every
phrase it speaks to its debug file as "SPEECH OUTPUT: '...'". The keys are
typed with xdotool, 1.5 s apart, as a player would; the phrases are read from
that file once Orca has ended (it writes the file through a block buffer, so
only a clean end leaves it whole) and checked step by step. Each accepted
letter's phrase must last at most 3 s, rendered by espeak-ng at its default
voice and rate and timed with soxi.

The congratulation is closed (and brought back with Enter on the solved
column) --cycles times; each time the focus must land on the current entry
cell with its phrase.

Orca's --replace ends every Orca of its user, in any chroot or container of
the machine. Run as root, the test therefore runs its desktop, Orca and the
program as a user of its own, brovik-orca, which it makes where it is missing:
no other Orca can end the test's, and the test's ends no one else's. Run as
another user, it runs them as that user. When Orca ends before the last step,
the failure says so and when.

Usage: OrcaSpeechTest.py PROGRAM [--cycles N] [--report]
Exits 0 when every step says what it should, 1 when one does not, and 77
(a skip) where a tool is missing or the user the test runs Orca as already
runs an Orca, which the test would have to end. Runs of this test on one
machine take turns (orca --replace would end each other's Orca); one that
waits in vain is skipped.
"""
import argparse
import fcntl
import glob
import os
import pwd
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
TURN_WAIT = 120
KEY_PAUSE = 1.5
MAX_PHRASE_SECONDS = 3.0
TITLE = "Brovik V7.0"
HINT = "Eneter your solution stack letters here."
# The entry column's first cell, in the window: the grid's place, its 2-pixel
# frame, half a 24-pixel cell and its grid line.
FIRST_ENTRY_CELL = (744 + 2 + 12, 64 + 2 + 12)

# The user whom the test runs Orca as, when it runs as root.
ORCA_USER = "brovik-orca"

TOOLS = ["orca", "Xvfb", "openbox", "dbus-daemon", "speech-dispatcher", "espeak-ng", "soxi", "xdotool", "pgrep"]
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
ESPEAK_MODULES = "/usr/lib/*speech-dispatcher-modules/sd_espeak-ng"


class Step:
    """One key (or click) and what Orca must say after it.

    said: the phrases, exactly and in order, after the key's own echo;
    contains: phrases that must be among them; absent: words none may hold.
    timed: an accepted letter, whose phrase must fit in MAX_PHRASE_SECONDS."""

    def __init__(self, key, said=None, contains=(), absent=(), timed=False):
        self.key, self.said, self.contains, self.absent, self.timed = key, said, list(contains), list(absent), timed


def letter(key, row, matching):
    return Step(key, said=[f"row {row} of 6, {matching} of 8 match."], timed=True)


def steps(cycles):
    # The built-in puzzle: stacks AEFDCB, DCFAEB, CFDEBA, AEBCFD (top to
    # bottom) over the counts 0 0 0 0 / 1 1 0 2; its solution BDAFEC. The
    # matching counts after each letter follow from the pair rules.
    solved_cell = ["B.", f"{HINT} row 1 of 6, 8 of 8 match."]
    walk = [
        Step("Down", said=["E.", "stack 1, 2nd from the top."]),
        Step("Right", said=["D.", "C.", "F.", "A.", "E.", "B.", "stack 2, 2nd from the top."]),
        Step("Down", said=["F.", "stack 2, 3rd from the top."]),
        Step("Tab", contains=["Puzzle counts: Correct order pairs, Reversed order pairs.", "0.", "1.",
                              "stack 1, Correct order pairs."]),
        Step("Down", said=["1.", "stack 1, Reversed order pairs."]),
        Step("Right", said=["0.", "1.", "stack 2, Reversed order pairs."]),
        Step("Tab", contains=["Solution Stack.", f"{HINT} row 1 of 6."]),
        letter("b", 2, 5), letter("d", 3, 5), letter("a", 4, 5), letter("f", 5, 6), letter("e", 6, 7),
        Step("c", contains=["You solved it!\nCongratulations!"]),
    ]
    for cycle in range(cycles):
        walk.append(Step("Return", contains=solved_cell))
        if cycle + 1 < cycles:
            walk.append(Step("Return", contains=["You solved it!\nCongratulations!"]))
    # A click from elsewhere on the current entry cell reads as Tab does, and
    # the editor it opens says nothing of itself, then or at the next letter.
    walk += [
        Step("Tab", said=["Solve push button."]),
        Step("click", contains=["Solution Stack.", "table with 6 rows 1 column", solved_cell[0], solved_cell[1]],
             absent=["selected"]),
        Step("d", absent=["selected"], contains=["row 2 of 6, 7 of 8 match."], timed=True),
    ]
    return walk


class Session:
    """The processes of one run, each in a process group of its own and as
    the given user, ended by their ids in reverse order of their start."""

    def __init__(self, work, user):
        self.work = work
        self.user = user
        self.started = []
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.give_to_user(work)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            "LANGUAGE": "en",
            "LC_ALL": "C.UTF-8",
        }

    def give_to_user(self, top):
        """Makes what the test wrote under top the user's."""
        if os.getuid() == self.user.pw_uid:
            return
        for folder, _, files in os.walk(top):
            for path in [folder] + [os.path.join(folder, name) for name in files]:
                os.chown(path, self.user.pw_uid, self.user.pw_gid)

    def reachable(self, program):
        """The program where the user can run it: a copy of it (of the same
        name, which the program takes its title from) in the run's folder
        when the user is not the one running the test, whose folders the user
        may not enter. The window speaks English, which needs no catalogue."""
        if os.getuid() == self.user.pw_uid:
            return program
        folder = os.path.join(self.work, "program")
        os.makedirs(folder)
        copy = shutil.copy2(program, folder)
        self.give_to_user(folder)
        return copy

    def start(self, name, command, **options):
        log = open(os.path.join(self.work, name + ".log"), "w")
        if os.getuid() != self.user.pw_uid:
            options.update(user=self.user.pw_uid, group=self.user.pw_gid, extra_groups=[])
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL, stdout=options.pop("stdout", log),
                                   stderr=log, start_new_session=True, **options)
        self.started.append((name, process, time.monotonic()))
        return process

    def ended(self, name):
        """'NAME exited with status N (or: was killed by signal N), S s after
        its start', once it has ended."""
        for started_name, process, start in self.started:
            if started_name == name and process.poll() is not None:
                how = ("was killed by signal %d" % -process.returncode if process.returncode < 0 else
                       "exited with status %d" % process.returncode)
                return "%s %s, %.1f s after its start" % (name, how, time.monotonic() - start)
        return None

    def end(self, name, first_signal, grace):
        for started_name, process, _ in self.started:
            if started_name == name and process.poll() is None:
                os.killpg(process.pid, first_signal)
                try:
                    process.wait(grace)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()

    def end_all(self):
        for name, process, _ in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(3)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
                except ProcessLookupError:
                    pass
            # Children left in the group (the a11y bus's daemons) go too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def read_line(stream, timeout):
    ready, _, _ = select.select([stream], [], [], timeout)
    if not ready:
        raise RuntimeError("no answer within %d s" % timeout)
    return stream.readline().strip()


def wait_for(what, condition, timeout):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(0.2)


def start_desktop(session):
    display_pipe = os.pipe()
    session.start("xvfb", ["Xvfb", "-displayfd", str(display_pipe[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                           "tcp"], pass_fds=[display_pipe[1]])
    os.close(display_pipe[1])
    with os.fdopen(display_pipe[0]) as reader:
        session.env["DISPLAY"] = ":" + read_line(reader, 20)
    bus = session.start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                        stdout=subprocess.PIPE, text=True)
    session.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, 20)
    session.start("openbox", ["openbox"])
    launcher = next(path for path in BUS_LAUNCHERS if os.path.exists(path))
    session.start("at-spi-bus-launcher", [launcher, "--launch-immediately"])

    # speech-dispatcher with espeak-ng, its sound into ALSA's null device.
    config = os.path.join(session.work, "speechd")
    shutil.copytree("/etc/speech-dispatcher", config)
    with open(os.path.join(config, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')
    session.give_to_user(config)
    socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "speechd.sock")
    session.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    session.start("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C", config, "-c", "unix_socket",
                                        "-S", socket, "-L", session.work, "-l", "3"])
    wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), 20)


def start_orca(session, debug_file):
    session.start("orca", ["orca", "--replace", "--debug-file=" + debug_file])
    # Orca names its dictionaries to speech-dispatcher once it has connected.
    speechd_log = os.path.join(session.work, "speech-dispatcher.log")
    wait_for("Orca to speak", lambda: os.path.exists(speechd_log) and "orca" in open(speechd_log).read(), 30)
    time.sleep(3)


def start_program(session, program):
    session.env["QT_QPA_PLATFORM"] = "xcb"
    session.start("program", [session.reachable(program)])
    found = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE],
                           env=session.env, capture_output=True, text=True)
    if found.returncode != 0:
        raise RuntimeError("the window did not appear")
    time.sleep(3)
    return found.stdout.split()[0]


def walk_through(session, window, walk):
    for number, step in enumerate(walk, 1):
        press(session, window, step)
        ended = session.ended("orca")
        if ended:
            raise RuntimeError("%s, at step %d of %d (%s)" % (ended.replace("orca", "Orca", 1), number, len(walk),
                                                             step.key))


def press(session, window, step):
    if step.key == "click":
        # A hand holds the button down for a moment: Orca handles the press
        # before the window has moved the focus, on the release.
        x, y = FIRST_ENTRY_CELL
        command = ["xdotool", "mousemove", "--window", window, str(x), str(y), "mousedown", "1", "sleep", "0.3",
                   "mouseup", "1"]
    else:
        command = ["xdotool", "key", "--clearmodifiers", step.key]
    subprocess.run(command, env=session.env, check=True, timeout=10)
    time.sleep(KEY_PAUSE)


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
# Orca's debug file indents the lines after the first of a phrase.
CONTINUATION = re.compile(r"\n {18}")
# What Orca says as it ends, after the last step.
GOODBYE = "Screen reader off."
PRESSED = re.compile(r"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*?)' \(|OBJECT EVENT: mouse:button:1p")


def spoken_after_each_input(log):
    """The phrases Orca spoke after each key or click, in order."""
    marks = sorted([(m.start(), "input", m.group(1) or "click") for m in PRESSED.finditer(log)] +
                   [(m.start(), "speech", CONTINUATION.sub("\n", m.group(1))) for m in SPEECH.finditer(log)
                    if m.group(1) != GOODBYE])
    inputs = []
    for _, kind, text in marks:
        if kind == "input":
            inputs.append((text, []))
        elif inputs:
            inputs[-1][1].append(text)
    return inputs


def echo_of(key):
    return {"Return": "return ", "Tab": "tab "}.get(key, key + " ")


def seconds_spoken(text, work):
    sound = os.path.join(work, "phrase.wav")
    subprocess.run(["espeak-ng", "-w", sound, text], check=True, timeout=30)
    return float(subprocess.run(["soxi", "-D", sound], check=True, capture_output=True, text=True).stdout)


def check(walk, inputs, work, report):
    failures = []
    if len(inputs) < len(walk):
        return ["Orca heard %d inputs of %d" % (len(inputs), len(walk))]
    for number, (step, (key, said)) in enumerate(zip(walk, inputs[:len(walk)]), 1):
        phrases = said[1:] if said and said[0] == echo_of(step.key) else said
        text = " ".join(phrases)
        seconds = seconds_spoken(text, work) if text else 0.0
        if report:
            print("%2d %-6s %5.2f s  %s" % (number, step.key, seconds, " | ".join(p.replace("\n", " ") for p in phrases)))
        problems = []
        if key.lower() != step.key.lower():
            problems.append("Orca saw %r" % key)
        if step.said is not None and phrases != step.said:
            problems.append("expected %r" % step.said)
        problems += ["missing %r" % phrase for phrase in step.contains if phrase not in phrases]
        problems += ["holds %r" % word for word in step.absent if word in text.lower()]
        if step.timed and seconds > MAX_PHRASE_SECONDS:
            problems.append("lasts %.2f s" % seconds)
        if problems:
            failures.append("step %d (%s) said %r: %s" % (number, step.key, phrases, "; ".join(problems)))
    return failures


def missing_tools():
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if not any(os.path.exists(path) for path in BUS_LAUNCHERS):
        missing.append("at-spi-bus-launcher")
    if not glob.glob(ESPEAK_MODULES):
        missing.append("speech-dispatcher's espeak-ng module")
    if not os.path.exists("/usr/share/alsa/alsa.conf"):
        missing.append("ALSA's configuration")
    return missing


def orca_user():
    """The user to run Orca as: brovik-orca, made where it is missing, when
    the test runs as root; this user else."""
    if os.getuid() != 0:
        return pwd.getpwuid(os.getuid())
    try:
        return pwd.getpwnam(ORCA_USER)
    except KeyError:
        made = subprocess.run(["useradd", "--system", "--user-group", "--no-create-home", "--home-dir", "/nonexistent",
                               "--shell", "/usr/sbin/nologin", "--comment", "Brovik's Orca test", ORCA_USER],
                              capture_output=True, text=True)
        # Status 9: another run made it meanwhile.
        if made.returncode not in (0, 9):
            raise RuntimeError("useradd could not make %s: %s" % (ORCA_USER, made.stderr.strip()))
        return pwd.getpwnam(ORCA_USER)


def take_turn(lock):
    deadline = time.monotonic() + TURN_WAIT
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            if time.monotonic() > deadline:
                return False
            time.sleep(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--cycles", type=int, default=15)
    parser.add_argument("--report", action="store_true", help="print what Orca said at each step and how long")
    args = parser.parse_args()

    missing = missing_tools()
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing))
        return SKIP
    try:
        user = orca_user()
    except RuntimeError as error:
        print("FAILED: %s" % error)
        return 1
    turn = open(os.path.join(tempfile.gettempdir(), "brovik-orca-test-%d.lock" % user.pw_uid), "w")
    if not take_turn(turn):
        print("SKIPPED: another run of this test kept Orca for %d s" % TURN_WAIT)
        return SKIP
    if subprocess.run(["pgrep", "-u", str(user.pw_uid), "-x", "orca"], capture_output=True).returncode == 0:
        print("SKIPPED: %s runs an Orca already, which orca --replace would end" % user.pw_name)
        return SKIP

    walk = steps(args.cycles)
    work = tempfile.mkdtemp(prefix="orca-speech-")
    session = Session(work, user)
    debug_file = os.path.join(work, "orca-debug.out")
    try:
        start_desktop(session)
        start_orca(session, debug_file)
        window = start_program(session, args.program)
        walk_through(session, window, walk)
        session.end("orca", signal.SIGINT, 15)
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        print("FAILED: %s; the run's logs are in %s" % (error, work))
        return 1
    finally:
        session.end_all()

    with open(debug_file, errors="replace") as log:
        inputs = spoken_after_each_input(log.read())
    failures = check(walk, inputs, work, args.report)
    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        print("Orca's debug file and the other logs are in " + work)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("Orca said what each of the %d steps should say" % len(walk))
    return 0


if __name__ == "__main__":
    sys.exit(main())
