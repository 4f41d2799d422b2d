#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""Pictures of the web page for the documents: Main after a roll of 2d6, in
headless Chromium at device pixel ratio 1 and 2, light and dark.

    web_screenshots.py BUILD OUT     (writes OUT/web-ratio1-light.png and so on)
"""

import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import web_test  # noqa: E402


def main():
    build, out = (os.path.abspath(a) for a in sys.argv[1:3])
    server = web_test.serve(build)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    for ratio in (1, 2):
        for dark in (False, True):
            page = web_test.Page(url, ratio, dark)
            try:
                web_test.splash_up(page)
                page.key(web_test.Keys.ENTER)
                main_window = web_test.main_up(page)
                page.turn_on_screen_reader()
                page.click_on("twodsix")
                web_test.wait_for(lambda: (page.text_of("SimpleResult") or "").startswith("Result: "), 3, "a total")
                # The window and a margin of the page around it.
                x, y = int(main_window["x"]) - 24, int(main_window["y"]) - 24
                w, h = int(main_window["width"]) + 48, int(main_window["height"]) + 48
                shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {
                    "format": "png", "clip": {"x": x, "y": y, "width": w, "height": h, "scale": 1}})
                name = "web-ratio%d-%s.png" % (ratio, "dark" if dark else "light")
                with open(os.path.join(out, name), "wb") as f:
                    f.write(base64.b64decode(shot["data"]))
                print(name)
            finally:
                page.close()
    server.shutdown()


if __name__ == "__main__":
    main()
