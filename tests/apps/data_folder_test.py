"""Runs `kestrune --headless` on its data folder as an unlucky player would: a second game on a folder in use exits
at once with one line and changes nothing, two games started together never both run, and a damaged store is kept
aside while a new one is started."""
import os
import queue
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

IN_USE = "another game is running on the data folder"
KEPT_ASIDE = "could not be read; it is kept as"


def environment():
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


# The running game's ticket timer writes these every second of real time.
TICKING = ("pelmak:ticket:tick:time", "pelmak:ticket:refill:counter")


def stored(data_dir):
    with sqlite3.connect(os.path.join(data_dir, "preferences.db")) as db:
        return sorted(row for row in db.execute("select key, type, value from preferences") if row[0] not in TICKING)


def settled(data_dir):
    """The store once the game's first frames have written what they write."""
    previous = None
    for _ in range(60):
        current = stored(data_dir)
        if current == previous:
            return current
        previous = current
        time.sleep(0.5)
    raise AssertionError("the first game never stopped writing")


def start(binary, data_dir, *arguments):
    return subprocess.Popen([binary, "--headless", "--data-dir", data_dir, *arguments], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, env=environment())


def wait_for_line(process, text, timeout):
    lines = queue.Queue()
    threading.Thread(target=lambda: [lines.put(line) for line in process.stderr], daemon=True).start()
    while True:
        line = lines.get(timeout=timeout)
        if text in line:
            return


def check_second_instance(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        first = start(binary, data_dir)
        try:
            wait_for_line(first, 'Scene "game" loaded', timeout=120)
            before = settled(data_dir)
            second = subprocess.run([binary, "--headless", "--frames", "60", "--data-dir", data_dir],
                                    capture_output=True, text=True, timeout=60, env=environment())
            assert second.returncode != 0, second.stderr
            lines = second.stderr.splitlines()
            assert len(lines) == 1 and IN_USE in lines[0] and data_dir in lines[0], second.stderr
            assert stored(data_dir) == before, "the second game changed the store"
            assert first.poll() is None, "the first game stopped"
        finally:
            first.kill()
            first.wait()


def check_simultaneous_first_starts(binary, rounds=3):
    for _ in range(rounds):
        with tempfile.TemporaryDirectory() as data_dir:
            games = [start(binary, data_dir, "--frames", "30") for _ in range(2)]
            results = [(game.wait(timeout=120), game.stderr.read()) for game in games]
            for status, errors in results:
                assert status == 0 or (status == 1 and IN_USE in errors), f"exit {status}: {errors}"
            assert any(status == 0 for status, _ in results), results
            assert dict((key, value) for key, _, value in stored(data_dir))["NickName"] == "玩家"


def check_damaged_store(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        damaged = b"not a database: the player's disk went bad here" * 20
        with open(os.path.join(data_dir, "preferences.db"), "wb") as store:
            store.write(damaged)
        run = subprocess.run([binary, "--headless", "--frames", "30", "--data-dir", data_dir], capture_output=True,
                             text=True, timeout=120, env=environment())
        assert run.returncode == 0, run.stderr
        assert sum(KEPT_ASIDE in line for line in run.stderr.splitlines()) == 1, run.stderr
        kept = [name for name in os.listdir(data_dir) if name.startswith("preferences.db.broken-")]
        assert len(kept) == 1, os.listdir(data_dir)
        with open(os.path.join(data_dir, kept[0]), "rb") as aside:
            assert aside.read() == damaged
        assert dict((key, value) for key, _, value in stored(data_dir))["NickName"] == "玩家"


if __name__ == "__main__":
    check_second_instance(sys.argv[1])
    check_simultaneous_first_starts(sys.argv[1])
    check_damaged_store(sys.argv[1])
