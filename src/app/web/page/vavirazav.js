// The page around the game: it starts the game only in the one tab that holds the game's lock,
// turns the browser's back gesture into the game's back key, and offers tests and bug reports
// `window.vavirazav`: `ready` (a promise, settled once the title's first frame is drawn),
// `runScript(text)` (the driver's script language, see src/main/script.h; a promise of the
// script's log, one line a step, once it has ended) and `readFile(name)` (the text of one of
// the player's files, or null).
(function () {
  'use strict';
  var notice = document.getElementById('notice');
  var canvas = document.getElementById('canvas');
  // The page's own words follow the first of the browser's languages the game speaks, as
  // the game's do.
  var tags = navigator.languages && navigator.languages.length ? navigator.languages
                                                               : [navigator.language || ''];
  var russian = false;
  for (var i = 0; i < tags.length; ++i) {
    var primary = String(tags[i]).split(/[-_]/)[0].toLowerCase();
    if (primary === 'ru') { russian = true; break; }
    if (primary === 'en') break;
  }
  var words = russian ? {
    loading: 'VavIraZav загружается…',
    otherTab: 'VavIraZav уже открыта в другой вкладке. Закройте эту вкладку или ту, чтобы играть здесь.',
    ended: 'VavIraZav закрыта. <a href="">Играть снова</a>',
    failed: 'VavIraZav не запускается в этом браузере: '
  } : {
    loading: 'Loading VavIraZav…',
    otherTab: 'VavIraZav is already open in another tab. Close this tab, or that one to play here.',
    ended: 'VavIraZav has closed. <a href="">Play again</a>',
    failed: 'VavIraZav cannot start in this browser: '
  };

  function show(html) {
    notice.innerHTML = html;
    notice.hidden = false;
  }
  show(words.loading);

  var settleReady;
  var failReady;
  var ready = new Promise(function (resolve, reject) { settleReady = resolve; failReady = reject; });
  ready.catch(function () {});

  var Module = window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    vavStarted: function () {
      notice.hidden = true;
      canvas.focus();
      // The first frame is drawn in the next turn of the browser's frame loop.
      requestAnimationFrame(function () { requestAnimationFrame(function () { settleReady(); }); });
    },
    vavEnded: function () { show(words.ended); },
    onAbort: function (what) {
      show(words.failed + String(what));
      failReady(new Error(String(what)));
    }
  };

  var scriptEnded = null;
  Module.vavScriptEnded = function (log) {
    var settle = scriptEnded;
    scriptEnded = null;
    if (settle) settle(log);
  };

  window.vavirazav = {
    ready: ready,
    runScript: function (text) {
      return ready.then(function () {
        return new Promise(function (resolve, reject) {
          if (scriptEnded || Module.ccall('vav_run_script', 'number', ['string'], [String(text)]) !== 0) {
            reject(new Error('another script is running'));
            return;
          }
          scriptEnded = resolve;
        });
      });
    },
    readFile: function (name) {
      try {
        return Module.FS.readFile('/data/' + name, { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    }
  };

  // The back gesture stays in the page and reaches the game as its back key.
  function keepBackInPage() {
    history.pushState({ vavirazav: true }, '');
  }
  window.addEventListener('popstate', function () {
    keepBackInPage();
    if (Module._vav_back) Module._vav_back();
  });

  function load(sources) {
    sources.forEach(function (source) {
      var script = document.createElement('script');
      script.src = source;
      script.async = false;
      script.onerror = function () { Module.onAbort('cannot load ' + source); };
      document.body.appendChild(script);
    });
  }

  function start() {
    keepBackInPage();
    load(['content.js', 'index.js']);
    // Kept for starts without a network (service-worker.js); a page opened from a file has none.
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.warn('VavIraZav: no offline copy', error);
      });
    }
  }

  // One tab plays at a time: a second one says so and leaves the files alone.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('vavirazav-game', { ifAvailable: true }, function (lock) {
      if (!lock) {
        show(words.otherTab);
        failReady(new Error('open in another tab'));
        return undefined;
      }
      start();
      return new Promise(function () {});
    });
  } else {
    start();
  }
})();
