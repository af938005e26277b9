/*
 * Supplies file operations that pass each call on to the POSIX ones and add a write-back to the
 * browser's store after a folder sync. The folder is mounted first with loadDataFolder;
 * dataFolderLoaded is then polled until the stored files are there.
 */
#include "app/web/web_storage.h"

#include <string>

extern "C" {
void vav_storage_mount(const char* folder);
int vav_storage_loaded();
int vav_storage_kept();
void vav_storage_write_back();
}

namespace {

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
        // It runs whether or not the folder sync succeeded, and the result returned is that of the
        // sync alone.
        vav_storage_write_back();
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
    // Drops the closing slash, so "/data/" is mounted as "/data". The temporary string lives until
    // the call returns.
    vav_storage_mount(folder.substr(0, folder.size() - 1).c_str());
}

bool dataFolderLoaded() {
    return vav_storage_loaded() != 0;
}

bool dataFolderKept() {
    return vav_storage_kept() != 0;
}

stage::FileOps& persistingFileOps() {
    static PersistingFileOps ops;
    return ops;
}

} // namespace web
