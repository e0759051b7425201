// The one builder of the command lines this installer starts. Programs are named by full path
// (the command interpreter and the system tools from the system folder, never by bare name, so a
// planted "cmd.exe" beside setup.exe or in the working folder is never found), every argument is
// quoted by one rule, and a "/c" text keeps its quotes the way cmd really reads it.
#pragma once

#include <string>
#include <vector>

namespace Base {

// What a process start gets: the program by full path and the text of its arguments.
struct CommandLine {
    std::string program;    // full path; never searched for
    std::string arguments;  // may be empty
    // The whole line as CreateProcess takes it: the quoted program, a blank and the arguments.
    std::string text() const;
};

// The system folder (GetSystemDirectoryW), without trailing backslash.
std::string systemFolder();
// A program of the system folder by full path: systemProgram("xcopy") is "<system>\xcopy.exe".
std::string systemProgram(const std::string& name);

// The one quoting rule: the text enclosed in double quotes, an inner quote written \" (a Windows
// path cannot hold one). Backslashes stay as they are: a batch
// script reads %~1 literally, so a folder ending in "\" reaches it unchanged. (A program parsing its
// command line the C runtime's way would read a final \" as a quote: no program is given such a
// folder directly.)
std::string quoteArgument(const std::string& text);

// cmd's rule for "/c" (cmd /?): the quotes of the text survive only when it holds exactly two
// quote characters with no & < > ( ) @ ^ | and at least one blank between them and the quoted
// text names an executable file; otherwise cmd removes the first and the last quote of the line.
// Any quoted path under "C:\Program Files (x86)\" breaks the first rule, so a text that begins with
// a quote is wrapped in one more pair, which cmd then removes.
std::string wrapCmdText(const std::string& text);

// The system's cmd with "/c" and the (wrapped) text: what cmd runs is exactly `text`, except that a
// system tool named first (xcopy, sc, taskkill, shutdown, wmic, net, powershell) is given by full path.
CommandLine cmdLine(const std::string& text);
// A program by full path with every argument quoted by the one rule.
CommandLine programLine(const std::string& program, const std::vector<std::string>& arguments = {});
// A program by full path with an argument text that the caller built from quoted parts.
CommandLine programWithText(const std::string& program, const std::string& argumentText);

}  // namespace Base
