#include "app/web/web_storage.h"

#include <emscripten.h>
#include <string>

namespace {

// The write-back runs at most one at a time; one asked for meanwhile runs once it is done, so
// that the last write is always kept.
EM_JS(void, mountDataFolder, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    Module.vavStorage = {loaded : false, kept : true, busy : false, again : false};
    FS.syncfs(
        true, function(error) {
            if (error) {
                console.warn("VavIraZav: the stored files could not be read", error);
                Module.vavStorage.kept = false;
            }
            Module.vavStorage.loaded = true;
        });
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persisted()
            .then(function(already) {
                if (!already) return navigator.storage.persist();
            })
            .catch(function(){});
    }
});

EM_JS(int, dataFolderReady, (), { return Module.vavStorage && Module.vavStorage.loaded ? 1 : 0; });
EM_JS(int, dataFolderStored, (), { return Module.vavStorage && Module.vavStorage.kept ? 1 : 0; });

EM_JS(void, writeBackDataFolder, (), {
    var storage = Module.vavStorage;
    if (!storage || !storage.loaded || !storage.kept) return;
    if (storage.busy) {
        storage.again = true;
        return;
    }
    storage.busy = true;
    var run = function() {
        storage.again = false;
        FS.syncfs(
            false, function(error) {
                if (error) console.warn("VavIraZav: the files could not be stored", error);
                if (storage.again) return run();
                storage.busy = false;
                if (Module.vavStored) Module.vavStored();
            });
    };
    run();
});

class PersistingFileOps : public stage::FileOps {
public:
    int openUnique(std::string& pathTemplate) override { return posix().openUnique(pathTemplate); }
    int openRead(const std::string& path) override { return posix().openRead(path); }
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override {
        return posix().writeAll(fd, data, size);
    }
    bool sync(int fd) override { return posix().sync(fd); }
    bool close(int fd) override { return posix().close(fd); }
    bool rename(const std::string& from, const std::string& to) override {
        return posix().rename(from, to);
    }
    // The last step of a replace: the new file is in place, and goes to the browser's store.
    bool syncFolder(const std::string& folder) override {
        const bool synced = posix().syncFolder(folder);
        writeBackDataFolder();
        return synced;
    }
    void remove(const std::string& path) override { posix().remove(path); }

private:
    static stage::FileOps& posix() { return stage::posixFileOps(); }
};

} // namespace

namespace web {

void loadDataFolder() {
    const std::string folder(kDataFolder);
    mountDataFolder(folder.substr(0, folder.size() - 1).c_str());
}

bool dataFolderLoaded() {
    return dataFolderReady() != 0;
}

bool dataFolderKept() {
    return dataFolderStored() != 0;
}

stage::FileOps& persistingFileOps() {
    static PersistingFileOps ops;
    return ops;
}

} // namespace web
