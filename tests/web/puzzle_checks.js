// Puzzles as people have them: a collection of LF lines brought in and read
// a puzzle a line, and a puzzle pasted into the page, each as the native
// program reads it.
"use strict";

const assert = require("assert");
const fs = require("fs");
const path = require("path");
const { check, scratch, scratchFile, seed, kelno, assertSameScreen } = require("./web_test");
const { openPage, waitIdle, bringIn, typeKeys, canvasRgb, programFiles } = require("./kelno_page");
const { nativeRun } = require("./native_run");

const repo = path.resolve(__dirname, "../..");
const collection = fs.readFileSync(path.join(repo, "tests/data/norvig_top95.txt"));
const lines = collection.toString("latin1").split("\n").filter((line) => line.length > 0);
const query = `&seed=${seed}`;

async function status(page) {
  return page.$eval("#status", (line) => line.textContent);
}

check("a collection of LF lines brought in shows its count and loads record 95 as natively", async (browser, server) => {
  assert.strictEqual(lines.length, 95);
  const file = scratchFile("top95.txt", collection);
  const keys = "ltop95\r95\rs";
  const native = nativeRun(kelno, { keys, files: [file], seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url, query);
    await bringIn(page, [file]);
    assert.strictEqual(await status(page), "\"top95.txt\" brought in, 95 puzzles: load it with \"l\" and top95");
    await typeKeys(page, keys);
    assertSameScreen(await canvasRgb(page), native.screen, "record 95");
  } finally {
    await context.close();
  }
});

// The page's start on pasted.txt is the native program's `kelno pasted.txt`:
// the same screen after the same keys, the puzzle in recovery.txt.
async function assertStartedOn(page, puzzle, what) {
  await typeKeys(page, "s");
  const pasted = scratchFile("pasted.txt", puzzle + "\r\n");
  const native = nativeRun(kelno, { keys: "s", files: [pasted], seed, parent: scratch, args: ["pasted.txt"] });
  assertSameScreen(await canvasRgb(page), native.screen, what);
  const files = await programFiles(page);
  assert.ok(files.get("pasted.txt")?.equals(fs.readFileSync(pasted)), `${what}: pasted.txt is ${files.get("pasted.txt")}`);
}

async function pasteIntoField(page, text) {
  await page.click("#paste-text");
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
}

async function pasteOnScreen(page, text) {
  await page.focus("#screen");
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    document.getElementById("screen").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  }, text);
}

check("a puzzle pasted into the field or on the screen starts the program on it", async (browser, server) => {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url, query);
    // The puzzle of the program's own session first, which the restart keeps.
    const first = lines[0].slice(0, 81);
    const kept = scratchFile("kept.txt", first + "\r\n");
    await bringIn(page, [kept]);
    await typeKeys(page, "lkept\rd5");
    const edited = nativeRun(kelno, { keys: "lkept\rd5", files: [kept], seed, parent: scratch });

    const second = lines[1].slice(0, 81);
    let restarted = page.waitForNavigation();
    await pasteIntoField(page, `  ${second}\t2.5 `);
    await restarted;
    await waitIdle(page);
    assert.strictEqual(await status(page), "started on the puzzle of pasted.txt");
    const recovery = (await programFiles(page)).get("recovery.txt");
    assert.ok(recovery?.equals(fs.readFileSync(edited.files.get("recovery.txt"))), `recovery.txt is ${recovery}`);
    await assertStartedOn(page, second.replace(/\./g, "0"), "pasted into the field");

    const third = lines[94].slice(0, 81);
    restarted = page.waitForNavigation();
    await pasteOnScreen(page, third);
    await restarted;
    await waitIdle(page);
    await assertStartedOn(page, third.replace(/\./g, "0"), "pasted on the screen");
  } finally {
    await context.close();
  }
});

// Nothing is written and the program goes on where it was.
check("pasted text that holds no puzzle is refused and the program runs on", async (browser, server) => {
  const native = nativeRun(kelno, { keys: "d5", files: [], seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url, query);
    await typeKeys(page, "d5");
    // A field holds one line; a paste may hold several.
    const oneLine = ["", "not a puzzle", lines[0].slice(0, 80), `${lines[0].slice(0, 81)}1`];
    for (const text of oneLine) {
      await page.$eval("#paste-text", (field) => { field.value = ""; });
      await pasteIntoField(page, text);
      assert.match(await status(page), /^no puzzle in what was pasted/, JSON.stringify(text));
    }
    for (const text of [...oneLine, `${lines[0]}\n${lines[1]}`]) {
      await pasteOnScreen(page, text);
      assert.match(await status(page), /^no puzzle in what was pasted/, JSON.stringify(text));
    }
    assert.strictEqual(await page.evaluate(() => page.state), "running");
    assert.ok(!(await programFiles(page)).has("pasted.txt"), "pasted.txt was written");
    await page.focus("#screen");
    await waitIdle(page);
    assertSameScreen(await canvasRgb(page), native.screen, "the editor after the refusals");
  } finally {
    await context.close();
  }
});
