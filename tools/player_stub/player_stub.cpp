// Stand-in for the video player's silent installer, as the client recipe starts it:
//   QvPlayer.exe -s -f1"<response file>"
// It reads the response file, takes the destination folder from its "szDir=" line, creates that
// folder and records what it was given in "player_install.txt" beside itself:
//   szDir=<folder>
//   response=<response file>
// Without "-s" or a readable response file it records nothing and ends with 1.
#include <windows.h>
#include <shellapi.h>

#include <fstream>
#include <string>

#include "test_marker.h"

namespace {

std::string narrow(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &result[0], size, nullptr, nullptr);
    return result;
}

std::wstring ownFolder() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L'\\'));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    leaveTestMarker();
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 1;
    bool silent = false;
    std::wstring response;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"-s") silent = true;
        else if (arg.rfind(L"-f1", 0) == 0) response = arg.substr(3);
    }
    LocalFree(argv);
    if (!silent || response.empty()) return 1;

    std::ifstream in(narrow(response));
    if (!in) return 1;
    std::string line, folder;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("szDir=", 0) == 0) folder = line.substr(6);
    }
    if (!folder.empty()) CreateDirectoryA(folder.c_str(), nullptr);
    std::ofstream out(narrow(ownFolder()) + "\\player_install.txt", std::ios::binary | std::ios::trunc);
    out << "szDir=" << folder << "\r\nresponse=" << narrow(response) << "\r\n";
    return out ? 0 : 1;
}
