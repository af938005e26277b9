// What the game asks of its page (system_web.h, web_main.cpp): links, the browser's languages,
// a word to the player, a content pack fetched later, and what the page around it is told.
mergeInto(LibraryManager.library, {
  vav_page_open_link: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  // The browser's languages, most wanted first, one a line; the caller frees the text.
  vav_page_languages__deps: ['$stringToNewUTF8'],
  vav_page_languages: function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                 : [navigator.language || ''];
    return stringToNewUTF8(list.join('\n'));
  },

  vav_page_tell: function (text) { window.alert(UTF8ToString(text)); },

  // The pack's loader, added to the page; it makes the pack's files once all of it has come.
  vav_page_load_pack: function (name) {
    var script = document.createElement('script');
    script.src = UTF8ToString(name) + '.js';
    script.onerror = function () { console.warn('VavIraZav: cannot load ' + script.src); };
    document.body.appendChild(script);
  },

  vav_page_game_started: function () { if (Module.vavStarted) Module.vavStarted(); },
  vav_page_game_ended: function () { if (Module.vavEnded) Module.vavEnded(); },
  vav_page_script_ended: function (log) {
    if (Module.vavScriptEnded) Module.vavScriptEnded(UTF8ToString(log));
  }
});
