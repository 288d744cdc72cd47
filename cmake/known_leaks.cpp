// With a display but no session bus, the bus library loses a buffer while SDL starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Once the GL driver has been loaded, for a photo, the leak check at exit can find a dynamic TLS block whose bounds are
// garbage, and the checker itself crashes reading it. Objects held only in dynamic TLS are not ours to look after.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
