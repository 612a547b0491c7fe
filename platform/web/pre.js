// Runs inside the game's program before main(): the save folder is mounted
// on IndexedDB and read back from it before the game starts, and the page
// gets persist(), which writes the folder to IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('nr-save');
  FS.syncfs(true, function (err) {
    if (err) console.error('the saved game could not be read from IndexedDB:', err);
    removeRunDependency('nr-save');
  });
});

(function () {
  // One write at a time; a request meanwhile makes one more afterwards.
  let busy = false;
  let again = false;
  function write() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('the game could not be saved to IndexedDB:', err);
      busy = false;
      if (again) {
        again = false;
        write();
      }
    });
  }
  Module.page.persist = function () {
    if (busy) again = true;
    else write();
  };
  // Whether every save asked for has reached IndexedDB.
  Module.page.persisted = function () { return !busy && !again; };
})();
