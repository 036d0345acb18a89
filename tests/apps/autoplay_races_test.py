"""Runs `kestrune --headless --autoplay` from a fresh data folder: the scripted player must play race after race,
each one started and then finished in the channel's events file, in order, from the first race on; every won race
advances the saved race number once, is recorded among the last ten results and reported as a completed level."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

RACES = 7  # the hand-made races and the first generated ones, which hold the cut tube
FRAMES = 60 * 60 * 40  # forty minutes of game time: a backstop well over seven races among the bots
TIMEOUT_SECONDS = 900


def level_calls(events_file):
    with open(events_file) as events:
        records = [json.loads(line) for line in events if line.strip()]
    return [(r["call"], r["level"]) for r in records if r["call"] in ("StartLevel", "FinishLevel", "FailLevel")]


def saved_race_record(data_dir):
    with sqlite3.connect(os.path.join(data_dir, "preferences.db")) as db:
        (value,) = db.execute("select value from preferences where key = 'RaceSettings'").fetchone()
    return json.loads(value)


def completed_levels(events_file):
    with open(events_file) as events:
        records = [json.loads(line) for line in events if line.strip()]
    return [r["progression"] for r in records
            if r.get("call") == "Progression" and r["status"] == "complete" and r["progression"].startswith("game:level:")]


def finished_races(events_file):
    try:
        return sum(1 for call, _ in level_calls(events_file) if call == "FinishLevel")
    except (FileNotFoundError, json.JSONDecodeError):  # not written yet, or a line half written
        return 0


def play_until_finished(binary, data_dir, log):
    """Runs the game until it has finished RACES races (then stops it) or has played FRAMES frames."""
    events_file = os.path.join(data_dir, "channel_events.jsonl")
    game = subprocess.Popen([binary, "--headless", "--autoplay", "--frames", str(FRAMES), "--data-dir", data_dir],
                            stdout=subprocess.DEVNULL, stderr=log)
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while game.poll() is None and time.monotonic() < deadline:
        if finished_races(events_file) >= RACES:
            game.terminate()
            break
        time.sleep(0.5)
    else:
        if game.poll() is None:
            game.kill()
    game.wait()
    return events_file


def check_races(binary):
    with tempfile.TemporaryDirectory() as data_dir, tempfile.TemporaryFile(mode="w+") as log:
        events_file = play_until_finished(binary, data_dir, log)
        log.seek(0)
        log_tail = log.read()[-2000:]
        calls = level_calls(events_file)
        # A knocked-out player starts the same race again; every finish closes the race started just before it.
        finished = [level for call, level in calls if call == "FinishLevel"]
        assert finished[:RACES] == [f"level_{race}" for race in range(1, RACES + 1)], \
            f"level calls: {calls}\nlog tail: {log_tail}"
        for i, (call, level) in enumerate(calls):
            if call == "FinishLevel":
                assert i > 0 and calls[i - 1] == ("StartLevel", level), calls
        # The game is stopped at any moment: a race may be saved won and not yet reported.
        won = sum(1 for call, _ in calls if call == "FinishLevel")
        record = saved_race_record(data_dir)
        saved = record["RaceNum"]
        assert saved in (won, won + 1), record
        results = [call == "FinishLevel" for call, _ in reversed(calls) if call in ("FinishLevel", "FailLevel")]
        if saved == won + 1:
            results.insert(0, True)
        assert record["last10Plays"] == (results + [False] * 10)[:10], record
        levels = completed_levels(os.path.join(data_dir, "analytics_events.jsonl"))
        assert levels[:won] == [f"game:level:{race}" for race in range(1, won + 1)], levels
        assert len(levels) <= won + 1, levels


if __name__ == "__main__":
    check_races(sys.argv[1])
