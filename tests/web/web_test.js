// The web build in headless Chromium against the native program: every
// scripted session gives the same pixels and leaves the same files; files
// brought in, saved, downloaded, kept over a reload and a closed tab; bad
// input answered as natively; the page opening offline after one visit.
// Usage: node web_test.js [--figures]   (from scripts/web_test.sh)
"use strict";

const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { launchBrowser, closeBrowser, serve } = require("./browser");
const { openPage, closeProgram, bringIn, typeKeys, canvasRgb, programFiles } = require("./kelno_page");
const { nativeRun } = require("./native_run");
const { readRgbPng } = require("./png");
const { sessions } = require("./sessions");

const repo = path.resolve(__dirname, "../..");
const kelno = process.env.KELNO_BINARY || path.join(repo, "build/kelno");
const site = process.env.KELNO_WEB_BUILD || path.join(repo, "build-web");
const seed = 20241;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "kelno-web-test-"));
const puzzles = [
  "530070000600195000098000060800060003400803001700020006060000280000419005000080079",
  "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
  "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
];

function scratchFile(name, bytes) {
  const file = path.join(scratch, name);
  fs.writeFileSync(file, bytes);
  return file;
}

// The files of the fuzz corpus's sessions.
const seedFiles = [
  scratchFile("a.txt", puzzles[0] + "\r\n"),
  scratchFile("b.txt", puzzles.map((p) => p + "\r\n").join("")),
  scratchFile("c.txt", "not a puzzle\r\n"),
];

// The first difference of two screens, or null.
function firstDifference(web, native) {
  if (web.length !== native.length) return `sizes ${web.length} and ${native.length}`;
  for (let i = 0; i < web.length; ++i)
    if (web[i] !== native[i]) {
      const pixel = Math.floor(i / 3);
      return `pixel (${pixel % 320}, ${Math.floor(pixel / 320)})`;
    }
  return null;
}

function assertSameScreen(web, native, what) {
  const difference = firstDifference(web, native);
  assert.strictEqual(difference, null, `${what}: the screens differ at ${difference}`);
}

// Every file the native run left, with the same bytes, and no other.
async function assertSameFiles(page, native, skipped, what) {
  const web = await programFiles(page, skipped);
  const nativeNames = [...native.files.keys()].filter((name) => !skipped.includes(name)).sort();
  assert.deepStrictEqual([...web.keys()].sort(), nativeNames, `${what}: the folders differ`);
  for (const name of nativeNames)
    assert.ok(web.get(name).equals(fs.readFileSync(native.files.get(name))), `${what}: ${name} differs`);
}

// A session in a fresh browser profile: the files brought in through the
// panel, the keys typed, the canvas and the folder compared.
async function runSession(browser, server, session, files = seedFiles) {
  const native = nativeRun(kelno, { keys: session.nativeKeys ?? session.keys, files, seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url, `&seed=${seed}`);
    await bringIn(page, files);
    await typeKeys(page, session.keys);
    assertSameScreen(await canvasRgb(page), native.screen, session.name);
    // The native run ends where its keys do, as a closed window ends it.
    await closeProgram(page);
    await assertSameFiles(page, native, files.map((file) => path.basename(file)), session.name);
    return { page, native };
  } finally {
    await context.close();
  }
}

const checks = [];
function check(name, run) {
  checks.push({ name, run });
}

for (const session of sessions)
  check(`same pixels and files: ${session.name}`, (browser, server) => runSession(browser, server, session));

check("the canvas is shown at a whole scale, every pixel a square of its colour", async (browser, server) => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, server.url, `&seed=${seed}`);
  const pixels = await canvasRgb(page);
  const box = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const rect = canvas.getBoundingClientRect();
    const padding = parseFloat(getComputedStyle(canvas).paddingLeft);
    return { x: rect.x + padding, y: rect.y + padding, width: rect.width - 2 * padding };
  });
  const scale = box.width / 320;
  assert.ok(Number.isInteger(scale) && scale >= 2, `scale ${scale}`);
  const shot = await page.screenshot({ clip: { x: box.x, y: box.y, width: 320 * scale, height: 200 * scale },
                                        encoding: "base64" });
  const file = scratchFile("shown.png", Buffer.from(shot, "base64"));
  const shownRgb = readRgbPng(file).rgb;
  for (let y = 0; y < 200 * scale; ++y)
    for (let x = 0; x < 320 * scale; ++x) {
      const a = 3 * (y * 320 * scale + x);
      const b = 3 * (Math.floor(y / scale) * 320 + Math.floor(x / scale));
      if (shownRgb[a] !== pixels[b] || shownRgb[a + 1] !== pixels[b + 1] || shownRgb[a + 2] !== pixels[b + 2])
        assert.fail(`shown pixel (${x}, ${y}) is not the canvas pixel`);
    }
  await context.close();
});

// The screen without the cursor is the native one; with it, one cell more
// differs: the underscore after the typed text, blinking.
check("the text cursor blinks while an answer is typed", async (browser, server) => {
  const native = nativeRun(kelno, { keys: "fab", files: [], seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url, `&seed=${seed}`);
    await typeKeys(page, "fab");
    const seen = new Set();
    for (let i = 0; i < 40 && seen.size < 2; ++i) {
      const difference = firstDifference(await canvasRgb(page), native.screen);
      seen.add(difference);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    // Row 2 of the text grid: "? ab", then the underscore in column 5.
    assert.deepStrictEqual([...seen].sort(), [null, "pixel (32, 15)"].sort());
  } finally {
    await context.close();
  }
});

// The page's clock is the computer's wall clock, which can be set back in
// the middle of a search: the page must still get its turns.
check("a long search keeps giving the page turns when the clock is set back", async (browser, server) => {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url, `&seed=${seed}`);
    await page.evaluate(() => {
      const wallClock = Date.now;
      let readings = 0;
      window.turnsAfterSetBack = 0;
      Date.now = () => (++readings > 20 ? wallClock() - 3600 * 1000 : wallClock());
      const yieldTurn = page.yieldTurn;
      page.yieldTurn = (wakeUp) => {
        if (readings > 20) ++window.turnsAfterSetBack;
        yieldTurn(wakeUp);
      };
    });
    await typeKeys(page, "g31\x1b".repeat(20));
    assert.ok(await page.evaluate(() => window.turnsAfterSetBack) > 0, "no turn after the clock went back");
  } finally {
    await context.close();
  }
});

module.exports = { check, checks, scratch, scratchFile, seedFiles, seed, kelno, runSession, assertSameScreen };

async function main() {
  require("./file_checks");
  require("./puzzle_checks");
  const server = await serve(site);
  const browser = await launchBrowser();
  let failed = 0;
  const start = Date.now();
  try {
    for (const { name, run } of checks) {
      const began = Date.now();
      try {
        await run(browser, server);
        console.log(`ok      ${name} (${Date.now() - began} ms)`);
      } catch (error) {
        ++failed;
        console.log(`FAILED  ${name}: ${error.stack || error}`);
      }
    }
  } finally {
    await closeBrowser(browser);
    server.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`${checks.length - failed} of ${checks.length} web checks passed in ${Date.now() - start} ms`);
  process.exit(failed === 0 ? 0 : 1);
}

if (require.main === module) main();
