#!/usr/bin/python3
"""What another program of the desktop does with the shared thumbnail cache, with PIL.

check PNG URI MTIME SIDE
    Prints "valid WIDTH HEIGHT" when PNG is a thumbnail of the file URI names as it is at
    MTIME, by the cache's rules: a PNG of 8-bit samples with alpha, its Thumb::URI and
    Thumb::MTime those of the file, no side above SIDE; otherwise "invalid" and why.
keys PNG URI MTIME
    Adds the two keys to PNG, as a desktop's thumbnail factory does to what its thumbnailer
    wrote, keeping its pixels.
"""
import sys

from PIL import Image, PngImagePlugin


def check(path, uri, mtime, side):
    image = Image.open(path)
    image.load()
    text = getattr(image, "text", {})
    if image.format != "PNG" or image.mode != "RGBA":
        return "invalid: %s %s" % (image.format, image.mode)
    if text.get("Thumb::URI") != uri or text.get("Thumb::MTime") != mtime:
        return "invalid: keys %r" % text
    if max(image.size) > int(side):
        return "invalid: size %r" % (image.size,)
    return "valid %d %d" % image.size


def add_keys(path, uri, mtime):
    image = Image.open(path)
    image.load()
    info = PngImagePlugin.PngInfo()
    info.add_text("Thumb::URI", uri)
    info.add_text("Thumb::MTime", mtime)
    image.save(path, pnginfo=info)
    return "done"


if __name__ == "__main__":
    command, arguments = sys.argv[1], sys.argv[2:]
    print(check(*arguments) if command == "check" else add_keys(*arguments))
