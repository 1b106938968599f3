// Reports that ThreadSanitizer cannot judge, compiled into the thread-checked
// tests.
extern "C" const char* __tsan_default_suppressions()
{
    return
        // Qt is not built with the sanitizer and its mutexes are bare futexes
        // the sanitizer cannot see: the posted-event queue, appended under its
        // mutex by the thread that posts and compacted under the same mutex by
        // the thread that delivers, reads as a race. Memory calls made from
        // inside Qt are left unchecked; our own accesses to Qt's data stay
        // checked.
        "called_from_lib:libQt5Core.so.5\n";
}
