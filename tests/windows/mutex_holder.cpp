// Holds the named mutex "kelvatZawamori" the way a running copy of Zawamori
// does, so a test can start the program while another process holds it.
//
//   mutex_holder READY_FILE RELEASE_FILE
//
// Creates READY_FILE once the mutex is held, then holds it until
// RELEASE_FILE exists; exit code 0, or 1 when the mutex was not its own.
#include <windows.h>

#include <cstdio>

namespace {

bool exists(const wchar_t *path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mutex_holder READY_FILE RELEASE_FILE\n");
        return 2;
    }
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"kelvatZawamori");
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        std::fprintf(stderr, "mutex_holder: the mutex is not ours (error %lu)\n", GetLastError());
        return 1;
    }
    HANDLE ready =
        CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(ready);
    while (!exists(argv[2]))
        Sleep(50);
    CloseHandle(mutex);
    return 0;
}
