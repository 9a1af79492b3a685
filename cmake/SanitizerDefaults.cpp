// Compiled into every program and library of a build with VELMORA_SANITIZE (CommonConfig.cmake), the tests and the
// programs they run included, so that the build needs no environment variable to pass its tests.

/* The leaks LeakSanitizer passes over: those inside Qt's own libraries and the system libraries Qt loads (their
   caches and plugins, kept until the process ends); a leak in Velmora's own code is still reported. */
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libQt6Core.so\n"
           "leak:libQt6Gui.so\n"
           "leak:libQt6Widgets.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n";
}

/* and do not list the suppressed leaks at every program's end */
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
