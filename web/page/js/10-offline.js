  // The service worker that keeps the page offline, and the word of a newer build.
  // --- Offline --------------------------------------------------------------------

  // Served from a host, the page links its web app manifest and keeps its
  // files through a service worker (sw.js), and opens offline. A newer build
  // that the worker has installed waits until the page is loaded again; until
  // then the status line says so. Where the browser will not let the worker
  // keep the files, the page works from the host and says that once.

  // What the status line says when it reports nothing.
  let standing = '';

  function stand(message) {
    standing = message;
    if (!reportTimer) $('Status').textContent = message;
  }

  // How long a waiting worker has to answer: one that is stopped starts
  // first, and on a busy phone that may take seconds.
  const ANSWER_LIMIT = 10_000;

  // Whether a worker that waits holds a newer build than the one this page
  // runs: after a reload it may instead be the very build the page was loaded
  // from, which the older worker answers with until every page is closed. A
  // worker that a still newer one replaces before it answers, or that does not
  // answer in time, holds nothing to tell.
  function newerBuild(worker) {
    if (worker?.state !== 'installed' || !navigator.serviceWorker.controller) return Promise.resolve(false);
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      const gone = () => {
        if (worker.state === 'redundant') settle(false);
      };
      const timer = setTimeout(() => settle(false), ANSWER_LIMIT);
      function settle(newer) {
        clearTimeout(timer);
        worker.removeEventListener('statechange', gone);
        channel.port1.close();
        resolve(newer);
      }
      channel.port1.onmessage = (e) => settle(e.data === true);
      worker.addEventListener('statechange', gone);
      worker.postMessage('newer?', [channel.port2]);
    });
  }

  // The worker says so when the browser would not let it keep the page's
  // files; the page says it once, after the start, when the status line is
  // its own. Listened for from the first moment, since the worker tells a
  // page while it is still loading its files.
  let unkept = false;
  let offlineStarted = false;
  let toldUnkept = false;
  function tellUnkept() {
    if (!unkept || !offlineStarted || toldUnkept) return;
    toldUnkept = true;
    stand(T.kNotKeptOffline);
  }
  if (navigator.serviceWorker) {
    navigator.serviceWorker.addEventListener('message', (e) => {
      if (e.data !== 'unkept') return;
      unkept = true;
      tellUnkept();
    });
    navigator.serviceWorker.startMessages();
  }

  // A page left open looks for a newer build when it comes back into view, at
  // most this often.
  const UPDATE_INTERVAL = 60 * 60 * 1000;

  async function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    offlineStarted = true;
    tellUnkept();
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
