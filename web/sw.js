// The page's own files, kept for opening with no network. The build fills in
// the cache's name, which changes with the files' contents, and the list of
// files: a new build installs a new cache and removes the old one. Nothing
// but the page's own files is ever stored, and no request goes elsewhere.
'use strict';

const CacheName = '@CACHE_NAME@';
const PageFiles = ['@PAGE_FILES@'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName)
    .then((cache) => cache.addAll(PageFiles.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('medref-') && name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first: its files are those of the build whose worker this is;
// a new build comes with a new worker, and so with a new cache. What is not
// in the cache goes to the network. Only GET requests of this origin.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.open(CacheName)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((cached) => cached || fetch(request)));
});
