"""Runs `kestrune` with bad command lines: each is refused with an error naming the option, the usage line and exit
status 2, before anything is opened; `--help` says in a line what each option does."""
import os
import subprocess
import sys
import tempfile

OPTIONS = ("--headless", "--frames", "--autoplay", "--screenshot", "--data-dir", "--channel", "--marketing", "--help")


def run(binary, arguments):
    return subprocess.run([binary, *arguments], capture_output=True, text=True, timeout=60)


def check_refused(binary):
    with tempfile.TemporaryDirectory() as parent:
        unused = os.path.join(parent, "never made")
        cases = [
            (["--data-dir", ""], "--data-dir", "empty"),
            (["--data-dir"], "--data-dir", "needs a value"),
            (["--data-dir", "--headless"], "--data-dir", '"--headless"'),
            (["--data-dir", unused, "--channel", "-h"], "--channel", '"-h"'),
            (["--data-dir", unused, "--screenshot"], "--screenshot", "needs a value"),
            (["--data-dir", unused, "--fast"], "--fast", "unknown option"),
            (["--data-dir", unused, "--frames", "99999999999999999999"], "--frames", "99999999999999999999"),
            (["--data-dir", unused, "--frames", "-1"], "--frames", '"-1"'),
            (["--data-dir", unused, "--frames", "ten"], "--frames", '"ten"'),
        ]
        for arguments, option, detail in cases:
            result = run(binary, arguments)
            lines = result.stderr.splitlines()
            assert result.returncode == 2, f"{arguments}: exit {result.returncode}: {result.stderr}"
            assert len(lines) == 2, f"{arguments}: {result.stderr}"
            assert lines[0].startswith("kestrune: ") and option in lines[0] and detail in lines[0], (arguments, lines)
            assert lines[1].startswith("usage: kestrune"), (arguments, lines)
        assert not os.path.exists(unused), "a refused command line touched its data folder"


def check_help(binary):
    result = run(binary, ["--help"])
    assert result.returncode == 0, result.stderr
    lines = result.stdout.splitlines()
    assert lines[0].startswith("usage: kestrune"), lines
    for option in OPTIONS:
        described = [line for line in lines[1:] if line.split() and line.split()[0] == option]
        assert len(described) == 1 and len(described[0].split()) > 2, f"{option}: {result.stdout}"


if __name__ == "__main__":
    check_refused(sys.argv[1])
    check_help(sys.argv[1])
