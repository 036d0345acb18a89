"""Runs `kestrune --headless --autoplay` from a fresh data folder: the scripted player must play race after race,
each one started and then finished in the channel's events file, in order, from the first race on. The blind
finger may be knocked off the slide (by a pendulum or a racer's bump while it rides high); such an attempt must end
in a failure and the same race is played again. Each won race ends on the race-won view, is collected and continued
back to the menu, so the saved coin balance "Gems" rises from a fresh install's 0; the fifth, which completes the
first environment, ends on the end-of-level chest, whose claim reads the remote "chest_reward_amount" (absent while
the game does not start the remote configuration) before the way on. Every won race advances the saved race number
once, is recorded among the last ten results and reported as a completed level. The game is stopped once it has
finished the races."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

RACES = 7  # the hand-made races and the first generated ones, which hold the cut tube
FRAMES = 60 * 60 * 40  # forty minutes of game time: a backstop well over seven races among the bots
TIMEOUT_SECONDS = 1800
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


def completed_levels(events_file):
    with open(events_file) as events:
        records = [json.loads(line) for line in events if line.strip()]
    return [r["progression"] for r in records
            if r.get("call") == "Progression" and r["status"] == "complete" and r["progression"].startswith("game:level:")]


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


def finished_races(events_file):
    try:
        return sum(1 for call, _ in level_calls(events_file) if call == "FinishLevel")
    except (FileNotFoundError, json.JSONDecodeError):  # not written yet, or a line half written
        return 0


def play_until_finished(binary, data_dir, log):
    """Runs the game until it has finished RACES races (then stops it) or has played FRAMES frames; its exit code."""
    events_file = os.path.join(data_dir, "channel_events.jsonl")
    game = subprocess.Popen([binary, "--headless", "--autoplay", "--frames", str(FRAMES), "--data-dir", data_dir],
                            stdout=subprocess.DEVNULL, stderr=log, env=environment())
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while game.poll() is None and time.monotonic() < deadline:
        if finished_races(events_file) >= RACES:
            game.terminate()
            game.wait()
            return 0
        time.sleep(0.5)
    if game.poll() is None:
        game.kill()
    return game.wait()


def log_tail(stderr, lines=60):
    """The log's last lines without the ticket view's once-a-second refresh, which would fill a plain tail and hide
    which screen the game stood on."""
    kept = [line for line in stderr.splitlines() if "TicketReward isReady" not in line]
    return "\n".join(kept[-lines:])


def check_saved_results(data_dir, calls):
    # The game is stopped at any moment: a race may be saved won and not yet reported.
    won = sum(1 for call, _ in calls if call == "FinishLevel")
    record = json.loads(stored(data_dir, "RaceSettings"))
    saved = record["RaceNum"]
    assert saved in (won, won + 1), record
    results = [call == "FinishLevel" for call, _ in reversed(calls) if call in ("FinishLevel", "FailLevel")]
    if saved == won + 1:
        results.insert(0, True)
    assert record["last10Plays"] == (results + [False] * 10)[:10], record
    levels = completed_levels(os.path.join(data_dir, "analytics_events.jsonl"))
    assert levels[:won] == [f"game:level:{race}" for race in range(1, won + 1)], levels
    assert len(levels) <= won + 1, levels


def check_races(binary):
    with tempfile.TemporaryDirectory() as data_dir, tempfile.TemporaryFile(mode="w+") as log:
        exit_code = play_until_finished(binary, data_dir, log)
        log.seek(0)
        stderr = log.read()
        assert exit_code == 0, f"exit {exit_code}: {log_tail(stderr)}"
        calls = level_calls(os.path.join(data_dir, "channel_events.jsonl"))
        expected = []
        for race in range(1, RACES + 1):
            expected += [("StartLevel", f"level_{race}"), ("FinishLevel", f"level_{race}")]
        assert without_failed_attempts(calls)[:len(expected)] == expected, \
            f"level calls: {calls}\nlog tail: {log_tail(stderr)}"
        assert stderr.count(CHEST_CLAIMED) >= 1, "the fifth race's chest is claimed"
        gems = int(stored(data_dir, "Gems"))
        assert gems > 0, f"the won races' coins are saved: Gems is {gems}"
        check_saved_results(data_dir, calls)


if __name__ == "__main__":
    check_races(sys.argv[1])
