/* SPDX-FileCopyrightText: 2026 the Rulvane developers */
/* SPDX-License-Identifier: MIT */
/* What Windows itself says of a program's top-level windows, for the Wine
   leg: built by it with MinGW-w64, run under Wine beside the program.

     windows_of.exe PROGRAM.exe

   One line for the work area, then one for each visible top-level window
   of a process of that name:
     area LEFT TOP RIGHT BOTTOM
     window "TITLE" style=HEX exstyle=HEX owner="TITLE" frame=L,T,R,B client=L,T,R,B taskbar=0|1 dpi=N
   where frame is the window's rectangle and client its client area, on the
   screen, in pixels, and taskbar says whether the taskbar shows a button
   for it, by Windows' rule: a visible window with no owner and without
   WS_EX_TOOLWINDOW, or any with WS_EX_APPWINDOW. */
#include <windows.h>
#include <tlhelp32.h>
#include <stdio.h>
#include <string.h>

static DWORD pids[64];
static int npids;

static void title(HWND hwnd, char *out, int size)
{
    wchar_t wide[256];
    out[0] = 0;
    if (hwnd && GetWindowTextW(hwnd, wide, 256) > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, out, size, NULL, NULL);
}

static BOOL CALLBACK each(HWND hwnd, LPARAM unused)
{
    DWORD pid = 0;
    (void)unused;
    GetWindowThreadProcessId(hwnd, &pid);
    for (int i = 0; i < npids; ++i) {
        if (pids[i] != pid || !IsWindowVisible(hwnd))
            continue;
        LONG style = GetWindowLongW(hwnd, GWL_STYLE), ex = GetWindowLongW(hwnd, GWL_EXSTYLE);
        HWND owner = GetWindow(hwnd, GW_OWNER);
        RECT frame, client;
        POINT origin = {0, 0};
        GetWindowRect(hwnd, &frame);
        GetClientRect(hwnd, &client);
        ClientToScreen(hwnd, &origin);
        char name[512], ownerName[512];
        title(hwnd, name, sizeof name);
        title(owner, ownerName, sizeof ownerName);
        int taskbar = (ex & WS_EX_APPWINDOW) || (!owner && !(ex & WS_EX_TOOLWINDOW));
        printf("window \"%s\" style=%08lx exstyle=%08lx owner=\"%s\" frame=%ld,%ld,%ld,%ld client=%ld,%ld,%ld,%ld "
               "taskbar=%d dpi=%u\n",
               name, (unsigned long)style, (unsigned long)ex, ownerName, frame.left, frame.top, frame.right,
               frame.bottom, origin.x, origin.y, origin.x + client.right, origin.y + client.bottom, taskbar,
               GetDpiForWindow(hwnd));
    }
    return TRUE;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: windows_of PROGRAM.exe\n");
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {sizeof entry};
    for (BOOL more = Process32First(snapshot, &entry); more && npids < 64; more = Process32Next(snapshot, &entry)) {
        if (_stricmp(entry.szExeFile, argv[1]) == 0)
            pids[npids++] = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    printf("area %ld %ld %ld %ld\n", area.left, area.top, area.right, area.bottom);
    EnumWindows(each, 0);
    return 0;
}
