// Debian's chromium, headless, driven by puppeteer-core; the built page
// served from build-web/ on 127.0.0.1 by Python's http.server.
"use strict";

const { execFileSync, spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (error) {
      // not this name
    }
  }
  throw new Error("chromium is not on the PATH");
}

async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kelno-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), args, headless: true,
                                           defaultViewport: { width: 1280, height: 800 } });
  browser.profile = profile;
  return browser;
}

async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true });
}

// Serves the folder on a free port; resolves to { url, stop }.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0"],
                         { cwd: folder, stdio: ["ignore", "pipe", "ignore"] });
    let output = "";
    server.stdout.on("data", (data) => {
      output += data;
      const port = /port (\d+)/.exec(output);
      if (port) resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error(`http.server ended: ${code}`)));
  });
}

module.exports = { launchBrowser, closeBrowser, serve };
