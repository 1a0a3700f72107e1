// quorvane-batch: runs one command of the pool program in the current
// directory without a window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/batch_commands.h"

namespace {

// Runs one named command and turns its outcome into the exit status. Commands enter the registry
// through TBatchCommandRegistration objects, whose constructors may run before main and in no
// fixed order between source files; the function-local static is built on first use, so it exists
// for whichever comes first. main then looks the name up in a sorted copy.
std::vector<TBatchCommand>& registry() {
  static std::vector<TBatchCommand> commands;
  return commands;
}

void print_usage(std::FILE* out) {
  std::fputs(
      "usage: quorvane-batch COMMAND [ARGUMENTS]\n"
      "\n"
      "Runs a command of Quorvane Pool on the pool in the current directory, without a\n"
      "window. Every message box is written to standard error as \"caption: text\";\n"
      "questions are answered No (or Cancel).\n"
      "\n"
      "  --help     show this text and exit\n"
      "  --version  show the version and exit\n"
      "\n"
      "Commands:\n",
      out);
  for (const TBatchCommand& c : batch_commands()) std::fprintf(out, "  %s\n", c.usage);
  std::fputs(
      "\n"
      "Exit status: 0 done; 1 failed (a message reported an error, or the command did\n"
      "not complete); 2 wrong usage; 3 the program ended early after a message.\n",
      out);
}

}  // namespace

TBatchCommandRegistration::TBatchCommandRegistration(const char* name, const char* usage,
                                                     TBatchCommandFn run) {
  registry().push_back({name, usage, run});
}

// Sorted by name, so the usage text does not depend on the order in which the registrations ran.
std::vector<TBatchCommand> batch_commands() {
  std::vector<TBatchCommand> commands = registry();
  std::sort(commands.begin(), commands.end(), [](const TBatchCommand& a, const TBatchCommand& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  return commands;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    print_usage(stderr);
    return kBatchUsage;
  }
  const std::string name = argv[1];
  if (name == "help" || name == "--help" || name == "-h") {
    print_usage(stdout);
    return kBatchOk;
  }
  if (name == "--version") {
    std::printf("quorvane-batch (Quorvane Pool) %s\n", QV_VERSION);
    return kBatchOk;
  }
  for (const TBatchCommand& c : batch_commands()) {
    if (name != c.name) continue;
    // Made only once a command is found, so help, version and usage errors run without a session;
    // it must outlive the run.
    TBatchSession session;
    // With no arguments after the name, argc is 2, both pointers are equal and the vector is
    // empty.
    return c.run(session, std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "quorvane-batch: unknown command \"%s\"\n\n", name.c_str());
  print_usage(stderr);
  return kBatchUsage;
}
