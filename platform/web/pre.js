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
  // The changes of one save point (a file written, then renamed over the
  // save) are written together, after the program's call returns; one
  // write at a time, and a request meanwhile makes one more afterwards. A
  // write that meets a file renamed under it is tried once more before it
  // counts as a failure.
  let scheduled = false;
  let busy = false;
  let again = false;
  function write(retry) {
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err && !retry) again = true;
      else if (err) console.error('the game could not be saved to IndexedDB:', err);
      if (again) {
        again = false;
        write(!!err);
      }
    });
  }
  Module.page.persist = function () {
    if (scheduled) return;
    scheduled = true;
    setTimeout(function () {
      scheduled = false;
      if (busy) again = true;
      else write(false);
    }, 0);
  };
  // Whether every save asked for has reached IndexedDB.
  Module.page.persisted = function () { return !scheduled && !busy && !again; };
})();
