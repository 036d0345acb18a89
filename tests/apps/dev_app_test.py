"""Runs the development app `kestrune-dev`: its demo scene runs the configuration's start-up chain headless, an
unknown scene is refused, and its own options are the only difference from `kestrune`, which refuses them."""
import subprocess
import sys
import tempfile


def run(binary, arguments):
    return subprocess.run([binary, *arguments], capture_output=True, text=True, timeout=120)


def check_demo_chain(dev):
    with tempfile.TemporaryDirectory() as data:
        result = run(dev, ["--headless", "--data-dir", data, "--scene", "TestApp", "--frames", "120"])
        assert result.returncode == 0, result.stderr
        log = result.stdout + result.stderr
        for line in ("[TestApp.OnConfigManagerInit]", "[TestApp.OnConfigModelManagerInit]"):
            assert line in log, f"{line} missing:\n{log}"


def check_unknown_scene(dev):
    with tempfile.TemporaryDirectory() as data:
        result = run(dev, ["--headless", "--data-dir", data, "--scene", "Nowhere"])
        assert result.returncode == 2, result.stderr
        assert 'there is no scene "Nowhere"' in result.stderr, result.stderr


def check_options(dev, game):
    help_lines = run(dev, ["--help"]).stdout.splitlines()
    assert help_lines[0].startswith("usage: kestrune-dev"), help_lines
    for option in ("--console", "--scene", "--headless"):
        assert any(line.split() and line.split()[0] == option for line in help_lines[1:]), (option, help_lines)
    for arguments in (["--console"], ["--scene", "TestApp"]):
        result = run(game, arguments)
        assert result.returncode == 2 and "unknown option" in result.stderr, (arguments, result.stderr)


if __name__ == "__main__":
    check_demo_chain(sys.argv[1])
    check_unknown_scene(sys.argv[1])
    check_options(sys.argv[1], sys.argv[2])
