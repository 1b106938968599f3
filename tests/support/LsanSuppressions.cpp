// Leaks inside system libraries that our code cannot free, compiled into the
// sanitizer builds of the tests and of the programs they start.
extern "C" const char* __lsan_default_suppressions()
{
    return
        // fontconfig keeps its pattern caches for the process once Qt has
        // asked it for fonts.
        "leak:libfontconfig.so\n"
        // Qt's offscreen platform keeps its screen after the application
        // object is gone (the screen, its platform object and the pointers
        // to it).
        "leak:libqoffscreen.so\n"
        "leak:QScreen::QScreen\n"
        "leak:QPlatformScreen::QPlatformScreen\n"
        "leak:QWindowSystemInterface::handleScreenAdded\n"
        // Qt's gesture manager keeps the flick recognizer that a scroller
        // registers until the process ends.
        "leak:QScroller::grabGesture\n"
        // The D-Bus client library keeps its per-process data (Qt's X11
        // platform and the secret store reach the session bus).
        "leak:libdbus-1.so\n"
        // QtWebEngine's Chromium keeps its process-wide state (the browser
        // context, message loops, V8's isolates) until exit.
        "leak:libQt5WebEngineCore.so\n";
}
