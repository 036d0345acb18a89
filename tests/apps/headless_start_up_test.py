"""Runs `kestrune --headless` with no display: it must start, load the game scene, leave the new-installation
state in its data folder and never load a GL library."""
import json
import os
import selectors
import sqlite3
import subprocess
import sys
import tempfile
import time

GL_LIBRARIES = ("libGL.so", "libGLESv2", "libEGL", "libGLX", "dri.so")
GAME_SCENE_LOADED = 'Scene "game" loaded'


def environment_without_display():
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def check_start_up(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        run = subprocess.run([binary, "--headless", "--frames", "120", "--data-dir", data_dir],
                             capture_output=True, text=True, timeout=120, env=environment_without_display())
        assert run.returncode == 0, f"exit {run.returncode}: {run.stderr}"
        assert "Kestrune starting" in run.stderr, run.stderr
        assert GAME_SCENE_LOADED in run.stderr, run.stderr
        with sqlite3.connect(os.path.join(data_dir, "preferences.db")) as db:
            stored = dict(db.execute("select key, value from preferences"))
        assert stored["NickName"] == "玩家", stored
        for record in ("RaceSettings", "GameSettings", "ShopSettings", "AchievementSettings", "MarketingSettings"):
            json.loads(stored[record])
        assert 0 in json.loads(stored["ShopSettings"])["purchasedSkins"], stored["ShopSettings"]


def wait_for_log_line(game, text, seconds):
    """Reads the game's log until a line holds `text`; what it read and whether the line came before the game
    ended or `seconds` ran out."""
    selector = selectors.DefaultSelector()
    selector.register(game.stderr, selectors.EVENT_READ)
    deadline = time.monotonic() + seconds
    log = b""
    while text.encode() not in log:
        left = deadline - time.monotonic()
        if left <= 0 or not selector.select(left):
            return False, log
        chunk = os.read(game.stderr.fileno(), 65536)
        if not chunk:
            return False, log
        log += chunk
    return True, log


def check_no_gl_loaded(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        game = subprocess.Popen([binary, "--headless", "--data-dir", data_dir], stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, env=environment_without_display())
        try:
            loaded, log = wait_for_log_line(game, GAME_SCENE_LOADED, 120)
            assert loaded, f"no game scene: {log.decode(errors='replace')[-4000:]}"
            assert game.poll() is None, "the headless game stopped by itself"
            with open(f"/proc/{game.pid}/maps") as maps:
                gl = [line for line in maps if any(name in line for name in GL_LIBRARIES)]
            assert not gl, f"GL libraries loaded headless: {gl}"
        finally:
            game.kill()
            game.wait()


if __name__ == "__main__":
    check_start_up(sys.argv[1])
    check_no_gl_loaded(sys.argv[1])
