// The page as a test uses it: opened at a seed, files brought in through
// its panel, keys typed as a person types them, the canvas and the
// program's folder read back.
"use strict";

// Key scripts are the headless program's bytes; "{Name}" is a key of the
// browser's own (an arrow key, say), which a headless run cannot type.
function keyTokens(keys) {
  return keys.match(/\{\w+\}|[\s\S]/g) || [];
}

const namedBytes = { "\r": "Enter", "\x1b": "Escape", "\b": "Backspace" };

async function openPage(context, site, query = "") {
  const page = await context.newPage();
  page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
  const start = Date.now();
  await page.goto(`${site}?no-offline${query}`);
  await waitIdle(page);
  page.loadMilliseconds = Date.now() - start;
  return page;
}

// Until the program waits for a key with none queued, or has ended.
async function waitIdle(page, timeout = 60000) {
  await page.waitForFunction(() => window.page && (window.page.idle() || window.page.state === "ended"),
                             { timeout, polling: 10 });
}

// As the closing of the tab does: the program ends as a closed window ends it.
async function closeProgram(page) {
  await page.evaluate(() => closeProgram());
  await page.waitForFunction(() => window.page.state === "ended", { timeout: 10000 });
}

// Until every file is listed and the browser has stored it, or one was
// refused.
async function bringIn(page, paths) {
  const input = await page.$("#bring-in");
  await input.uploadFile(...paths);
  const names = paths.map((file) => require("path").basename(file));
  await page.waitForFunction((wanted) => {
    const items = [...document.querySelectorAll("#file-list .name")].map((item) => item.textContent);
    const status = document.getElementById("status").textContent;
    return (wanted.every((name) => items.includes(name)) && status.includes("brought in")) || status.includes("not");
  }, { timeout: 60000 }, names);
}

async function typeKeys(page, keys) {
  for (const token of keyTokens(keys)) {
    if (token.length > 1) await page.keyboard.press(token.slice(1, -1));
    else if (namedBytes[token]) await page.keyboard.press(namedBytes[token]);
    else await page.keyboard.type(token);
  }
  await waitIdle(page);
}

async function canvasRgb(page) {
  const rgba = Buffer.from(await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
    return btoa(text);
  }), "base64");
  const rgb = Buffer.alloc((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) rgba.copy(rgb, j, i, i + 3);
  return rgb;
}

// name -> bytes of every file in the program's folder but those skipped.
async function programFiles(page, skipped = []) {
  const files = await page.evaluate((skip) => programFiles().filter((name) => !skip.includes(name)).map((name) => {
    const bytes = FS.readFile(name);
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return [name, btoa(text)];
  }), skipped);
  return new Map(files.map(([name, base64]) => [name, Buffer.from(base64, "base64")]));
}

module.exports = { openPage, waitIdle, closeProgram, bringIn, typeKeys, canvasRgb, programFiles };
