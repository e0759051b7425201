/*
 * Measures sizes for the installer-size figure. treeSize walks a folder recursively and sums its
 * regular files, and fileBytes reads the size of one file. resourceBytesByType loads an executable
 * as a data file and walks its resource types, then the names under each type, through two Win32
 * enumeration callbacks. The callbacks share one Tally and add each resource's size under a
 * readable type name. Errors never throw: they end a walk early, or give zero or an empty map.
 */
#include "sizes.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "base/text.h"
#include "base/unique_handle.h"

namespace Bench {

namespace fs = std::filesystem;

TreeSize treeSize(const std::string& directory) {
    TreeSize size;
    std::error_code error;
    // The error_code overloads keep the walk from throwing. The first failure, such as a missing
    // or unreadable folder, stops the loop and returns whatever had been summed so far.
    for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        size.bytes += it->file_size();
        ++size.files;
    }
    return size;
}

uint64_t fileBytes(const std::string& path) {
    std::error_code error;
    const uintmax_t bytes = fs::file_size(path, error);
    // A missing or unreadable file counts as 0 bytes, so a caller cannot tell it apart from an
    // empty file.
    return error ? 0 : bytes;
}

namespace {

std::string typeName(LPCWSTR type) {
    // IS_INTRESOURCE tells an integer ID packed into the pointer from a string name. Named types
    // come back converted as they are; numbered ones map through the switch, e.g. 24 gives
    // "MANIFEST" and 10 gives "#10".
    if (!IS_INTRESOURCE(type)) return Base::toNarrow(type);
    const ULONG_PTR id = reinterpret_cast<ULONG_PTR>(type);
    switch (id) {  // the standard types an installer carries
        case 2: return "BITMAP";
        case 3: return "ICON";
        case 5: return "DIALOG";
        case 6: return "STRING";
        case 14: return "GROUP_ICON";
        case 16: return "VERSION";
        case 24: return "MANIFEST";
        default: return "#" + std::to_string(id);
    }
}

struct Tally {
    HMODULE module;
    std::map<std::string, uint64_t>* bytes;
};

// Called once for each resource name of one type. Returning TRUE keeps the enumeration going even
// when a lookup fails, and a failed lookup simply adds nothing.
BOOL CALLBACK countName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto* tally = reinterpret_cast<Tally*>(context);
    if (HRSRC found = FindResourceW(module, name, type))
        (*tally->bytes)[typeName(type)] += SizeofResource(module, found);
    return TRUE;
}

BOOL CALLBACK countType(HMODULE module, LPWSTR type, LONG_PTR context) {
    EnumResourceNamesW(module, type, countName, context);
    return TRUE;
}

}  // namespace

std::map<std::string, uint64_t> resourceBytesByType(const std::string& exe) {
    std::map<std::string, uint64_t> bytes;
    Base::UniqueLibrary module(LoadLibraryExW(Base::toWide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return bytes;
    // The Tally reaches both callbacks as the LONG_PTR context. It lives on this stack frame,
    // which outlasts the enumeration because EnumResourceTypesW returns only after every callback
    // has run.
    Tally tally = {module.get(), &bytes};
    EnumResourceTypesW(module.get(), countType, reinterpret_cast<LONG_PTR>(&tally));
    return bytes;
}

}  // namespace Bench
