"""What the window checkers need of the X display: the real keyboard and
pointer through xdotool, and waiting for Wine's windows by their titles."""
import subprocess
import time


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30).stdout


def wait_for(predicate, seconds):
    end = time.time() + seconds
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def windows(name):
    """Visible windows whose title matches the pattern."""
    return xdo("search", "--onlyvisible", "--name", name).split()


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def save_through_dialog(frame_title, keys, path, on_dialog=None, answer_replace=False):
    """Presses the keys in the frame (a menu command), types the file name
    into the save dialog that opens and presses Enter, then Y when a
    replace question is expected. None when no dialog came, else whether
    it went away."""
    frame = windows(frame_title)
    if frame:
        xdo("windowfocus", frame[0])
        time.sleep(0.3)
    for key in keys:
        xdo("key", key)
        time.sleep(0.3)
    if not wait_for(lambda: windows("^Save As$"), 15):
        xdo("key", "Escape")
        return None
    time.sleep(0.5)
    if on_dialog:
        on_dialog()
    xdo("key", "Home", "shift+End")
    xdo("type", "--delay", "15", windows_path(path))
    time.sleep(0.2)
    xdo("key", "Return")
    if answer_replace:
        time.sleep(1.0)
        xdo("key", "y")
    return wait_for(lambda: not windows("^Save As$"), 20) is not None
