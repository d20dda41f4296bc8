#!/usr/bin/env python3
"""Start to first drawn content, seen from outside: on an X display whose root is black, start a
program and poll a region of the screen until one of its pixels is not black. Prints the seconds
from the start of the process to that moment, one line a run. Works with any X client, so the
game and a peer can be measured in the same run.

Usage: bench/first_content.py RUNS X Y W H -- COMMAND [ARG ...]
(DISPLAY names the display; the region X Y W H is in screen pixels.)"""
import ctypes
import os
import subprocess
import sys
import time

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def main():
    if "--" not in sys.argv or len(sys.argv) < 8:
        sys.exit(__doc__)
    split = sys.argv.index("--")
    runs, x, y, w, h = (int(v) for v in sys.argv[1:6])
    command = sys.argv[split + 1:]
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("first_content: no X display")
    root = x11.XDefaultRootWindow(display)

    def drawn():
        image = x11.XGetImage(display, root, x, y, w, h, ALL_PLANES, ZPIXMAP)
        if not image:
            return False
        size = image.contents.bytes_per_line * image.contents.height
        data = ctypes.string_at(image.contents.data, size)
        # XDestroyImage is a macro in C; the image's own destroy function frees it.
        x11.XFree(image.contents.data)
        x11.XFree(image)
        return data.count(0) < len(data) - len(data) // 4  # more than the padding byte is lit

    for _ in range(runs):
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seen = None
        while time.monotonic() - started < 20:
            if drawn():
                seen = time.monotonic() - started
                break
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        print(f"{seen:.3f} s" if seen is not None else "nothing drawn within 20 s", flush=True)
        time.sleep(0.5)  # the window is gone from the screen before the next run


if __name__ == "__main__":
    main()
