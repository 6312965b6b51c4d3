# Each sentence Orca decides to speak reaches its log at once, so the test can
# match what it said to the key that made it say so.
import orca.debug as debug

if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
