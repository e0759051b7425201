/*
 * Extracts a nested installer image with prepareHelper and runs it from the temporary folder
 * through runChild, logging its exit code once the run has finished.
 */
#include "base/nested_image.h"

#include "base/archiver.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "foundation/install_log.h"

namespace Base {

ChildResult runNestedImage(const std::string& fileName, int resourceId, const std::string& arguments,
                           unsigned long timeoutMs) {
    SETUP_LOG_NAME("Base::runNestedImage");
    if (!prepareHelper(fileName, resourceId, "EXE")) {
        SLOG("%s is not exist", fileName.c_str());
        return {};
    }
    const ChildResult result = runChild(cmdLine(quoteArgument(tempDir() + fileName) + " " + arguments), timeoutMs);
    // A run that did not finish within timeoutMs has no exit code to log; callers read
    // result.finished.
    if (result.finished) SLOG("%s %s ended with %lu", fileName.c_str(), arguments.c_str(), result.exitCode);
    return result;
}

}  // namespace Base
