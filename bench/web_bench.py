#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The page against its honest floor: what a user downloads, compressed as a
static host serves it, and the time from opening the page to the first
window's first frame in Debian's headless Chromium, median of RUNS.

The floor is the benchmarks' honest floor (bench/floors/honest.cpp): a plain
Qt window showing the splash's content, built for the browser and put in a
page as the program is.

    web_bench.py BUILD     (the browser build's folder: BUILD/site, BUILD/floor)
"""

import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import web_test  # noqa: E402

# Set before the page's own scripts: the time, from the start of the
# navigation, at which a window's canvas first has a pixel drawn.
FIRST_FRAME_JS = """
window.firstFrameMs = null;
const look = () => {
    const root = document.getElementById('qt-shadow-container')?.shadowRoot;
    for (const canvas of root ? root.querySelectorAll('.qt-window canvas') : []) {
        if (!canvas.width || !canvas.height) continue;
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        for (let i = 3; i < data.length; i += 4 * 97)
            if (data[i]) { window.firstFrameMs = performance.now(); return; }
    }
    requestAnimationFrame(look);
};
requestAnimationFrame(look);
"""

PAGE_FILES = ("index.html", "qtloader.js")


def download(folder, program):
    """Bytes of the page's files, each compressed with gzip at its best."""
    total = 0
    for name in PAGE_FILES + (program + ".js", program + ".wasm"):
        with open(os.path.join(folder, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def first_frame(url):
    page = web_test.Page("about:blank", 1, False)
    try:
        page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_FRAME_JS})
        page.driver.get(url)
        return web_test.wait_for(lambda: page.driver.execute_script("return window.firstFrameMs"), 30,
                                 "a first frame at %s" % url)
    finally:
        page.close()


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(os.environ.get("RUNS", "9"))
    server = web_test.serve(build)
    base = "http://127.0.0.1:%d" % server.server_address[1]
    program = download(os.path.join(build, "site"), "rulvane")
    floor = download(os.path.join(build, "floor"), "honest_floor")
    times = {"site": [], "floor": []}
    for _ in range(runs):
        for name in times:
            times[name].append(first_frame(base + ("/" if name == "site" else "/floor/")))
    ms = {name: statistics.median(values) for name, values in times.items()}
    print("## The page (headless Chromium, median of %d)" % runs)
    print("| measure | Rulvane | honest floor | ratio |")
    print("|---|---:|---:|---:|")
    print("| download, gzip | %.2f MB | %.2f MB | %.2f |" % (program / 1e6, floor / 1e6, program / floor))
    print("| page opened to the first frame | %.0f ms | %.0f ms | %.2f |" % (ms["site"], ms["floor"],
                                                                          ms["site"] / ms["floor"]))
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
