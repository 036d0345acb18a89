"""Runs the windowed game for a few frames in a virtual X server and checks the screenshot it writes."""
import os
import struct
import subprocess
import sys
import tempfile


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    return struct.unpack(">II", header[16:24])


if __name__ == "__main__":
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as data_dir:
        shot = os.path.join(data_dir, "shot.png")
        run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", binary, "--frames", "30",
                              "--data-dir", data_dir, "--screenshot", shot], capture_output=True, text=True,
                             timeout=180)
        assert run.returncode == 0, f"exit {run.returncode}: {run.stderr[-4000:]}"
        assert png_size(shot) == (540, 960), png_size(shot)
