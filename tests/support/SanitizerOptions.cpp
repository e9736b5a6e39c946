// Sanitizer settings built into every test program. ctest's environment for
// discovered tests keeps only the first entry of a list, so these cannot come
// from there; the runtimes ask for them at start-up instead.
extern "C" {

const char *__asan_default_options()
{
    return "detect_leaks=1";
}

const char *__lsan_default_options()
{
    return "suppressions=" ZAWAMORI_LSAN_SUPPRESSIONS;
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
