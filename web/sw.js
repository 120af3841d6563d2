// The service worker that lets the page open and run offline after one
// visit: every file of the folder is kept in a cache. Online, each request
// goes to the network first, so a new build is taken as soon as it is
// served, and the cache is refreshed from it; offline, the cache answers.
"use strict";

const cacheName = "kelno-sudoku";
const pageFiles = [
  "./", "index.html", "style.css", "page.js", "kelno.js", "kelno.wasm",
  "manifest.webmanifest", "icon-192.png", "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(pageFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

async function networkFirst(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (offline) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(networkFirst(request));
});
