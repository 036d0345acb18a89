"""Runs `kestrune --headless --autoplay` on a fresh data folder for several races: each won race ends on the race-won
view, is collected and continued back to the menu, and the fifth, which completes the first environment, ends on the
end-of-level chest, whose claim reads the remote "chest_reward_amount" (absent while the game does not start the
remote configuration) before the way on."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

FRAMES = 30000  # over eight minutes of game time: six races and more
CHEST_CLAIMED = "chest_reward_amount"


def environment():
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def stored(data_dir, key):
    with sqlite3.connect(os.path.join(data_dir, "preferences.db")) as db:
        row = db.execute("select value from preferences where key = ?", (key,)).fetchone()
    assert row is not None, f"{key} was never saved"
    return row[0]


def check_races(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        result = subprocess.run([binary, "--headless", "--autoplay", "--frames", str(FRAMES), "--data-dir", data_dir],
                                capture_output=True, text=True, timeout=1800, env=environment())
        assert result.returncode == 0, result.stderr[-4000:]
        races = json.loads(stored(data_dir, "RaceSettings"))["RaceNum"]
        assert races >= 6, f"only {races} races won and continued: {result.stderr[-4000:]}"
        assert result.stderr.count(CHEST_CLAIMED) == 1, "the fifth race's chest is claimed once"
        int(stored(data_dir, "Gems"))


if __name__ == "__main__":
    check_races(sys.argv[1])
