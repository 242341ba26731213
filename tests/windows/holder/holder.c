/* SPDX-License-Identifier: MIT
 * Holds a file open as a backup tool or a virus scanner may: for reading, sharing reading
 * only, so that nobody can replace or delete it meanwhile.
 *   holder FILE READY MS   holds FILE, makes the file READY, lets go after MS milliseconds
 *   holder FILE READY -    the same, until the file READY is removed (at most a minute)
 */
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 4)
        return 2;
    HANDLE held = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (held == INVALID_HANDLE_VALUE)
        return 3;
    HANDLE ready = CreateFileW(argv[2], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (ready == INVALID_HANDLE_VALUE)
        return 4;
    CloseHandle(ready);
    if (argv[3][0] == L'-') {
        for (int waited = 0; waited < 60000; waited += 50) {
            if (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES)
                break;
            Sleep(50);
        }
    } else {
        Sleep((DWORD)_wtoi(argv[3]));
    }
    CloseHandle(held);
    return 0;
}
