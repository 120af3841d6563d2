// Figures of the web build for its notes, printed as text: the size of the
// page's files (and compressed), the time from load to the menu, and the
// speed of the program in the page against the native build on the same
// keys, with the longest the program held the page without a turn for the
// browser.
// With a folder named, it also takes screenshots of the whole page there:
// the menu and the step-through after a file brought in.
// Usage: node figures.js [SCREENSHOT_FOLDER]   (after scripts/web_test.sh)
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { launchBrowser, closeBrowser, serve } = require("./browser");
const { openPage, bringIn, waitIdle } = require("./kelno_page");
const { nativeRun } = require("./native_run");

const repo = path.resolve(__dirname, "../..");
const kelno = path.join(repo, "build/kelno");
const site = path.join(repo, "build-web");
const seed = 1;
// Runs of each case, native and in the page, of which the fastest counts:
// the machine is shared.
const runs = 5;
const pageFiles = ["index.html", "style.css", "page.js", "kelno.js", "kelno.wasm", "sw.js",
                   "manifest.webmanifest", "icon-192.png", "icon-512.png"];

function sizes() {
  let total = 0;
  let compressed = 0;
  for (const name of pageFiles) {
    const bytes = fs.readFileSync(path.join(site, name));
    total += bytes.length;
    compressed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { total, compressed };
}

// The keys go to the page as one burst of key events; the time runs until
// the program waits for a key again with none left, taken when it calls the
// page to wait rather than when a poll of the page sees it waiting. The
// longest stretch the program held the page without giving the browser a
// turn is taken from the page's own calls: from each wake-up of the program
// to its next wait or yield.
async function timeInPage(page, keys) {
  return page.evaluate(async (keys) => {
    const codes = { "\r": "Enter", "\x1b": "Escape" };
    let longest = 0;
    let resumed = performance.now();
    let waitingSince = 0;
    const wrap = (suspend) => (first, second) => {
      const now = performance.now();
      longest = Math.max(longest, now - resumed);
      if (second && page.presses.length === 0) waitingSince = now;
      const wakeUp = second || first;
      const woken = () => { resumed = performance.now(); wakeUp(); };
      return second ? suspend(first, woken) : suspend(woken);
    };
    const { waitForPress, yieldTurn } = page;
    page.waitForPress = wrap(waitForPress);
    page.yieldTurn = wrap(yieldTurn);
    const start = performance.now();
    for (const key of keys) {
      const name = codes[key] || key;
      document.getElementById("screen").dispatchEvent(
        new KeyboardEvent("keydown", { key: name, code: name, bubbles: true }));
    }
    while (!page.idle()) await new Promise((resolve) => setTimeout(resolve, 1));
    const milliseconds = waitingSince - start;
    Object.assign(page, { waitForPress, yieldTurn });
    return { milliseconds, longest };
  }, keys);
}

function bestOf(times, run) {
  let best = null;
  for (let i = 0; i < times; ++i) {
    const result = run();
    if (!best || result.milliseconds < best.milliseconds) best = result;
  }
  return best;
}

async function bestInPage(browser, server, files, before, keys) {
  let best = null;
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.url, `&seed=${seed}`);
    if (files.length) await bringIn(page, files);
    if (before) await timeInPage(page, before);
    const result = await timeInPage(page, keys);
    if (!best || result.milliseconds < best.milliseconds) best = result;
    await context.close();
  }
  return best;
}

async function screenshots(browser, server, puzzle, folder) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, server.url, "");
  await page.screenshot({ path: path.join(folder, "web-menu.png") });
  await bringIn(page, [puzzle]);
  await timeInPage(page, "lfive\rsa     ");
  await page.screenshot({ path: path.join(folder, "web-step-through.png") });
  await context.close();
}

async function main() {
  const { total, compressed } = sizes();
  console.log(`page files: ${total} bytes, ${compressed} gzip-compressed (${pageFiles.join(", ")})`);
  const server = await serve(site);
  const browser = await launchBrowser();
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext();
    loads.push((await openPage(context, server.url, "")).loadMilliseconds);
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`load to menu: median ${loads[2]} ms of ${loads.join(", ")}`);

  const work = fs.mkdtempSync(path.join(os.tmpdir(), "kelno-figures-"));
  const fiveStars = path.join(work, "five.txt");
  fs.writeFileSync(fiveStars, "200750804009000000300006010004307002700000006100508400020400008000000300507039001\r\n");
  const big = path.join(work, "big.txt");
  fs.writeFileSync(big, Buffer.alloc(100 << 20, "x"));
  const cases = [
    { name: "20 hard puzzles generated through the menu", files: [], before: "", keys: "g31\x1b".repeat(20) },
    { name: "20 hard puzzles more, after 40 (the browser's optimising compiler has the generator by then)",
      files: [], before: "g31\x1b".repeat(40), keys: "g31\x1b".repeat(20) },
    { name: "256 editor keys on a given, lc1 off (the engine solves)", files: [fiveStars], before: "lfive\rdb",
      keys: "2".repeat(256) },
    { name: "256 editor keys more, after the same 256 (the browser's optimising compiler has the solver by then)",
      files: [fiveStars], before: "lfive\rdb" + "2".repeat(256), keys: "2".repeat(256) },
    { name: "a 100 MB file of one record read", files: [big], before: "", keys: "lbig\r" },
  ];
  for (const c of cases) {
    const native = bestOf(runs, () => nativeRun(kelno, { keys: c.before + c.keys, files: c.files, seed, parent: work }));
    const nativeStart = bestOf(runs, () => nativeRun(kelno, { keys: c.before, files: c.files, seed, parent: work }));
    const web = await bestInPage(browser, server, c.files, c.before, c.keys);
    const nativeMs = native.milliseconds - nativeStart.milliseconds;
    console.log(`${c.name}: native ${nativeMs.toFixed(1)} ms, page ${web.milliseconds.toFixed(1)} ms ` +
                `(${(web.milliseconds / nativeMs).toFixed(2)}x); the longest the program held the page ` +
                `${web.longest.toFixed(0)} ms`);
  }
  if (process.argv[2]) await screenshots(browser, server, fiveStars, process.argv[2]);
  fs.rmSync(work, { recursive: true, force: true });
  await closeBrowser(browser);
  server.stop();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
