"""Runs an autoplay race in the windowed game in a virtual X server and checks, at 5 s and at 20 s of game time,
that the racer's orange is in the lower half of the picture: the race camera keeps the racer in view."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

# Frames of 1/60 s: the start control is tapped once the menu stands open (at about 2.7 s); the countdown ends
# at about 4.5 s and the first race's slide at about 24 s.
FRAMES = (300, 1200)


def read_rgb_rows(path):
    """The rows of an 8-bit RGB or RGBA PNG as lists of (r, g, b)."""
    with open(path, "rb") as image:
        data = image.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def is_racer_orange(pixel):
    # The racer's orange, lit or in shade; the tube is cyan, the sky blue, the banner yellow.
    r, g, b = pixel
    return r > 100 and g < 0.6 * r and b < 0.45 * r


def racer_pixels(rows, top, bottom):
    return sum(1 for row in rows[top:bottom] for pixel in row if is_racer_orange(pixel))


if __name__ == "__main__":
    binary = sys.argv[1]
    for frames in FRAMES:
        with tempfile.TemporaryDirectory() as data_dir:
            shot = os.path.join(data_dir, "shot.png")
            run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", binary, "--autoplay", "--frames",
                                  str(frames), "--data-dir", data_dir, "--screenshot", shot],
                                 capture_output=True, text=True, timeout=600)
            assert run.returncode == 0, f"exit {run.returncode}: {run.stderr[-4000:]}"
            rows = read_rgb_rows(shot)
            height = len(rows)
            lower, upper = racer_pixels(rows, height // 2, height), racer_pixels(rows, 0, height // 2)
            print(f"{frames} frames: {lower} racer pixels in the lower half, {upper} in the upper half")
            assert lower >= 200, f"after {frames} frames the racer is not in the lower half ({lower} pixels)"
