/*
 * Finds processes by walking a Toolhelp snapshot of the process list and comparing executable
 * names case-insensitively. The SetUp::ProcessKiller methods build on the first matching id, so
 * when several processes share a name, only the first in snapshot order is queried or ended.
 */
#include "base/processes.h"

#include <tlhelp32.h>

#include "base/text.h"
#include "base/unique_handle.h"

namespace Base {

std::vector<DWORD> processIdsNamed(const std::string& image) {
    std::vector<DWORD> ids;
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return ids;
    PROCESSENTRY32W entry = {};
    // dwSize must be set before Process32FirstW is called, or the walk ends at once.
    entry.dwSize = sizeof(entry);
    const std::wstring wanted = toWide(image);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry))
        if (_wcsicmp(entry.szExeFile, wanted.c_str()) == 0) ids.push_back(entry.th32ProcessID);
    return ids;
}

bool endProcess(DWORD id) {
    UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
    return process && TerminateProcess(process.get(), 0);
}

std::string processImagePath(DWORD id) {
    UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!process) return {};
    wchar_t path[MAX_PATH + 1] = {};
    // size goes in as the buffer length in characters and comes back as the path length without
    // its terminator, which bounds the copied string.
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameW(process.get(), 0, path, &size)) return {};
    return toNarrow(std::wstring(path, size));
}

}  // namespace Base

namespace SetUp {

DWORD ProcessKiller::findProcessId(const std::string& exeName) {
    const std::vector<DWORD> ids = Base::processIdsNamed(exeName);
    return ids.empty() ? 0 : ids.front();
}

std::string ProcessKiller::processImagePath(const std::string& exeName) {
    const DWORD pid = findProcessId(exeName);
    return pid == 0 ? std::string() : Base::processImagePath(pid);
}

bool ProcessKiller::killProcess(const std::string& exeName) {
    const DWORD pid = findProcessId(exeName);
    return pid != 0 && Base::endProcess(pid);
}

}  // namespace SetUp
