/*
 * Checks a link's form and hands it to the desktop's opener as a child process. The check goes
 * from left to right: length and scheme, then host and port, then the characters and percent
 * escapes of the rest. The ids of started children are kept in one list, so that later calls can
 * collect those that have ended and a final call can wait for the others.
 */
#include "platform/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/log.h"

// POSIX leaves this declaration to the program; it passes our environment on to the child.
extern char** environ;

namespace platform {

namespace {

constexpr std::string_view kScheme = "https://";
constexpr const char* kOpener = "xdg-open";

// Path, query and fragment characters kept: unreserved and the delimiters a
// store or policy link needs; everything a shell or a terminal could read
// specially is left out.
bool urlCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  constexpr std::string_view kAllowed = "-._~/?#&=+%:@,";
  return kAllowed.find(c) != std::string_view::npos;
}

bool hostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// Takes the text between the scheme and the first '/', '?' or '#'. "example.com:443" splits into a
// name and the port "443". An '@' or a backslash is not a host character, so a link with a user
// name before the host is refused.
bool validHost(std::string_view host) {
  const size_t colon = host.find(':');
  std::string_view name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-' || name.back() == '.')
    return false;
  for (char c : name)
    if (!hostCharacter(c)) return false;
  if (colon == std::string_view::npos) return true;
  std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool validEscapes(std::string_view rest) {
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') continue;
    // Two more characters must follow the '%': "%4" at the end fails, "%41" passes.
    if (i + 2 >= rest.size()) return false;
    if (!std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(rest[i + 2])))
      return false;
  }
  return true;
}

std::vector<pid_t>& openers() {
  static std::vector<pid_t> pids;
  return pids;
}

void reapFinished() {
  auto& pids = openers();
  // With WNOHANG, 0 means the child is still running. Any other result, including an error, drops
  // the id from the list.
  std::erase_if(pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::string PrintableLink(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, 200)) {
    if (std::isprint(static_cast<unsigned char>(c)))
      out += c;
    else
      out += "\\x" + std::string(1, "0123456789abcdef"[(c >> 4) & 15]) + "0123456789abcdef"[c & 15];
  }
  return out;
}

bool IsSafeLink(std::string_view url) {
  if (url.size() > kMaxLinkLength || url.substr(0, kScheme.size()) != kScheme) return false;
  // The prefix test above guarantees that the text is long enough for this substr, which would
  // otherwise throw.
  std::string_view rest = url.substr(kScheme.size());
  const size_t hostEnd = rest.find_first_of("/?#");
  if (!validHost(rest.substr(0, hostEnd))) return false;
  if (hostEnd == std::string_view::npos) return true;
  std::string_view tail = rest.substr(hostEnd);
  for (char c : tail)
    if (!urlCharacter(c)) return false;
  return validEscapes(tail);
}

LinkResult SpawnLinkOpener(const std::string& url) {
  reapFinished();
  if (!IsSafeLink(url)) {
    Debug::LogWarning("link refused (not a well-formed https link): \"" + PrintableLink(url) +
                      "\"");
    return LinkResult::Refused;
  }
  std::string program = kOpener;
  std::string argument = url;
  // The argument array needs writable char pointers, hence the local copies, which must outlive
  // the spawn call.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error code is the return value, not errno. Zero means only that the child was started; its
  // exit status is not examined.
  const int error = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogWarning(std::string("link not opened: no ") + kOpener + " (" + std::strerror(error) +
                      ")");
    return LinkResult::NoBrowser;
  }
  openers().push_back(pid);
  return LinkResult::Opened;
}

void ReapLinkOpeners() {
  for (pid_t pid : openers()) waitpid(pid, nullptr, 0);
  // Collected ids must be forgotten, since the system may give the same numbers to new processes.
  openers().clear();
}

}  // namespace platform
