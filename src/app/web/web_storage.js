// The player's folder in the page (web_storage.h): the page's file system kept in the origin's
// IndexedDB, written back after every replace, and what a closing page could not write back
// kept at once in its local storage until the next start.
mergeInto(LibraryManager.library, {
  $vavStorage: {
    folder: '', loaded: false, kept: true, busy: false, again: false, dirty: false,
    // Each file's time when the last write-back that finished began.
    stored: {},
    journalKey: 'vavirazav-unstored-files',

    times: function () {
      var times = {};
      FS.readdir(vavStorage.folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var stat = FS.stat(vavStorage.folder + '/' + name);
        if (FS.isFile(stat.mode)) times[name] = stat.mtime.getTime();
      });
      return times;
    },

    // At the page's end: the files changed since the last finished write-back (and the names of
    // those deleted since), in local storage, which is written at once.
    keepJournal: function () {
      if (!vavStorage.loaded || !vavStorage.dirty) return;
      var now = vavStorage.times();
      var journal = {};
      Object.keys(now).forEach(function (name) {
        if (vavStorage.stored[name] === now[name]) return;
        var bytes = FS.readFile(vavStorage.folder + '/' + name);
        var text = '';
        for (var at = 0; at < bytes.length; at += 0x8000)
          text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
        journal[name] = btoa(text);
      });
      Object.keys(vavStorage.stored).forEach(function (name) {
        if (!(name in now)) journal[name] = null;
      });
      try {
        localStorage.setItem(vavStorage.journalKey, JSON.stringify(journal));
      } catch (error) {
        console.warn('VavIraZav: the last files could not be kept', error);
      }
    },

    // At the next start, over what IndexedDB kept; true when there was something to take.
    takeJournal: function () {
      var text = null;
      try {
        text = localStorage.getItem(vavStorage.journalKey);
      } catch (error) {
        return false;
      }
      if (!text) return false;
      var journal = JSON.parse(text);
      Object.keys(journal).forEach(function (name) {
        var path = vavStorage.folder + '/' + name;
        if (journal[name] === null) {
          if (FS.analyzePath(path).exists) FS.unlink(path);
          return;
        }
        var chars = atob(journal[name]);
        var bytes = new Uint8Array(chars.length);
        for (var i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
        FS.writeFile(path, bytes);
      });
      return true;
    },

    // One write-back at a time; one asked for meanwhile runs once it is done, so that the last
    // write is always stored.
    writeBack: function () {
      if (!vavStorage.loaded || !vavStorage.kept) return;
      vavStorage.dirty = true;
      if (vavStorage.busy) {
        vavStorage.again = true;
        return;
      }
      vavStorage.busy = true;
      var run = function () {
        vavStorage.again = false;
        var times = vavStorage.times();
        FS.syncfs(false, function (error) {
          if (error) console.warn('VavIraZav: the files could not be stored', error);
          else vavStorage.stored = times;
          if (vavStorage.again) return run();
          vavStorage.busy = false;
          if (error) return;
          vavStorage.dirty = false;
          try {
            localStorage.removeItem(vavStorage.journalKey);
          } catch (ignored) {
          }
        });
      };
      run();
    }
  },

  vav_storage_mount__deps: ['$vavStorage', '$IDBFS'],
  vav_storage_mount: function (folder) {
    vavStorage.folder = UTF8ToString(folder);
    FS.mkdir(vavStorage.folder);
    FS.mount(IDBFS, {}, vavStorage.folder);
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('VavIraZav: the stored files could not be read', error);
        vavStorage.kept = false;
      }
      vavStorage.stored = vavStorage.times();
      var journalled = vavStorage.takeJournal();
      vavStorage.loaded = true;
      if (journalled) vavStorage.writeBack();
    });
    addEventListener('pagehide', vavStorage.keepJournal);
    // Asked once: the browser keeps the origin's storage instead of evicting it when short.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted().then(function (already) {
        if (!already) return navigator.storage.persist();
      }).catch(function () {});
    }
  },

  vav_storage_loaded__deps: ['$vavStorage'],
  vav_storage_loaded: function () { return vavStorage.loaded ? 1 : 0; },

  vav_storage_kept__deps: ['$vavStorage'],
  vav_storage_kept: function () { return vavStorage.kept ? 1 : 0; },

  vav_storage_write_back__deps: ['$vavStorage'],
  vav_storage_write_back: function () { vavStorage.writeBack(); }
});
