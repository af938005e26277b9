#pragma once
// The player's folder in a browser: a folder of the page's file system kept in the origin's
// IndexedDB. It is read back before the game starts, and written back after every file the
// game replaces, so that a save is durable as soon as it is made. A write-back is one IndexedDB
// transaction, which is kept whole or not at all: a tab closed during one leaves the files as
// the last finished write-back had them, each whole, as the atomic replace promises. What that
// write-back had not stored yet (the save a closing page makes as it goes) is kept at once in
// the origin's local storage and taken back at the next start (web_storage.js).

#include "stage/file_utils.h"

namespace web {

// Where the player's files live, ending in '/'.
inline constexpr const char* kDataFolder = "/data/";

// Mounts the folder and starts reading what the page kept; `dataFolderLoaded` says when the
// files are there. Asks the browser once to keep the origin's storage (not to evict it).
void loadDataFolder();
bool dataFolderLoaded();
// False when the browser refused the stored files (private browsing, storage blocked): the
// game still runs, its files lasting as long as the tab.
bool dataFolderKept();

// The file operations of every write: the POSIX ones of the page's file system, and after a
// finished replace the folder's write-back (queued behind one already running).
stage::FileOps& persistingFileOps();

} // namespace web
