// Writes the manual page: kelvora_mangen <path of kelvora.1>. Every option,
// the work folder rule and every binding come from the tables that --help
// and the help screen show, so the page says what the program does.
#include <cstdio>
#include <iterator>
#include <string>

#include "app/app.h"
#include "app/usage.h"
#include "dialogs/help_bindings.h"

namespace {

// Text as roff reads it: a backslash printed as one, minus signs as minus
// signs (so that options can be searched and copied), double quotes that
// do not end a macro's argument, and no line taken for a request.
std::string Roff(const std::string& text) {
  std::string out = text.empty() || (text[0] != '.' && text[0] != '\'') ? "" : "\\&";
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c == '"') {
      out += "\\(dq";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The option's forms with one space between them ("-h, -?, --help").
std::string Forms(const std::string& text) {
  std::string out;
  for (char c : Trimmed(text)) {
    if (c != ' ' || out.back() != ' ') out += c;
  }
  return out;
}

// One option per tagged paragraph: the forms in bold, then what it does. A
// line that starts past the forms' indent goes on with the one before it.
void Options(FILE* out) {
  fprintf(out, ".SH OPTIONS\n");
  for (const std::string line : kUsageLines) {
    const size_t text = line.find_first_not_of(' ');
    if (text == std::string::npos) continue;
    if (text > 2) {
      fprintf(out, "%s\n", Roff(Trimmed(line)).c_str());
      continue;
    }
    const size_t gap = line.rfind("  ");
    fprintf(out, ".TP\n.B \"%s\"\n%s\n", Roff(Forms(line.substr(0, gap))).c_str(),
            Roff(Trimmed(line.substr(gap))).c_str());
  }
}

template <size_t N>
void Bindings(FILE* out, const char* heading, const Binding (&list)[N]) {
  fprintf(out, ".SH \"%s\"\n", heading);
  for (const Binding& binding : list) {
    fprintf(out, ".TP\n.B \"%s\"\n%s\n", Roff(binding.keys).c_str(), Roff(binding.what).c_str());
  }
}

void Page(FILE* out) {
  fprintf(out, ".\\\" Written by tools/mangen from src/app/usage.h and src/dialogs/help_bindings.h.\n");
  fprintf(out, ".TH KELVORA 1 \"\" \"%s %s\" \"User Commands\"\n", kProgramName,
          Roff(kProgramVersion).c_str());
  fprintf(out, ".SH NAME\n%s \\- %s\n", kProgramName, Roff(kNoticeLine).c_str());
  fprintf(out, ".SH SYNOPSIS\n.B %s\n[\\fIOPTIONS\\fR]\n", kProgramName);
  fprintf(out,
          ".SH DESCRIPTION\n"
          "A level editor for the seven levels of a J2ME mobile platform game (the\n"
          "176x208 build without the Nokia UI API). It unpacks the game's JAR, shows a\n"
          "level as a zoomable, draggable map, paints background tiles, places and\n"
          "deletes objects, edits the level text and three game options, saves the\n"
          "level back into the JAR (with a backup and a kept original) and starts the\n"
          "rebuilt game in a phone emulator.\n");
  Options(out);
  fprintf(out, ".SH \"WORK FOLDER\"\n");
  for (const char* line : kWorkFolderLines) fprintf(out, "%s\n", Roff(line).c_str());
  Bindings(out, "KEYBOARD", kKeys);
  Bindings(out, "MOUSE", kMouse);
  Bindings(out, "GAME CONTROLLER", kPad);
  fprintf(out,
          ".SH FILES\n"
          ".TP\n.I /usr/share/kelvora/\n"
          "the editor's pictures, sounds and sample game\n"
          ".TP\n.I /usr/share/doc/kelvora/README.md\n"
          "everything the editor does, in full\n"
          ".SH \"SEE ALSO\"\n%s\n",
          Roff(kProjectURL).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "Usage: %s <path of kelvora.1>\n", argv[0]);
    return 2;
  }
  FILE* out = fopen(argv[1], "w");
  if (out == nullptr) {
    perror(argv[1]);
    return 1;
  }
  Page(out);
  if (fclose(out) != 0) {
    perror(argv[1]);
    return 1;
  }
  return 0;
}
