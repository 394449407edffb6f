// Keeps the leak checker quiet about what Mesa and SDL never free.
#if __has_feature(address_sanitizer)

/// Mesa's allocations would count as leaks once its library is unloaded, and by then no suppression could name it.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// SDL's connection to the desktop.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
