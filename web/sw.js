'use strict';
// Keeps the site for offline play: every file of this build in a cache named
// after the build, served from there first. A new build's worker installs
// beside the running one and waits: the page tells it to take over at its
// next start, before the game runs, never in the middle of a game. The
// caches of older builds are removed when it takes over.
const BUILD = '/*NR_BUILD*/';
const FILES = /*NR_FILES*/[];
const CACHE = 'ninerooms-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('ninerooms-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The game's page under any address of the site's own (?lang=, a test's ?scene=).
  const page = request.mode === 'navigate' && new URL(request.url).pathname.endsWith('/');
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = page ? await cache.match('index.html') : await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept || fetch(request);
  })());
});
