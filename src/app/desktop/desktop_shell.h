#pragma once
// What the desktop host asks of the desktop itself: opening a link and telling the player of a
// trouble. The SDL implementation is the only application code that talks to SDL; tests use
// a scripted one.

#include <string>

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Opens the link in the desktop's browser; false when that failed.
    virtual bool openURL(const std::string& url) = 0;
    // Tells the player something went wrong: a line on the error stream, and a message box
    // when there is a window to show it over.
    virtual void tellPlayer(const std::string& title, const std::string& text) = 0;
};

class SdlDesktopShell : public DesktopShell {
public:
    // Offscreen, the player is told on the error stream only.
    explicit SdlDesktopShell(bool windowed = true) : m_windowed(windowed) {}
    bool openURL(const std::string& url) override;
    void tellPlayer(const std::string& title, const std::string& text) override;

private:
    bool m_windowed;
};
