"""Runs `kestrune --headless --autoplay` from a fresh data folder: the scripted player must play race after race,
each one started and then finished in the channel's events file, in order, from the first race on; every won race
advances the saved race number once, is recorded among the last ten results and reported as a completed level."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

RACES = 7  # the hand-made races and the first generated ones, which hold the cut tube
FRAMES = 60 * 60 * 20  # twenty minutes of game time: well over seven races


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


def check_races(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        run = subprocess.run([binary, "--headless", "--autoplay", "--frames", str(FRAMES), "--data-dir", data_dir],
                             capture_output=True, text=True, timeout=600)
        assert run.returncode == 0, f"exit {run.returncode}: {run.stderr[-4000:]}"
        calls = level_calls(os.path.join(data_dir, "channel_events.jsonl"))
        expected = []
        for race in range(1, RACES + 1):
            expected += [("StartLevel", f"level_{race}"), ("FinishLevel", f"level_{race}")]
        assert calls[:len(expected)] == expected, f"level calls: {calls}\nlog tail: {run.stderr[-2000:]}"
        won = sum(1 for call, _ in calls if call == "FinishLevel")
        record = saved_race_record(data_dir)
        assert record["RaceNum"] == won, record
        assert record["last10Plays"] == [True] * min(won, 10) + [False] * (10 - min(won, 10)), record
        levels = completed_levels(os.path.join(data_dir, "analytics_events.jsonl"))
        assert levels == [f"game:level:{race}" for race in range(1, won + 1)], levels


if __name__ == "__main__":
    check_races(sys.argv[1])
