// Linked into every program of a sanitizer build. LeakSanitizer reports at exit, when a library
// that was loaded at run time (the OpenGL driver above all) may have been unloaded already; its
// one-time allocations then come from an unknown place, which no suppression can name.
extern "C" int dlclose(void*)
{
    return 0;
}
