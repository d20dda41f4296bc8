// The player's progress in the page: the store's folder /data lives in the browser's IndexedDB.
// It is read in before the game starts, and copied out after every change the store commits (the
// game calls pistiStoreChanged) and when the page is hidden or closed. A browser that will not
// keep it (a private window, storage refused or broken) leaves /data in memory: the game plays on
// and the page shows one note (Module.pistiStorageKept is false).

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  var settled = false;
  function settle(kept, why) {
    if (settled) return;
    settled = true;
    Module.pistiStorageKept = kept;
    if (!kept) {
      console.warn('pisti: progress is kept in memory only: ' + why);
      try { FS.unmount('/data'); } catch (e) { /* never mounted */ }
    }
    removeRunDependency('pisti-storage');
  }
  addRunDependency('pisti-storage');
  try {
    if (!window.indexedDB) throw new Error('this browser has no IndexedDB');
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    settle(false, e && e.message || String(e));
    return;
  }
  // A browser asked for storage it will not give may never answer.
  setTimeout(function () { settle(false, 'the browser did not open its storage'); }, 4000);
  FS.syncfs(true, function (err) { settle(!err, err && (err.message || String(err))); });
});

(function () {
  var syncing = false;
  var again = false;
  Module.pistiSyncs = 0;  // copies finished, for the page's tests
  Module.pistiStoreChanged = function () {
    if (!Module.pistiStorageKept) return;
    if (syncing) {
      again = true;  // one more copy after this one takes whatever came meanwhile
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('pisti: could not copy progress to the browser storage: ' + (err.message || err));
      else Module.pistiSyncs++;
      if (again) {
        again = false;
        Module.pistiStoreChanged();
      }
    });
  };
  Module.pistiSyncIdle = function () { return !syncing && !again; };
  function flush() { if (Module.pistiStorageKept) Module.pistiStoreChanged(); }
  addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', function () { if (document.hidden) flush(); });
})();
