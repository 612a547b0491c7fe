// Runs inside the game's program before main(): the save store
// (save_store.js, linked in before this file) claims the save for this tab
// and reads it from IndexedDB before the game starts; the game then reaches
// it through Module.saveStore (platform/web/WebStorage.cpp), and the page
// through persist() and persisted().
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Module.saveStore = makeSaveStore({
    indexedDB: (function () { try { return window.indexedDB; } catch (e) { return undefined; } })(),
    locks: navigator.locks,
    sessionStorage: (function () { try { return window.sessionStorage; } catch (e) { return undefined; } })(),
    reload: function () { location.reload(); },
    setTimeout: function (f, ms) { return setTimeout(f, ms); },
    log: function (line) { console.warn(line); },
  });
  addRunDependency('nr-save');
  Module.saveStore.open(function () { removeRunDependency('nr-save'); });
});

// Writes what waits now (the page is being hidden), and whether every change
// has reached IndexedDB.
Module.page.persist = function () { if (Module.saveStore) Module.saveStore.flushNow(); };
Module.page.persisted = function () { return !Module.saveStore || Module.saveStore.persisted(); };

// A string handed to the program, in memory it frees.
function nrNewUTF8(text) {
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
}
