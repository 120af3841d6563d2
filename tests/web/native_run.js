// The native program run headless on the same keys, in a new folder under
// `parent` (which the caller removes) holding the same files, with `args`
// on its command line: its final screen and the files it leaves.
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { readRgbPng } = require("./png");

function nativeRun(kelno, { keys, files, seed, parent, args = [] }) {
  const folder = fs.mkdtempSync(path.join(parent, "native-"));
  for (const file of files) fs.copyFileSync(file, path.join(folder, path.basename(file)));
  const start = process.hrtime.bigint();
  execFileSync(kelno, args, {
    cwd: folder,
    input: Buffer.from(keys, "latin1"),
    env: { ...process.env, KELNO_HEADLESS: "1", KELNO_SEED: String(seed), KELNO_SCREENSHOT: "screen.png" },
    stdio: ["pipe", "ignore", "ignore"],
    maxBuffer: 1 << 20,
  });
  const milliseconds = Number(process.hrtime.bigint() - start) / 1e6;
  const screen = readRgbPng(path.join(folder, "screen.png")).rgb;
  fs.rmSync(path.join(folder, "screen.png"));
  const left = new Map();
  for (const name of fs.readdirSync(folder)) left.set(name, path.join(folder, name));
  return { screen, files: left, folder, milliseconds };
}

module.exports = { nativeRun };
