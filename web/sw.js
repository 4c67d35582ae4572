// Keeps the page's files so that a page served once over https or from localhost opens again
// offline. tools/web.sh writes the list of files and their version in.
const kVersion = '@VERSION@';
const kFiles = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(`qtrv-${kVersion}`).then((cache) => cache.addAll(kFiles)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('qtrv-') && name !== `qtrv-${kVersion}`)
    .map((name) => caches.delete(name)))));
});

// The kept files first; what is not kept comes from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept ?? fetch(event.request)));
});
