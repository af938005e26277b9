/*
 * Connects the game's platform services to the page's JavaScript functions and its mounted file
 * system. Construction sets the screen density and the save path. A content pack is then requested
 * with fetchContent and noticed by polling takeArrivedContent, the two sharing m_fetching as the
 * name of the pack under way.
 */
#include "app/web/system_web.h"

#include "app/web/browser_language.h"
#include "app/web/web_page.h"
#include "app/web/web_storage.h"
#include "base/diagnostics.h"
#include "stage/file_utils.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the page's packed content is mounted.
const std::string kContentRoot = "/content/";

// A CSS pixel is a 160th of an inch on a phone's screen, as a density-independent pixel is.
constexpr double kCssPixelsPerInch = 160;

bool isWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

} // namespace

SystemWeb::SystemWeb(double devicePixelRatio, WallClock clock) : System(clock) {
    // The cast drops the fraction: a ratio of 1.5 gives 240, and 1.33 gives 212 from 212.8.
    setScreenDpi(static_cast<int>(kCssPixelsPerInch * devicePixelRatio));
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setWritablePath(web::kDataFolder);
    setInternalSavePath(files.getWritablePath());
}

bool SystemWeb::hasContent(const std::string& folder) const {
    return stage::FileUtils::getInstance()->isDirectoryExist(kContentRoot + folder);
}

void SystemWeb::fetchContent(const std::string& folder) {
    // One fetch at a time: a request made while another is under way is dropped, not queued, so
    // the caller has to ask again.
    if (!m_fetching.empty() || hasContent(folder)) return;
    m_fetching = folder;
    vav_page_load_pack(("content-" + folder).c_str());
}

bool SystemWeb::takeArrivedContent() {
    if (m_fetching.empty() || !hasContent(m_fetching)) return false;
    // Clearing the name makes the next call return false and lets fetchContent start another pack.
    m_fetching.clear();
    return true;
}

void SystemWeb::launchURL(std::string url) {
    if (isWebAddress(url))
        vav_page_open_link(url.c_str());
    else
        message(url.c_str(), "host: not a web address, not opened: ");
}

int SystemWeb::preferredLanguage() {
    char* joined = vav_page_languages();
    std::istringstream lines(joined);
    // The stream holds its own copy of the text, so the buffer can be freed before the lines are
    // read.
    std::free(joined);
    std::vector<std::string> languages;
    for (std::string line; std::getline(lines, line);) languages.push_back(line);
    return languageFromBrowser(languages);
}

void SystemWeb::tellPlayer(const std::string&, const std::string& text) {
    vav_page_tell(text.c_str());
}
