// The page around the program: the canvas and its keys, the beep, the files
// panel, and the program's folder kept in the browser (IndexedDB through
// Emscripten's IDBFS, with recovery.txt also in localStorage, which a
// closing tab can still write). kelno.js, loaded after this, runs the
// program with the Module defined here.
"use strict";

var folder = "/kelno";
var recoveryName = "recovery.txt";
var recoveryCopy = "kelno-recovery.txt";
var pastedName = "pasted.txt";
// The loader counts no further (src/files/puzzle_count.h).
var mostPuzzles = 30000;
// The file the program is started on, kept over the reload that starts it.
var startFileKey = "kelno-start-file";
var screenWidth = 320;
var screenHeight = 200;
// As in the window (src/platform/sdl/window_layout.h): a border of the screen's
// black, in the picture's own pixels.
var pictureBorder = 8;

var canvas = document.getElementById("screen");
var context = canvas.getContext("2d");
var statusLine = document.getElementById("status");
var fileList = document.getElementById("file-list");
var pasteText = document.getElementById("paste-text");
var parameters = new URLSearchParams(location.search);

// ---- the screen, scaled by the largest whole factor that fits ----

function fitScreen() {
  var area = document.getElementById("screen-area");
  var scale = Math.max(1, Math.floor(Math.min(
    area.clientWidth / (screenWidth + 2 * pictureBorder),
    area.clientHeight / (screenHeight + 2 * pictureBorder))));
  canvas.style.width = screenWidth * scale + "px";
  canvas.style.height = screenHeight * scale + "px";
  canvas.style.padding = pictureBorder * scale + "px";
}
window.addEventListener("resize", fitScreen);
fitScreen();

// ---- the program's side (web/library.js calls these) ----

var page = {
  closed: false,
  // Set when the program is ended to be started again on a file.
  restarting: false,
  state: "loading",
  presses: [],
  waiter: null,
  yielded: null,
  channel: new MessageChannel(),
  audio: null,

  present: function (rgba) {
    context.putImageData(new ImageData(rgba, screenWidth, screenHeight), 0, 0);
  },

  // A square wave like the window's, 800 Hz for 150 ms; silent where the
  // browser has no sound or has not allowed it yet.
  beep: function () {
    try {
      if (!page.audio) page.audio = new AudioContext();
      var oscillator = page.audio.createOscillator();
      var gain = page.audio.createGain();
      oscillator.type = "square";
      oscillator.frequency.value = 800;
      gain.gain.value = 0.15;
      oscillator.connect(gain).connect(page.audio.destination);
      oscillator.start();
      oscillator.stop(page.audio.currentTime + 0.15);
    } catch (error) {
      console.warn("no beep:", error);
    }
  },

  nextPress: function () {
    return page.presses.shift();
  },

  waitForPress: function (milliseconds, wakeUp) {
    if (page.presses.length > 0 || page.closed) {
      wakeUp();
      return;
    }
    page.waiter = { wakeUp: wakeUp, timer: setTimeout(page.wake, milliseconds) };
  },

  wake: function () {
    var waiter = page.waiter;
    if (!waiter) return;
    page.waiter = null;
    clearTimeout(waiter.timer);
    waiter.wakeUp();
  },

  // A message comes back at once, without the delay browsers put on
  // timers that follow each other.
  yieldTurn: function (wakeUp) {
    page.yielded = wakeUp;
    page.channel.port2.postMessage(0);
  },

  resumeAfterYield: function () {
    var wakeUp = page.yielded;
    page.yielded = null;
    if (wakeUp) wakeUp();
  },

  fileWritten: function () {
    keepRecoveryCopy();
    storeFolder();
    listFiles();
  },

  report: function (message) {
    showStatus(message);
  },

  ended: function () {
    page.state = "ended";
    if (page.restarting) {
      location.reload();
      return;
    }
    document.getElementById("ended").hidden = false;
    document.getElementById("start-again").focus();
  },

  // True when the program waits for a key and none is queued: tests type
  // their next keys then.
  idle: function () {
    return page.state === "running" && page.waiter !== null && page.presses.length === 0;
  },
};
page.channel.port1.onmessage = page.resumeAfterYield;

// ---- keys ----

function isCommand(event) {
  return event.ctrlKey || event.metaKey || (event.altKey && !event.getModifierState("AltGraph"));
}

function onKey(event) {
  var target = event.target;
  if (page.state !== "running" || isCommand(event) || event.key === "Tab" || target === pasteText) return;
  if (target !== canvas && target !== document.body && (event.key === "Enter" || event.key === " ")) return;
  event.preventDefault();
  if (target !== canvas) canvas.focus();
  if (page.audio && page.audio.state === "suspended") page.audio.resume();
  page.presses.push({ key: event.key, code: event.code });
  page.wake();
}
document.addEventListener("keydown", onKey);
canvas.addEventListener("pointerdown", function () { canvas.focus(); });

// ---- closing the tab ends the program as closing the window does ----

function closeProgram() {
  if (page.state !== "running") return;
  page.closed = true;
  if (page.waiter) page.wake();
  else page.resumeAfterYield();
}
window.addEventListener("pagehide", closeProgram);

// ---- the folder ----

var storing = false;
// The callers waiting for the next store, once one is asked for while a
// store runs; null when none is asked for.
var nextStore = null;

// One store at a time; a file written meanwhile is stored by the next.
// `stored`, when given, is called with the store's error (null once the
// browser has the files in IndexedDB).
function storeFolder(stored) {
  if (storing) {
    nextStore = nextStore || [];
    if (stored) nextStore.push(stored);
    return;
  }
  runStore(stored ? [stored] : []);
}

function runStore(waiting) {
  storing = true;
  FS.syncfs(false, function (error) {
    storing = false;
    if (error) showStatus("the browser did not keep the files: " + error);
    waiting.forEach(function (stored) { stored(error || null); });
    if (nextStore) {
      var next = nextStore;
      nextStore = null;
      runStore(next);
    }
  });
}

function fileExists(name) {
  try {
    return FS.isFile(FS.stat(name).mode);
  } catch (error) {
    return false;
  }
}

function keepRecoveryCopy() {
  try {
    if (fileExists(recoveryName))
      localStorage.setItem(recoveryCopy, FS.readFile(recoveryName, { encoding: "utf8" }));
    else
      localStorage.removeItem(recoveryCopy);
  } catch (error) {
    console.warn("recovery.txt not copied: " + error);
  }
}

// The copy is at least as new as the stored folder: every write of the
// file made it, and a closing tab may have had no time to store the folder.
function restoreRecoveryCopy() {
  var copy = localStorage.getItem(recoveryCopy);
  if (copy !== null) FS.writeFile(recoveryName, copy);
}

function programFiles() {
  return FS.readdir(".").filter(function (name) {
    return name !== "." && name !== ".." && fileExists(name);
  }).sort();
}

function listFiles() {
  fileList.textContent = "";
  programFiles().forEach(function (name) {
    var item = document.createElement("li");
    var label = document.createElement("span");
    label.className = "name";
    label.textContent = name;
    var size = document.createElement("span");
    size.className = "size";
    size.textContent = FS.stat(name).size + " B";
    var download = document.createElement("a");
    download.textContent = "download";
    download.download = name;
    download.href = "#";
    download.addEventListener("click", function () {
      var url = URL.createObjectURL(new Blob([FS.readFile(name)], { type: "text/plain" }));
      download.href = url;
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    });
    var remove = document.createElement("button");
    remove.type = "button";
    remove.textContent = "remove";
    remove.addEventListener("click", function () { removeFile(name); });
    item.append(label, size, download, remove);
    fileList.append(item);
  });
}

function removeFile(name) {
  FS.unlink(name);
  if (name === recoveryName) keepRecoveryCopy();
  storeFolder();
  listFiles();
  showStatus(name + " removed");
  canvas.focus();
}

// The names the program can be asked for: typed at its question, at most 8
// characters of printable ASCII (no comma, not starting with a blank or a
// dot), with ".txt" added unless typed.
function reachableName(name) {
  if (!/^[\x20-\x7e]+$/.test(name) || /[,/]/.test(name) || /^[ .]/.test(name)) return false;
  if (!name.endsWith(".txt")) return false;
  var stem = name.slice(0, -4);
  return name.length <= 8 || (stem.length <= 8 && !stem.endsWith(".txt"));
}

function bringIn(file) {
  if (!reachableName(file.name)) {
    showStatus("\"" + file.name + "\" was not brought in: the program opens .txt files whose name " +
               "before .txt has at most 8 characters, not starting with a dot. Rename it and try again.");
    return;
  }
  file.arrayBuffer().then(function (bytes) {
    FS.writeFile(file.name, new Uint8Array(bytes));
    if (file.name === recoveryName) keepRecoveryCopy();
    listFiles();
    showStatus("\"" + file.name + "\" is being stored in the browser");
    // Brought in only once the browser keeps it: a tab closed before then
    // would lose it.
    storeFolder(function (error) {
      if (error)
        showStatus("\"" + file.name + "\" was not brought in: the browser did not keep it: " + error);
      else
        showStatus("\"" + file.name + "\" brought in" + countText(file.name) + ": load it with \"l\" and " +
                   file.name.slice(0, -4));
    });
  }, function (error) {
    showStatus("\"" + file.name + "\" could not be read: " + error);
  });
}

var bringInput = document.getElementById("bring-in");
bringInput.addEventListener("change", function () {
  Array.prototype.forEach.call(bringInput.files, bringIn);
  bringInput.value = "";
  canvas.focus();
});
document.addEventListener("dragover", function (event) {
  event.preventDefault();
  document.body.classList.add("dropping");
});
document.addEventListener("dragleave", function () { document.body.classList.remove("dropping"); });
document.addEventListener("drop", function (event) {
  event.preventDefault();
  document.body.classList.remove("dropping");
  Array.prototype.forEach.call(event.dataTransfer.files, bringIn);
  canvas.focus();
});

// Calls a function of the program (app/web_main.cpp) on a text. The
// program is waiting meanwhile, and the function runs at once beside it;
// ccall would wait for the program's own wait to end instead.
function callWithText(name, text) {
  var size = lengthBytesUTF8(text) + 1;
  var pointer = Module._malloc(size);
  try {
    stringToUTF8(text, pointer, size);
    return Module["_" + name](pointer);
  } finally {
    Module._free(pointer);
  }
}

// The loader's count, so that a collection of LF lines is seen to be read
// a puzzle a line.
function countText(name) {
  if (page.state === "loading") return "";
  var count = callWithText("kelno_puzzle_count", name);
  if (count < 0) return "";
  if (count === mostPuzzles) return ", " + count + " puzzles or more (the program reaches the first " + count + ")";
  return ", " + count + (count === 1 ? " puzzle" : " puzzles");
}

// ---- a pasted puzzle: kept as pasted.txt, then the program started on it ----

// The program ends as a closed tab ends it (recovery.txt keeps its puzzle)
// and the page starts it again on the file, as `kelno FILE` starts.
function startProgramOn(name) {
  sessionStorage.setItem(startFileKey, name);
  if (page.state !== "running") {
    location.reload();
    return;
  }
  page.restarting = true;
  closeProgram();
}

function loadPasted(text) {
  if (page.state === "loading") {
    showStatus("the program is still starting: paste the puzzle again in a moment");
    return;
  }
  var puzzle = UTF8ToString(callWithText("kelno_pasted_puzzle", text));
  if (!puzzle) {
    showStatus("no puzzle in what was pasted: one line of 81 characters, \"1\" to \"9\" and \"0\" or \".\" " +
               "for empty cells, is taken.");
    return;
  }
  FS.writeFile(pastedName, puzzle + "\r\n");
  listFiles();
  showStatus("the puzzle is being stored in the browser");
  storeFolder(function (error) {
    if (error) showStatus("the puzzle was not loaded: the browser did not keep it: " + error);
    else startProgramOn(pastedName);
  });
}

document.getElementById("paste-form").addEventListener("submit", function (event) {
  event.preventDefault();
  loadPasted(pasteText.value);
});
// Pasted anywhere but into the field, the text is loaded at once.
document.addEventListener("paste", function (event) {
  if (event.target === pasteText) return;
  event.preventDefault();
  loadPasted(event.clipboardData.getData("text/plain"));
});

function showStatus(text) {
  statusLine.textContent = text;
}

document.getElementById("start-again").addEventListener("click", function () { location.reload(); });

// ---- start: the stored folder first, then the program ----

function mountFolder() {
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.chdir(folder);
  addRunDependency("stored files");
  FS.syncfs(true, function (error) {
    if (error) showStatus("the browser's stored files could not be read: " + error);
    restoreRecoveryCopy();
    listFiles();
    page.state = "running";
    canvas.focus();
    removeRunDependency("stored files");
  });
}

var startFile = sessionStorage.getItem(startFileKey);
sessionStorage.removeItem(startFileKey);
if (startFile) showStatus("started on the puzzle of " + startFile);

var Module = {
  arguments: (parameters.has("seed") ? ["--seed=" + parameters.get("seed")] : []).concat(startFile ? [startFile] : []),
  preRun: [mountFolder],
  page: page,
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onAbort: function (what) { showStatus("the program stopped: " + what); },
};

if ("serviceWorker" in navigator && !parameters.has("no-offline"))
  navigator.serviceWorker.register("sw.js").catch(function (error) { console.warn("no offline use:", error); });
