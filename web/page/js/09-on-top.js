  // The calculator over the game: a window of its own that stays above the others.
  // --- Over the game --------------------------------------------------------------

  // Players keep the calculator beside the game, which runs in a browser tab
  // that hides the page. Where the browser has Document Picture-in-Picture,
  // the title bar's control moves the calculator, its elements themselves and
  // so everything it holds, into a small window that the browser keeps above
  // all others; it comes back into the page, as it then stands, when that
  // window closes. The script stays the page's: only the document and window
  // it works in (doc, view) change.
  let onTop = null;    // the window over the game, while the calculator is in it
  let home = null;     // where the calculator stood in the page

  const calculator = () => $('Form1').parentElement;
  // Only a page of its own tab may open such a window, not one in a frame.
  const canGoOnTop = () => typeof globalThis.documentPictureInPicture?.requestWindow === 'function'
    && window.top === window;

  // A media query asked of whichever window the calculator is in: the one
  // over the game has a width of its own, which the player may change. Its
  // handlers are told when a move changes the answer.
  function followedQuery(media) {
    const handlers = [];
    let query = matchMedia(media);
    return {
      get matches() {
        return query.matches;
      },
      addEventListener(type, handler) {
        handlers.push([type, handler]);
        query.addEventListener(type, handler);
      },
      follow(win) {
        const before = query.matches;
        for (const [type, handler] of handlers) query.removeEventListener(type, handler);
        query = win.matchMedia(media);
        for (const [type, handler] of handlers) query.addEventListener(type, handler);
        if (query.matches !== before) for (const [, handler] of handlers) handler();
      },
    };
  }

  // The control only where the browser can open such a window, and never in
  // that window itself.
  function showOnTopControl() {
    $('bOnTop').hidden = !canGoOnTop() || onTop !== null;
  }

  function wireOnTop() {
    document.getElementById('OnTopAwayText').textContent = T.kOnTopAway;
    document.getElementById('bOnTopBack').textContent = T.kOnTopBack;
    document.getElementById('bOnTopBack').addEventListener('click', () => onTop?.close());
    on('bOnTop', 'click', goOnTop);
    showOnTopControl();
  }

  // The page's style sheets, linked into the new document, which has none;
  // their fonts come with them. Loaded before the calculator moves, so that it
  // is never seen unstyled.
  function linkStyles(to) {
    return Promise.all([...document.querySelectorAll('link[rel="stylesheet"]')].map((sheet) => {
      const link = to.createElement('link');
      link.rel = 'stylesheet';
      link.href = sheet.href;
      const loaded = new Promise((done) => {
        link.addEventListener('load', done, { once: true });
        link.addEventListener('error', done, { once: true });
      });
      to.head.append(link);
      return loaded;
    }));
  }

  // A list, menu or balloon open in one window does not go on in the other.
  function closePopups() {
    hideHint();
    dismissList(false);
    closeCopyMenu(false);
  }

  // Moves the calculator into the document of `win` (the window over the
  // game, or the page's own), where it works on as it was.
  function moveTo(win, place) {
    const moved = calculator();
    const focused = doc.activeElement;
    const reporting = reportTimer !== 0;
    view.clearTimeout(reportTimer);
    reportTimer = 0;
    closePopups();
    // A modal dialog that changes document leaves the top layer and stays
    // open as a plain one: it is shown again as it was, its answer still to
    // come and its text as typed.
    const dialogs = [...moved.querySelectorAll('dialog[open]')];
    place(moved);
    doc = win.document;
    view = win;
    narrow.follow(win);
    for (const dialog of dialogs) {
      dialog.removeAttribute('open');
      dialog.showModal();
    }
    if (reporting) $('Status').textContent = standing;
    placeRateIcon();
    if (dialogs.length === 0 && moved.contains(focused) && !focused.closest('[hidden]')) focused.focus();
    showOnTopControl();
    document.getElementById('OnTopAway').hidden = win === window;
  }

  // A second click while the window is still opening opens no second one.
  let opening = false;

  async function goOnTop() {
    if (onTop || opening || !canGoOnTop()) return;
    opening = true;
    let win;
    try {
      const size = calculator().getBoundingClientRect();
      win = await documentPictureInPicture.requestWindow({
        width: Math.ceil(size.width),
        height: Math.ceil(size.height),
      });
      const d = win.document;
      d.documentElement.lang = document.documentElement.lang;
      d.documentElement.classList.add('on-top');
      d.title = document.title;
      await linkStyles(d);
    } catch {
      // Refused (no click to allow it, say): the calculator stays in the page.
      return;
    } finally {
      opening = false;
    }
    // Closed again before its styles came: nothing has moved.
    if (win.closed) return;
    const d = win.document;
    onTop = win;
    const moved = calculator();
    home = { parent: moved.parentNode, next: moved.nextSibling };
    wireDocument(d);
    moveTo(win, (el) => d.body.append(el));
    win.addEventListener('pagehide', comeBack, { once: true });
  }

  // The window over the game closed (by the player, the browser or the way
  // back in the page): the calculator takes its place in the page again.
  function comeBack() {
    onTop = null;
    moveTo(window, (el) => home.parent.insertBefore(el, home.next));
  }
