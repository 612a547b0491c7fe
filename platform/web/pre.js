// Runs inside the game's program before main(): the page opened the save
// store (platform/web/save_store.js, web/page.js) as it loaded, so that it
// claims the save for this tab and reads it from IndexedDB beside the
// downloads; main() waits until it has. The game then reaches it through
// Module.saveStore (platform/web/WebStorage.cpp), and the page through
// persist() and persisted().
Module.preRun = Module.preRun || [];
Module.saveStore = Module.page.saveStore;
Module.preRun.push(function () {
  addRunDependency('nr-save');
  Module.page.saveOpened.then(function () { removeRunDependency('nr-save'); });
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

// The game's files come in packs (platform/web/pack_data.py): a 4-byte
// length, a JSON list of [path, size], then the files' bytes. Each pack is
// written under /assets as it arrives: those the title needs before main()
// (the page fetched them with the program), the rest while the title shows.
function nrWritePack(name, bytes) {
  const all = new Uint8Array(bytes);
  const headLength = all.length >= 4 ? new DataView(bytes).getUint32(0, true) : Infinity;
  let index = null;
  try {
    if (4 + headLength <= all.length) index = JSON.parse(new TextDecoder().decode(all.subarray(4, 4 + headLength)));
  } catch (e) {}
  const fits = Array.isArray(index) &&
    index.reduce((at, f) => (Array.isArray(f) && typeof f[0] === 'string' && Number.isInteger(f[1]) && f[1] >= 0 ? at + f[1] : Infinity),
                 4 + headLength) === all.length;
  if (!fits) throw new Error(name + ' is damaged (its list of files does not match its size)');
  let at = 4 + headLength;
  // (No destructuring here: emcc's minifier of this version mangles it.)
  for (const entry of index) {
    const path = entry[0], size = entry[1];
    // Names from our own build, kept under /assets all the same.
    if (path.split('/').some((part) => part === '..' || part === '')) throw new Error(name + ': a bad path ' + path);
    const file = '/assets/' + path;
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, all.subarray(at, at + size));
    at += size;
  }
}
// main() waits for the page's font and first packs (web/page.js); a failure
// there is the page's to show, and main() never runs.
Module.preRun.push(function () {
  addRunDependency('nr-files');
  Module.page.ready.then(function () {
    try {
      for (const pack of Module.page.firstPacks || []) nrWritePack(pack[0], pack[1]);
    } catch (e) {
      abort(e.message);  // the page says what could not start
    }
    Module.page.firstPacks = null;
    removeRunDependency('nr-files');
  }, function () {});
});
Module.page.writePack = nrWritePack;
