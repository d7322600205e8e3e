"""Writes the module's WebAssembly into a classic script, for the page opened
from disk (file://), where nothing can be fetched but scripts load.

    embed_wasm.py mertsalin.wasm mertsalin-wasm.js
"""
import base64
import sys

wasm, script = sys.argv[1:3]
with open(wasm, "rb") as f:
    data = base64.b64encode(f.read()).decode("ascii")
with open(script, "w", encoding="ascii", newline="\n") as f:
    f.write("// The page's module for a page opened from disk: mertsalin.wasm in base64.\n")
    f.write(f'globalThis.mertsalinWasm = "{data}";\n')
