// The sanitizer build checks for leaks at exit. The system's libraries keep a
// few blocks for the life of the process (D-Bus, Xlib and SDL's video
// drivers, the terminal database); they are not this program's to free.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libtinfo.so\n"
           "leak:libncursesw.so\n";
}

// Only leaks of the program's own are worth a line of output.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
