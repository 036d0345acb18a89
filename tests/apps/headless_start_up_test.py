"""Runs `kestrune --headless --frames 120` in a fresh data folder with no display and checks what it left."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile


def main(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        run = subprocess.run([binary, "--headless", "--frames", "120", "--data-dir", data_dir],
                             capture_output=True, text=True, timeout=120, env=env)
        assert run.returncode == 0, f"exit {run.returncode}: {run.stderr}"
        assert "Kestrune starting" in run.stderr, run.stderr
        assert 'Scene "game" loaded' in run.stderr, run.stderr
        with sqlite3.connect(os.path.join(data_dir, "preferences.db")) as db:
            stored = dict(db.execute("select key, value from preferences"))
        assert stored["NickName"] == "玩家", stored
        for record in ("RaceSettings", "GameSettings", "ShopSettings", "AchievementSettings", "MarketingSettings"):
            json.loads(stored[record])
        assert json.loads(stored["ShopSettings"])["purchasedSkins"] == [0]


if __name__ == "__main__":
    main(sys.argv[1])
