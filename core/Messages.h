#pragma once
// Language texts and keyed messages. Every text the user reads comes from the
// language file of the current language, "ZEL_" + code + ".MSG" in the
// installation folder: captions by position in the lines after a section
// marker ("#ZEL", "#PAGENOTE", ...), messages by a capitalised key on a line
// "KEY : text".
//
// The files are data/msg/ZEL_F.MSG, ZEL_UK.MSG, ZEL_D.MSG and ZEL_E.MSG. A
// test (core/tests/LanguageKeysTest.cpp) finds in the sources every key given
// to Message and every section read with LireSectionMSG, and fails when one
// of the four files lacks it or has fewer lines than its reader reads: write
// the key, the marker and the line count as literals, or declare those built
// at run time in a comment as that test describes.

#include <memory>
#include <string>
#include <vector>

namespace zel {

struct RunState;
class TextLines;

// Where the language files are. The location is a property of the process,
// like the installed platform, not of a project: start-up sets it once (and
// the language dialogs change Langue), tests point it at their own folder.
// Every message and section reader of the program reads it here, so that no
// caller has to thread the installation folder through to show a message.
struct LanguageFiles {
    std::string RepInstallation;  // ends with "/"
    std::string Langue = "F";     // "F", "UK", "D" or "E"

    // RepInstallation + "ZEL_" + code + ".MSG"; Message trims the code, the
    // section readers take it as it stands.
    std::string path(bool trimCode = true) const;
};
LanguageFiles& languageFiles();

// The program's languages besides English ("UK") and the ISO 639 code of
// each: the start-up reads the system's locale with it, the windows choose
// Qt's own translations with it.
struct TranslatedLanguage {
    const char* code;  // the program's, as in Langue
    const char* iso;
};
inline constexpr TranslatedLanguage TranslatedLanguages[] = {{"F", "fr"}, {"D", "de"}, {"E", "es"}};

// Sets the language files for the lifetime of the object (tests).
class ScopedLanguageFiles {
public:
    ScopedLanguageFiles(std::string folder, std::string langue);
    ~ScopedLanguageFiles();
    ScopedLanguageFiles(const ScopedLanguageFiles&) = delete;
    ScopedLanguageFiles& operator=(const ScopedLanguageFiles&) = delete;

private:
    LanguageFiles previous_;
};

// The lines of a language file, read and split once per process: kept while
// the file at the path stays the same one (device, inode, size, times of
// change), so a language change or a rewritten file is read again. Raises as
// readTextFile on a failure. Safe to call from several threads.
std::shared_ptr<const TextLines> languageFileLines(const std::string& path);

// The text of a key in the current language file (as textOfKey); raises as
// readTextFile when the file cannot be read.
std::string languageText(const std::string& key);

// The text of a message key of the language file in force, its first "$"
// replaced by the detail; the key and the detail when the file has no text
// for it or cannot be read.
std::string TexteMessage(const std::string& cle, const std::string& detail);

// The same for a text of several values: each "$" of the text, in order,
// replaced by the next detail (trimmed); the key and the details joined by
// " ; " when the file has no text for it.
std::string TexteMessageDetails(const std::string& cle, const std::vector<std::string>& details);

// The message-box style value of a kind: "S" 16, "?" 32, "!" 48, "i" 64, else 0.
int styleOfKind(const std::string& kind);

// The text of a key in lines of a language file: the rest, trimmed, of the
// first line whose part before its first colon (at the second character or
// later), trimmed, equals the key, case counting; "" when no line has it.
std::string textOfKey(const std::vector<std::string>& lines, const std::string& key);
std::string textOfKey(const TextLines& lines, const std::string& key);

// The keyed message box: the text of the key, its first "$" replaced by the
// trimmed detail when that is not blank, in a box of the kind's icon and the
// buttons asked for (0 OK, 1 OK and Cancel, 3 Yes, No and Cancel, 4 Yes and
// No), with the product title; returns the button pressed. A key the file does
// not hold gives an empty box with the same buttons.
//
// When the language file is missing or cannot be read, the box still asks the
// question: it names the file that failed and shows the buttons asked for, so
// that a caller testing Yes or Cancel gets the user's answer and never a
// silent one (after a "[Message]:" box when the read raised an error). The
// messages of the start-up road are then told in the program's built-in
// English text (a start on a broken installation must still say what went
// wrong); any other key is shown with its detail.
int Message(const std::string& kind, int buttons, const std::string& key,
            const std::string& detail = "");

// The lines of a section of the current language file, read as every section
// reader does: the lines that follow the first line beginning with the marker.
struct SectionLines {
    bool found = false;              // the marker is in the file
    bool complete = false;           // all the lines asked for were read
    std::vector<std::string> lines;  // the lines read, whole, in order
};
// How a section's marker line is recognised: a line beginning with the marker
// (the shared convention), a line equal to it once trimmed of blanks, a line
// that is the marker alone, without even a blank after it, or a line holding
// the marker anywhere.
enum class MarkerRule { LineBeginsWith, TrimmedEqual, WholeLine, Contains };

// Reads `count` lines after the marker. A missing marker is no error (found
// false, nothing read): the owner keeps its texts. A run-time error (no file,
// end of file inside the section) beeps and shows "[procedure]:" with the
// error text; the lines read before it are handed back (complete false).
SectionLines LireSectionMSG(const std::string& marker, int count,
                            const std::string& procedure = "LireMSG",
                            MarkerRule rule = MarkerRule::LineBeginsWith);

// Lines of the "#PAGENOTE" section.
constexpr int PageFrameLines = 13;

// Reads the page-frame texts of "#PAGENOTE" into the run state; sets
// LanguePageNote to the language only when all 13 lines were read.
void LireMSGGlobal(RunState& state);

}  // namespace zel
