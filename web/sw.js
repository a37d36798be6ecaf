// Keeps a copy of the game's files so it starts offline after the first visit. The network comes first,
// so a new version is seen at once; the configuration is never kept, so an offline start has no stale
// server time.
'use strict';
var kCache = 'snowsweep-v1';
var kFiles = ['./', 'index.html', 'snowsweep-page.js', 'snowsweep.js', 'snowsweep.wasm', 'snowsweep.data',
  'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(kCache).then(function(cache) { return cache.addAll(kFiles); }));
});

self.addEventListener('fetch', function(event) {
  var url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin || url.pathname.endsWith('/config.json')) {
    return;
  }
  event.respondWith(fetch(event.request).then(function(response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(kCache).then(function(cache) { cache.put(event.request, copy); });
    }
    return response;
  }).catch(function() {
    return caches.match(event.request, {ignoreSearch: true});
  }));
});
