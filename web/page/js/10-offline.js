  // The service worker that keeps the page offline, and the word of a newer build.
  // --- Offline --------------------------------------------------------------------

  // Served from a host, the page links its web app manifest and keeps its
  // files through a service worker (sw.js), and opens offline. A newer build
  // that the worker has installed waits until the page is loaded again; until
  // then the status line says so.

  // What the status line says when it reports nothing.
  let standing = '';

  function stand(message) {
    standing = message;
    if (!reportTimer) $('Status').textContent = message;
  }

  // Whether a worker that waits holds a newer build than the one this page
  // runs: after a reload it may instead be the very build the page was loaded
  // from, which the older worker answers with until every page is closed.
  function newerBuild(worker) {
    if (worker?.state !== 'installed' || !navigator.serviceWorker.controller) return Promise.resolve(false);
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => resolve(e.data === true);
      worker.postMessage('newer?', [channel.port2]);
    });
  }

  // A page left open looks for a newer build when it comes back into view, at
  // most this often.
  const UPDATE_INTERVAL = 60 * 60 * 1000;

  async function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
    } catch {
      return;  // no worker (storage blocked, say): the page works online only
    }
    const tell = async (worker) => {
      if (await newerBuild(worker)) stand(T.kUpdateReady);
    };
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => tell(worker));
    });
    await tell(registration.waiting);
    // For the tests and the benchmark, as data-ready is: the page knows
    // whether a newer build waits.
    document.documentElement.dataset.worker = 'ready';
    let checked = 0;
    const check = () => {
      checked = Date.now();
      // Offline, or the host is away: the next check will do.
      registration.update().catch(() => {});
    };
    // A page the worker answered looks for a newer build at once; on the very
    // first visit the worker is being installed from the host right now.
    if (navigator.serviceWorker.controller) check();
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible' && Date.now() - checked > UPDATE_INTERVAL) check();
    });
  }
