// The platform's calls into the page (src/platform/web/web_platform.cpp), linked
// by emcc --js-library. Module.page is web/page.js's side of them.
mergeInto(LibraryManager.library, {
  kelno_present: function (rgba) {
    Module.page.present(new Uint8ClampedArray(HEAPU8.buffer, rgba, 320 * 200 * 4));
  },
  kelno_beep: function () {
    Module.page.beep();
  },
  // The two waits unwind the program's stack (ASYNCIFY_IMPORTS) until the
  // page wakes it.
  kelno_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.waitForPress(milliseconds, wakeUp);
    });
  },
  kelno_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.yieldTurn(wakeUp);
    });
  },
  kelno_next_press: function (key, keySize, code, codeSize) {
    var press = Module.page.nextPress();
    if (!press) return 0;
    stringToUTF8(press.key, key, keySize);
    stringToUTF8(press.code, code, codeSize);
    return 1;
  },
  kelno_page_closed: function () {
    return Module.page.closed ? 1 : 0;
  },
  kelno_file_written: function () {
    Module.page.fileWritten();
  },
  kelno_report: function (message) {
    Module.page.report(UTF8ToString(message));
  },
  kelno_ended: function () {
    Module.page.ended();
  },
  // Whole milliseconds are fine enough for the page's turns and the cursor's
  // blink, and Chromium gives Date.now() in a quarter of the time of
  // performance.now(), which the program asks for thousands of times a
  // second while it searches.
  kelno_clock: function () {
    return Date.now();
  },
  // Emscripten makes fsync a wait for IndexedDB to store the whole folder,
  // which a closing tab never sees the end of, so recovery.txt would not be
  // written. The page stores the folder when a file is complete instead
  // (kelno_file_written), and keeps recovery.txt where a closing tab can.
  fd_sync: function (fd) {
    return 0;
  },
});
