'use strict';
// The browser's save storage (the JavaScript half of platform/web/WebStorage.h):
// the save folder's entries in memory, read whole from IndexedDB before the
// game starts and written through to it after every change.
//
// - Records: the database and layout emscripten's IDBFS used before (database
//   "/save", store "FILE_DATA", key "/save/NAME", value {timestamp, mode,
//   contents}), so a save made by an older build loads. A record this store
//   cannot take for one of its files (another key, another shape) is
//   ignored: never read into the game, never changed, never deleted. Only
//   entries this game made are ever written or removed.
// - Writes: the changes of one save point go together in one transaction.
//   Each transaction stands alone: one that fails (a full quota) or never
//   ends does not stop the next; the names it carried are written again by
//   the next one, with what they hold then. How each ended is reported
//   (takeSettled) for the game to tell the player.
// - Reading: a database that opens but whose records cannot be read is
//   "unreadable": the game starts without the save and never overwrites it.
//   No IndexedDB at all (a private mode, storage blocked, an open that fails
//   or never answers) is "unavailable": the game starts and saves nothing.
// - One tab per save: the tab holds a Web Lock for as long as it plays. A
//   second tab is "elsewhere" and writes nothing; taking over (the player's
//   choice) reloads that tab with the lock taken from the first, which is
//   then told it has lost the save.
//
// Written for emcc's own JavaScript tools too (no destructuring in loops).
// makeSaveStore(env) takes what it uses from the browser (indexedDB, locks,
// sessionStorage, reload, setTimeout, log), so node can run it on a fake.
function makeSaveStore(env) {
  const DB = '/save', STORE = 'FILE_DATA', VERSION = 21, PREFIX = '/save/';
  const LOCK = 'ninerooms-save', TAKE_OVER = 'ninerooms-take-over';
  const FILE_MODE = 0o100666;
  const OPEN_PATIENCE_MS = 8000;  // an open that has not answered by then will not be waited for
  const STUCK_MS = 8000;          // a write still running by then is reported as not saved (yet)
  const log = env.log || (() => {});
  const setTimer = env.setTimeout || setTimeout;
  const encoder = new TextEncoder(), decoder = new TextDecoder();

  const entries = new Map();  // name -> text, as the game sees them
  const dirty = new Map();    // name -> generation of its last change not yet on IndexedDB
  let generation = 0;
  let db = null;
  let state = 'opening';      // opening, ready, unreadable, unavailable
  let claim = 'unsupported';  // held, elsewhere, unsupported
  let lost = false;           // another tab took the lock from this one
  let flushing = false;       // a flush is scheduled for the end of this turn
  const settled = [];         // news for the game: 'saved', 'failed', 'lost'
  let why = '';
  let running = 0;            // transactions not ended yet
  let stuckReported = false;

  function ourKey(key) {
    return typeof key === 'string' && key.startsWith(PREFIX) && key.length > PREFIX.length &&
           !key.slice(PREFIX.length).includes('/');
  }
  function fileOf(value) {
    if (!value || typeof value !== 'object' || typeof value.mode !== 'number') return null;
    if ((value.mode & 0o170000) !== 0o100000) return null;  // a folder or anything but a file
    const c = value.contents;
    if (c instanceof Uint8Array) return c;
    if (c instanceof ArrayBuffer) return new Uint8Array(c);
    if (Array.isArray(c) && c.every((b) => Number.isInteger(b) && b >= 0 && b < 256)) return Uint8Array.from(c);
    return null;
  }

  function claimLock(done) {
    const locks = env.locks;
    if (!locks || typeof locks.request !== 'function') return done();
    let takeOver = false;
    try {
      takeOver = env.sessionStorage && env.sessionStorage.getItem(TAKE_OVER) === '1';
      if (takeOver) env.sessionStorage.removeItem(TAKE_OVER);
    } catch (e) {}
    let answered = false;
    const answer = () => { if (!answered) { answered = true; done(); } };
    const options = takeOver ? { steal: true } : { ifAvailable: true };
    try {
      locks.request(LOCK, options, (lock) => {
        claim = lock ? 'held' : 'elsewhere';
        answer();
        return lock ? new Promise(() => {}) : undefined;  // held until the tab goes
      }).catch((e) => {
        if (claim === 'held') {  // stolen by a tab that took over
          lost = true;
          settled.push('lost');
          why = 'another tab took the save over';
        }
        answer();
      });
    } catch (e) {
      answer();
    }
  }

  function openDatabase(done) {
    let answered = false;
    const answer = (s, w) => {
      if (answered) return;
      answered = true;
      state = s;
      if (w) why = w;
      if (s !== 'ready') log('the save cannot be kept in IndexedDB: ' + why);
      done();
    };
    let request;
    try {
      if (!env.indexedDB) return answer('unavailable', 'this browser has no IndexedDB');
      request = env.indexedDB.open(DB, VERSION);
    } catch (e) {
      return answer('unavailable', 'IndexedDB refused: ' + (e && e.name));
    }
    setTimer(() => answer('unavailable', 'IndexedDB did not answer'), OPEN_PATIENCE_MS);
    request.onupgradeneeded = () => {
      const d = request.result;
      if (!d.objectStoreNames.contains(STORE)) {
        d.createObjectStore(STORE).createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    request.onblocked = () => answer('unavailable', 'IndexedDB is held by an older page');
    request.onerror = () => answer('unavailable', 'IndexedDB cannot be opened: ' + (request.error && request.error.name));
    request.onsuccess = () => {
      if (answered) return request.result.close();
      db = request.result;
      db.onversionchange = () => db.close();
      readAll((ok, w) => answer(ok ? 'ready' : 'unreadable', w));
    };
  }

  function readAll(done) {
    let tx;
    const found = new Map();
    let strays = 0;
    try {
      tx = db.transaction([STORE], 'readonly');
      const request = tx.objectStore(STORE).openCursor();
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) return;
        const bytes = ourKey(cursor.key) ? fileOf(cursor.value) : null;
        if (bytes) {
          try {
            found.set(cursor.key.slice(PREFIX.length), decoder.decode(bytes));
          } catch (e) { strays++; }
        } else {
          strays++;
        }
        cursor.continue();
      };
    } catch (e) {
      return done(false, 'the saved game cannot be read from IndexedDB: ' + (e && e.name));
    }
    tx.oncomplete = () => {
      found.forEach((text, name) => entries.set(name, text));
      if (strays) log(strays + ' record(s) in IndexedDB are not this game\'s files; left as they are');
      done(true);
    };
    tx.onabort = tx.onerror = () => done(false, 'the saved game cannot be read from IndexedDB: ' +
                                         (tx.error && tx.error.name));
  }

  // The changes since the last flush, in one transaction, after this turn.
  function changed(name) {
    dirty.set(name, ++generation);
    if (flushing || state !== 'ready' || lost) return;
    flushing = true;
    setTimer(flush, 0);
  }
  function flush() {
    flushing = false;
    if (state !== 'ready' || lost || dirty.size === 0) return;
    const carried = new Map(dirty);
    let tx;
    try {
      tx = db.transaction([STORE], 'readwrite');
      const store = tx.objectStore(STORE);
      for (const name of carried.keys()) {
        if (entries.has(name)) {
          store.put({ timestamp: new Date(), mode: FILE_MODE, contents: encoder.encode(entries.get(name)) },
                    PREFIX + name);
        } else {
          store.delete(PREFIX + name);
        }
      }
    } catch (e) {
      return failed('the save cannot be written to IndexedDB: ' + (e && e.name));
    }
    running++;
    let ended = false;
    const end = (ok) => {
      if (ended) return;
      ended = true;
      running--;
      if (!ok) return failed('the save cannot be written to IndexedDB: ' + ((tx.error && tx.error.name) || 'aborted'));
      carried.forEach((gen, name) => { if (dirty.get(name) === gen) dirty.delete(name); });
      stuckReported = false;
      settled.push('saved');
    };
    tx.oncomplete = () => end(true);
    tx.onabort = tx.onerror = () => end(false);
    setTimer(() => {
      if (!ended && !stuckReported) {
        stuckReported = true;
        failed('IndexedDB has not finished writing the save');
      }
    }, STUCK_MS);
  }
  function failed(w) {
    why = w;
    log(w);
    settled.push('failed');
  }

  return {
    // Claims the lock, then reads the database; done() once the game may start.
    open(done) {
      claimLock(() => openDatabase(done));
    },
    // held, elsewhere, unavailable or unsupported (no Web Locks).
    claim() {
      if (state === 'unavailable') return 'unavailable';
      return claim;
    },
    why: () => why,
    canTakeOver: () => claim === 'elsewhere' && !!env.sessionStorage && typeof env.reload === 'function',
    takeOver() {
      try {
        env.sessionStorage.setItem(TAKE_OVER, '1');
      } catch (e) {
        return;
      }
      env.reload();
    },
    // The entry's text; null when there is none; undefined when the saves cannot be read now.
    read(name) {
      if (state === 'unreadable' || state === 'opening') return undefined;
      return entries.has(name) ? entries.get(name) : null;
    },
    names(prefix) {
      return [...entries.keys()].filter((n) => n.startsWith(prefix));
    },
    // 'done', or 'taken' when the name exists.
    create(name, text) {
      if (entries.has(name)) return 'taken';
      entries.set(name, text);
      changed(name);
      return 'done';
    },
    // Renames, replacing `to` (or, with noReplace, 'taken' when it exists).
    rename(from, to, noReplace) {
      if (!entries.has(from)) return 'missing';
      if (noReplace && entries.has(to)) return 'taken';
      entries.set(to, entries.get(from));
      entries.delete(from);
      changed(to);
      changed(from);
      return 'done';
    },
    remove(name) {
      if (entries.delete(name)) changed(name);
    },
    // The next news: 'saved', 'failed', 'lost' or '' (none).
    takeSettled() {
      return settled.length ? settled.shift() : '';
    },
    // Whether every change has reached IndexedDB (for the tests and the page's hiding).
    persisted: () => dirty.size === 0 && running === 0 && !flushing,
    // Writes what is waiting now (the page is being hidden).
    flushNow() {
      if (dirty.size && !flushing && state === 'ready' && !lost) flush();
    },
  };
}

if (typeof module !== 'undefined' && module.exports) module.exports = { makeSaveStore };
