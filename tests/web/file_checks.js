// The program's folder in the browser: files brought in, saved, downloaded,
// kept over a reload and a closed tab; bad files and names.
"use strict";

const assert = require("assert");
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { check, scratch, scratchFile, seedFiles, seed, kelno, runSession, assertSameScreen } = require("./web_test");
const { openPage, waitIdle, bringIn, typeKeys, canvasRgb, programFiles } = require("./kelno_page");
const { nativeRun } = require("./native_run");

const query = `&seed=${seed}`;


async function reopen(context, server) {
  return openPage(context, server.url, query);
}

function assertScreenOf(native, web, what) {
  assertSameScreen(web, native.screen, what);
}

check("a file saved with f downloads with the same bytes, and both stay after a reload", async (browser, server) => {
  const native = nativeRun(kelno, { keys: "la\rfmine\r", files: seedFiles, seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    let page = await reopen(context, server);
    await bringIn(page, [seedFiles[0]]);
    await typeKeys(page, "la\rfmine\r");
    const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior",
                       { behavior: "allow", downloadPath: downloads, browserContextId: context.id });
    await page.waitForSelector("#file-list a[download='mine.txt']");
    await page.click("#file-list a[download='mine.txt']");
    const downloaded = path.join(downloads, "mine.txt");
    for (let i = 0; i < 100 && !fs.existsSync(downloaded); ++i) await new Promise((r) => setTimeout(r, 50));
    assert.ok(fs.readFileSync(downloaded).equals(fs.readFileSync(native.files.get("mine.txt"))),
              "the download is not the native save");

    await page.reload();
    await waitIdle(page);
    const kept = await programFiles(page);
    assert.ok(kept.get("a.txt")?.equals(fs.readFileSync(seedFiles[0])), "a.txt was not kept");
    assert.ok(kept.get("mine.txt")?.equals(fs.readFileSync(downloaded)), "mine.txt was not kept");
    await typeKeys(page, "lmine\rs");
    const loaded = nativeRun(kelno, { keys: "lmine\rs", files: [native.files.get("mine.txt")], seed, parent: scratch });
    assertScreenOf(loaded, await canvasRgb(page), "mine.txt loaded after the reload");
  } finally {
    await context.close();
  }
});

check("a tab closed in the editor leaves recovery.txt with the edited puzzle", async (browser, server) => {
  const keys = "la\rd1iy2jk3m";
  const native = nativeRun(kelno, { keys, files: seedFiles, seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    const page = await reopen(context, server);
    await bringIn(page, [seedFiles[0]]);
    await typeKeys(page, keys);
    await page.close({ runBeforeUnload: true });
    const again = await reopen(context, server);
    const kept = await programFiles(again);
    const expected = fs.readFileSync(native.files.get("recovery.txt"));
    assert.ok(kept.get("recovery.txt")?.equals(expected), `recovery.txt is ${kept.get("recovery.txt")}`);
    // The copy a closing tab writes at once, where the stored folder may
    // not have had the time.
    const copy = await again.evaluate(() => localStorage.getItem("kelno-recovery.txt"));
    assert.strictEqual(copy, expected.toString("latin1"));
    await typeKeys(again, "lrecovery\rs");
    const loaded = nativeRun(kelno, { keys: "lrecovery\rs", files: [native.files.get("recovery.txt")], seed, parent: scratch });
    assertScreenOf(loaded, await canvasRgb(again), "recovery.txt loaded after reopening");
  } finally {
    await context.close();
  }
});

// The reader's worst cases: one record of 100 MB, which it reads to the end
// (keeping the page answering), and bytes of every value.
function bigFile() {
  const file = path.join(scratch, "big.txt");
  const block = Buffer.alloc(1 << 20, "7");
  const out = fs.openSync(file, "w");
  for (let i = 0; i < 100; ++i) fs.writeSync(out, block);
  fs.closeSync(out);
  return file;
}

function binaryFile() {
  let bytes = Buffer.alloc(0);
  for (let i = 0; bytes.length < 1 << 16; ++i)
    bytes = Buffer.concat([bytes, crypto.createHash("sha256").update(String(i)).digest()]);
  return scratchFile("bin.txt", bytes);
}

check("a file of 100 MB brought in is answered as natively", async (browser, server) => {
  await runSession(browser, server, { name: "100 MB", keys: "lbig\r" }, [bigFile()]);
});

// A closing tab gives no second turn: the program must have ended, with
// recovery.txt written, before the page's pagehide handler returns; in a
// key wait and in the middle of reading a long record alike.
check("closing the tab ends the program at once", async (browser, server) => {
  const context = await browser.createBrowserContext();
  try {
    // The second is closed while big.txt is read: the puzzle is a.txt's still.
    for (const [keys, nativeKeys, inKeyWait] of [["la\rd2", "la\rd2", true], ["la\rlbig\r", "la\r", false]]) {
      const files = [seedFiles[0], path.join(scratch, "big.txt")];
      const native = nativeRun(kelno, { keys: nativeKeys, files, seed, parent: scratch });
      const page = await reopen(context, server);
      await bringIn(page, files);
      if (inKeyWait) await typeKeys(page, keys);
      else for (const key of keys) await page.keyboard.press(key === "\r" ? "Enter" : key);
      const ended = await page.evaluate(() => {
        window.dispatchEvent(new PageTransitionEvent("pagehide"));
        return [page.state, localStorage.getItem("kelno-recovery.txt")];
      });
      const expected = fs.readFileSync(native.files.get("recovery.txt"), "latin1");
      assert.deepStrictEqual(ended, ["ended", expected], keys);
      await page.close();
    }
  } finally {
    await context.close();
  }
});

check("a file of binary bytes brought in is answered as natively", async (browser, server) => {
  await runSession(browser, server, { name: "binary", keys: "lbin\r1\r" }, [binaryFile()]);
});

// The page says "brought in" once the file is in IndexedDB, where a closed
// tab keeps it, not once the program's folder in memory has it.
check("a file is said brought in only once the browser has stored it", async (browser, server) => {
  const context = await browser.createBrowserContext();
  try {
    const page = await reopen(context, server);
    // Each store waits until the test lets it run, as a slow disk makes it.
    await page.evaluate(() => {
      window.heldStores = [];
      const syncfs = FS.syncfs;
      FS.syncfs = (populate, done) => {
        if (populate) return syncfs.call(FS, populate, done);
        window.heldStores.push(() => syncfs.call(FS, populate, done));
      };
    });
    const input = await page.$("#bring-in");
    await input.uploadFile(seedFiles[0]);
    await page.waitForFunction(() => window.heldStores.length > 0, { timeout: 10000 });
    const waiting = await page.$eval("#status", (line) => line.textContent);
    assert.doesNotMatch(waiting, /brought in/, "said before the browser stored it");
    await page.evaluate(() => window.heldStores.shift()());
    await page.waitForFunction(() => document.getElementById("status").textContent.includes("brought in"),
                               { timeout: 10000 });
    const stored = await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open("/kelno");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const read = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/kelno/a.txt");
        read.onerror = () => reject(read.error);
        read.onsuccess = () => resolve(read.result ? Array.from(read.result.contents) : null);
      };
    }));
    assert.ok(stored && Buffer.from(stored).equals(fs.readFileSync(seedFiles[0])), "a.txt is not in IndexedDB");
  } finally {
    await context.close();
  }
});

check("a name the program cannot ask for is refused by the panel", async (browser, server) => {
  const context = await browser.createBrowserContext();
  try {
    const page = await reopen(context, server);
    for (const name of ["collection.txt", ".hidden.txt", "notes.dat"]) {
      const file = scratchFile(name, fs.readFileSync(seedFiles[0]));
      await bringIn(page, [file]);
      const status = await page.$eval("#status", (line) => line.textContent);
      assert.match(status, /was not brought in/, name);
      assert.ok(!(await programFiles(page)).has(name), `${name} was brought in`);
    }
  } finally {
    await context.close();
  }
});

check("after one visit the page opens and runs offline", async (browser, server) => {
  const native = nativeRun(kelno, { keys: "g1", files: [], seed, parent: scratch });
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(`${server.url}?seed=${seed}`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    await waitIdle(page);
    await typeKeys(page, "g1");
    assertScreenOf(native, await canvasRgb(page), "offline");
  } finally {
    await context.close();
  }
});
