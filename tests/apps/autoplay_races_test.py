"""Runs `kestrune --headless --autoplay` from a fresh data folder: the scripted player must play race after race,
each one started and then finished in the channel's events file, in order, from the first race on. The blind
finger may be knocked off the slide (a pendulum throws any racer off); such an attempt must end in a failure and
the same race is played again. Each won race ends on the race-won view, is collected and continued back to the
menu, and the fifth, which completes the first environment, ends on the end-of-level chest, whose claim reads the
remote "chest_reward_amount" (absent while the game does not start the remote configuration) before the way on."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

RACES = 7  # the hand-made races and the first generated ones, which hold the cut tube
FRAMES = 60 * 60 * 20  # twenty minutes of game time: well over seven races
CHEST_CLAIMED = "[ChestManager:PayReward] 100 coins"  # the packaged "chest_reward_amount"


def environment():
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def level_calls(events_file):
    with open(events_file) as events:
        records = [json.loads(line) for line in events if line.strip()]
    return [(r["call"], r["level"]) for r in records if r["call"] in ("StartLevel", "FinishLevel", "FailLevel")]


def stored(data_dir, key):
    with sqlite3.connect(os.path.join(data_dir, "preferences.db")) as db:
        row = db.execute("select value from preferences where key = ?", (key,)).fetchone()
    assert row is not None, f"{key} was never saved"
    return row[0]


def without_failed_attempts(calls):
    """The calls with each knocked-out attempt (a start followed by its failure) left out."""
    kept = []
    i = 0
    while i < len(calls):
        if calls[i][0] == "StartLevel" and calls[i + 1:i + 2] == [("FailLevel", calls[i][1])]:
            i += 2
            continue
        kept.append(calls[i])
        i += 1
    return kept


def check_races(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        run = subprocess.run([binary, "--headless", "--autoplay", "--frames", str(FRAMES), "--data-dir", data_dir],
                             capture_output=True, text=True, timeout=1800, env=environment())
        assert run.returncode == 0, f"exit {run.returncode}: {run.stderr[-4000:]}"
        calls = level_calls(os.path.join(data_dir, "channel_events.jsonl"))
        expected = []
        for race in range(1, RACES + 1):
            expected += [("StartLevel", f"level_{race}"), ("FinishLevel", f"level_{race}")]
        assert without_failed_attempts(calls)[:len(expected)] == expected, \
            f"level calls: {calls}\nlog tail: {run.stderr[-2000:]}"
        assert run.stderr.count(CHEST_CLAIMED) >= 1, "the fifth race's chest is claimed"
        int(stored(data_dir, "Gems"))


if __name__ == "__main__":
    check_races(sys.argv[1])
