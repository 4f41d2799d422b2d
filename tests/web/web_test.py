#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The page in Debian's headless Chromium, as a user meets it in a browser.

Serves the built site on 127.0.0.1, opens it, and drives it with real input
only: keys and pointer events through the browser's own input (WebDriver's
actions), never calls into the program. What it reads back is what the page
shows a screen reader (the toolkit's accessible elements, once its screen
reader button is pressed), where the windows stand, the pixels of their
canvases and the browser's console. A failure names the run and the check.

The tests of the pure rules, built for the browser, run as pages of their
own too: every row of their tables must hold there as on the desktop.

    web_test.py BUILD     (the browser build's folder: BUILD/site, BUILD/tests)
"""

import functools
import http.server
import os
import re
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from waiting import MAIN_TITLE, Failure, check, wait_for  # noqa: E402

VIEWPORT = (1280, 900)
# How long anything the page does may take, on a machine busy with other
# work; a wait ends as soon as what it waits for is there.
WAIT = 10

# The toolkit's windows in the page: each a .qt-window in its shadow root,
# the accessible elements named by their objects' path of names.
WINDOWS_JS = """
const root = document.getElementById('qt-shadow-container')?.shadowRoot;
if (!root) return [];
return [...root.querySelectorAll('.qt-window')].filter(w => w.style.display !== 'none').map(w => {
    const r = w.getBoundingClientRect();
    const canvas = w.querySelector('canvas');
    const c = canvas ? canvas.getBoundingClientRect() : r;
    return {id: w.id, title: w.querySelector('.window-name')?.textContent ?? '',
            frameless: w.classList.contains('frameless'),
            x: r.x, y: r.y, width: r.width, height: r.height,
            client: [c.x, c.y, c.width, c.height],
            pixels: canvas ? [canvas.width, canvas.height] : [0, 0]};
});
"""

ELEMENT_JS = """
const root = document.getElementById('qt-shadow-container').shadowRoot;
const found = [...root.querySelectorAll('[id]')].filter(e => e.id.endsWith('.' + arguments[0]));
return found.map(e => { const r = e.getBoundingClientRect();
    return {tag: e.tagName, role: e.getAttribute('role'),
            text: e.tagName === 'TEXTAREA' || e.tagName === 'INPUT' ? e.value : e.textContent,
            name: e.getAttribute('name'), x: r.x, y: r.y, width: r.width, height: r.height}; });
"""

# A pixel of a window's canvas, as drawn, at a point of the page.
PIXEL_JS = """
const root = document.getElementById('qt-shadow-container').shadowRoot;
const canvas = root.getElementById(arguments[0]).querySelector('canvas');
const r = canvas.getBoundingClientRect();
const sx = canvas.width / r.width, sy = canvas.height / r.height;
return [...canvas.getContext('2d').getImageData(Math.floor((arguments[1] - r.x) * sx),
                                                Math.floor((arguments[2] - r.y) * sy), 1, 1).data];
"""


HERE = os.path.dirname(os.path.abspath(__file__))


def serve(build):
    """The site at /, the test programs at /tests/, this folder's page that
    runs one of them at /qtest.html, the benchmarks' floor at /floor/."""
    Handler.build = build
    handler = functools.partial(Handler, directory=os.path.join(build, "site"))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Handler(http.server.SimpleHTTPRequestHandler):
    def translate_path(self, path):
        path = path.split("?")[0]
        if path == "/qtest.html":
            return os.path.join(HERE, "qtest.html")
        if path.startswith(("/tests/", "/floor/")):
            return os.path.join(self.build, path.split("/")[1], os.path.basename(path) or "index.html")
        return super().translate_path(path)

    def log_message(self, *args):
        pass


class Page:
    def __init__(self, url, ratio, dark):
        options = Options()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--window-size=%d,%d" % VIEWPORT, "--force-device-scale-factor=%g" % ratio):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # Debian's own browser and driver, named: Selenium would look for
        # them with a manager of its own, which Debian leaves out.
        options.binary_location = "/usr/bin/chromium"
        self.driver = webdriver.Chrome(options=options, service=Service(executable_path="/usr/bin/chromedriver"))
        if dark:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        self.ratio = ratio
        self.opened = time.monotonic()
        self.driver.get(url)

    def close(self):
        self.driver.quit()

    def windows(self):
        return self.driver.execute_script(WINDOWS_JS)

    def window(self, title):
        return next((w for w in self.windows() if w["title"] == title), None)

    def key(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def ctrl(self, letter):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def elements(self, name):
        return self.driver.execute_script(ELEMENT_JS, name)

    def element(self, name):
        found = self.elements(name)
        return found[0] if found else None

    def click_on(self, name):
        e = wait_for(lambda: self.element(name), WAIT, "%s on the page" % name)
        self.click(e["x"] + e["width"] / 2, e["y"] + e["height"] / 2)

    def text_of(self, name):
        e = self.element(name)
        return e["text"] if e else None

    def pixel(self, window, x, y):
        return tuple(self.driver.execute_script(PIXEL_JS, window["id"], x, y)[:3])

    def errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def accessibility_tree(self):
        """The browser's own accessibility tree, as a screen reader reads
        it: (role, name, value) of each node it does not leave out."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        field = lambda node, key: (node.get(key) or {}).get("value")
        return [(field(n, "role"), field(n, "name"), field(n, "value")) for n in nodes if not n.get("ignored")]

    def turn_on_screen_reader(self):
        """The toolkit's own button for screen readers, which it keeps out of
        sight: pressed as a screen reader presses it."""
        self.driver.execute_script("""
            const root = document.getElementById('qt-shadow-container').shadowRoot;
            for (const b of root.querySelectorAll('button.hidden-visually-read-by-screen-reader')) { b.click(); break; }""")


def centred(window):
    return abs(window["x"] + window["width"] / 2 - VIEWPORT[0] / 2) <= 2


def splash_up(page):
    windows = wait_for(lambda: [w for w in page.windows() if w["frameless"]], 20, "the splash")
    seconds = time.monotonic() - page.opened
    check(len(page.windows()) == 1, "more than the splash: %s" % page.windows())
    splash = windows[0]
    check(centred(splash), "the splash is not centred: %s" % splash)
    return splash, seconds


def main_up(page):
    main = wait_for(lambda: page.window(MAIN_TITLE), WAIT, "the main window")
    wait_for(lambda: not [w for w in page.windows() if w["frameless"]], WAIT, "the splash to go")
    check(centred(main), "the main window is not centred: %s" % main)
    return main


def sharp(page, window):
    """The canvas has a pixel for each device pixel: at ratio 2, twice as
    many as its size in the page."""
    width, height = window["pixels"]
    check(abs(width - window["client"][2] * page.ratio) <= 1 and abs(height - window["client"][3] * page.ratio) <= 1,
          "at ratio %g the canvas has %dx%d pixels for %gx%g" % (page.ratio, width, height, *window["client"][2:]))


def luminance(rgb):
    return sum(w * c for w, c in zip((0.2126, 0.7152, 0.0722), rgb)) / 255


def the_program(page, dark):
    """The splash by a key the browser sends without its text, the presets,
    an expert roll, its error, About and Quit."""
    splash, seconds = splash_up(page)
    sharp(page, splash)
    page.key(Keys.ENTER)
    main = main_up(page)
    sharp(page, main)
    # The window's own ground, beside the menu bar, follows the browser.
    ground = page.pixel(main, main["client"][0] + main["client"][2] - 4, main["client"][1] + 30)
    check((luminance(ground) < 0.3) == dark, "the main window's ground is %s with the page %s"
          % (ground, "dark" if dark else "light"))

    page.turn_on_screen_reader()
    for name, text in (("twodsix", "Roll 2 dice of 6 sides"), ("SwitchToExpert", "Switch To Expert Mode")):
        e = wait_for(lambda: page.element(name), WAIT, "the accessible %s" % name)
        check(e["tag"] == "BUTTON" and e["text"] == text, "%s reads as %s %r" % (name, e["tag"], e["text"]))

    page.click_on("twodsix")
    total = wait_for(lambda: re.fullmatch(r"Result: (\d+) from 2d6", page.text_of("SimpleResult") or ""), WAIT,
                     lambda: "a total of 2d6 (the result reads %r)" % page.text_of("SimpleResult"))
    check(2 <= int(total.group(1)) <= 12, "2d6 gave %s" % total.group(1))
    # What the browser gives a screen reader of it: named buttons, the menu
    # bar and its menus, and the result as text to read.
    tree = page.accessibility_tree()
    for node in (("button", "Roll 2 dice of 6 sides", None), ("button", "Switch To Expert Mode", None),
                 ("menubar", "", None), ("menuitem", "Menu", None), ("menuitem", "Help", None),
                 ("textbox", "", total.group(0))):
        check(node in tree, "the browser's accessibility tree has no %s" % (node,))

    page.click_on("SwitchToExpert")
    for name, text in (("NumOfDice", "3"), ("DiceSize", "6"), ("Modifier", "+2")):
        page.click_on(name)
        page.ctrl("a")
        page.key(text)
    page.click_on("Roll")
    total = wait_for(lambda: re.fullmatch(r"Result: (\d+) from 3d6, Modifier: \+2", page.text_of("ExpertResult") or ""),
                     3, lambda: "a total of 3d6+2 (the result reads %r)" % page.text_of("ExpertResult"))
    check(5 <= int(total.group(1)) <= 20, "3d6+2 gave %s" % total.group(1))

    # An error names the box, and Enter closes it with the keys back there.
    page.click_on("NumOfDice")
    page.ctrl("a")
    page.key("x")
    page.click_on("Roll")
    message = wait_for(lambda: [w for w in page.windows() if w["title"] not in (MAIN_TITLE, "")], WAIT, "the error message")
    check(any('The number of dice, "x", is not a number.' in (e["text"] or "")
              for e in page.elements("qt_msgbox_label")), "the message does not say what is wrong")
    page.key(Keys.ENTER)
    wait_for(lambda: len(page.windows()) == 1, WAIT, "Enter to close the message")
    # Typed markup is quoted in the message, and stays text in the page.
    page.key("<img src=x onerror=\"window.injected=1\">")
    page.click_on("Roll")
    wait_for(lambda: any("<img src=x" in (e["text"] or "") for e in page.elements("qt_msgbox_label")), WAIT,
             "the message to quote the typed markup")
    check(not page.driver.execute_script(
        "return window.injected || document.getElementById('qt-shadow-container').shadowRoot.querySelector('img[src=x]')"),
        "text typed into a box became markup of the page")
    page.key(Keys.ENTER)
    wait_for(lambda: len(page.windows()) == 1, WAIT, "Enter to close the second message")
    page.key("4")
    page.click_on("Roll")
    wait_for(lambda: re.fullmatch(r"Result: \d+ from 4d6, Modifier: \+2", page.text_of("ExpertResult") or ""), WAIT,
             lambda: "the 4 typed after the message to land in How Many Dice? (the result reads %r)"
             % page.text_of("ExpertResult"))

    # About, from the menu by the pointer, and Esc.
    help_item = next(e for e in page.elements("QAction") if e["text"] == "Help")
    page.click(help_item["x"] + help_item["width"] / 2, help_item["y"] + help_item["height"] / 2)
    wait_for(lambda: len(page.windows()) > 1, WAIT, "the Help menu to open")
    page.click(help_item["x"] + 20, help_item["y"] + help_item["height"] + 11)
    about = wait_for(lambda: page.window("About Rulvane"), WAIT, "the About window")
    check(centred(about), "About is not centred: %s" % about)
    page.key(Keys.ESCAPE)
    wait_for(lambda: page.window("About Rulvane") is None, WAIT, "Esc to close About")

    page.ctrl("q")
    wait_for(lambda: "Rulvane has ended." in page.driver.find_element("id", "message").text, WAIT,
             "the page to say that Rulvane has ended after Ctrl+Q")
    check(page.driver.find_element("id", "again").is_displayed(), "the page offers no new start")
    check(not page.windows(), "windows are left in the page: %s" % page.windows())
    return seconds


def the_click_and_the_timer(page, _dark):
    """A click dismisses the splash; closing Main ends the program. Then,
    started again, the splash goes by itself after its ten seconds."""
    splash, _ = splash_up(page)
    page.click(splash["x"] + splash["width"] / 2, splash["y"] + splash["height"] / 2)
    main = main_up(page)
    page.click(main["x"] + main["width"] - 12, main["y"] + 12)  # the title bar's close button
    wait_for(lambda: "Rulvane has ended." in page.driver.find_element("id", "message").text, WAIT,
             "the page to say that Rulvane has ended after Main closed")
    page.driver.find_element("id", "again").click()
    splash_up(page)
    # Seen a little after it showed, on a busy machine maybe a while after:
    # half its time later it is still there, and then it goes by itself.
    time.sleep(5)
    check(page.window(MAIN_TITLE) is None, "the splash went before its ten seconds")
    main_up(page)


def the_rules(driver, base, test):
    """One test program of the pure rules, as a page: it must end, and pass."""
    driver.get("%s/qtest.html?test=%s" % (base, test))
    output = lambda: driver.execute_script("return window.qtestOutput")
    wait_for(lambda: any(line.startswith(("********* Finished testing", "could not start")) for line in output()), 120,
             lambda: "%s to finish (it printed %s)" % (test, output()[-5:]))
    totals = next((line for line in output() if line.startswith("Totals:")), "")
    check(re.match(r"Totals: \d+ passed, 0 failed", totals),
          "%s in the browser: %s" % (test, "\n".join(l for l in output() if "FAIL" in l or "Loc:" in l or "Actual" in l
                                                       or "Expected" in l) or totals))
    return totals


def main():
    build = os.path.abspath(sys.argv[1])
    site = os.path.join(build, "site")
    server = serve(build)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    failures = 0
    rules = Page(url + "qtest.html", 1, False)
    try:
        for test in ("tst_rangeroll", "tst_expertroll"):
            try:
                print("PASS web, %s: %s" % (test, the_rules(rules.driver, url.rstrip("/"), test)))
            except Failure as failure:
                failures += 1
                print("FAIL web, %s: %s" % (test, failure))
    finally:
        rules.close()
    runs = [("ratio 1, light", 1, False, the_program), ("ratio 2, light", 2, False, the_program),
            ("ratio 1, dark", 1, True, the_program), ("ratio 2, dark", 2, True, the_program),
            ("a click and the timer", 1, False, the_click_and_the_timer)]
    for name, ratio, dark, run in runs:
        page = Page(url, ratio, dark)
        try:
            seconds = run(page, dark)
            errors = page.errors()
            check(not errors, "the console has errors: %s" % errors)
            print("PASS web, %s: %s%s" % (name, " ".join(run.__doc__.split()),
                                          " (splash %.1f s after the page opened)" % seconds if seconds else ""))
        except Failure as failure:
            failures += 1
            page.driver.save_screenshot(os.path.join(site, "..", "failed-%s.png" % re.sub(r"\W+", "-", name)))
            print("FAIL web, %s: %s" % (name, failure))
        finally:
            page.close()
    server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
